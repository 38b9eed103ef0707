#!/usr/bin/env bash
# The file commands and the command menu with real keys: Ctrl+O on a menu with unsaved changes
# asks first (Escape keeps everything, Discard goes on to the open dialog); the chosen file opens
# with a history of its own, so Ctrl+Z and Ctrl+S leave it as it is; F10, the menu button and a
# right click on the background open the command menu, whose New starts an empty menu; the Menu
# key opens the selected tile's menu, and an edit box's own menu in an edit box; Ctrl+Q
# ends the program with exit code 0, and both files are in the recent list of the next run.
# Usage: commands.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/e2e-menu.sh"
e2e_init "$@"
e2e_start_desktop
mkdir -p "$WORK/out"

first=$WORK/out/first.rbm
second=$WORK/out/second.rbm
zero_menu "$first"
put_bytes "$first" 3 '\x05'               # slot 1: Pacrom
zero_menu "$second"
put_bytes "$second" 11 '\x04'             # slot 9: Euro Fw
cp "$first" "$WORK/first.expected"
cp "$second" "$WORK/second.expected"

e2e_start_program "$first"
e2e_find_main_window "first\.rbm"

title_is() { [[ "$(xdotool getwindowname "$WIN")" == "$1" ]]; }
# A second window of the program called TITLE (the question is called as the program); sets BOX.
second_window_named()
{
    BOX=$(e2e_second_window) || return 1
    [[ "$(xdotool getwindowname "$BOX" 2>/dev/null)" == "$1" ]]
}
# The command menu: a window of the program that opens just below the menu button.
command_menu_at()
{
    BOX=$(e2e_second_window) || return 1
    local info x y
    info=$(xwininfo -id "$BOX")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    ((x >= $1 - 4 && x <= $1 + 4 && y >= $2 - 4 && y <= $2 + 4))
}

# Slot 3: Pacrom, a change that is not saved.
click 59 59                # tile 3
click 304 256              # the Pacrom icon
click 381 332              # Change
wait_for 10 "the mark of unsaved changes" title_is "first.rbm* — $MAIN_TITLE"

# Ctrl+O asks before anything else; Escape keeps the menu and its changes.
key ctrl+o
wait_for 10 "the question before opening" second_window_named "$MAIN_TITLE"
xprop -id "$BOX" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$WIN")" ||
    fail "the question is not a dialog of the main window"
save_window_shot "$BOX" "$SHOT_DIR/e2e-commands-open-question.png"
question=$BOX
key Escape
wait_for 10 "the question to close" e2e_window_gone "$question"
title_is "first.rbm* — $MAIN_TITLE" || fail "Escape changed the title: $(xdotool getwindowname "$WIN")"

# Again, with Discard: the open dialog follows; the chosen file opens.
key ctrl+o
wait_for 10 "the question before opening" second_window_named "$MAIN_TITLE"
question=$BOX
key Tab                    # from Save, the default button, to Discard
key space
wait_for 10 "the question to close" e2e_window_gone "$question"
wait_for 10 "the open dialog" e2e_second_window
DIALOG=$(e2e_second_window)
wait_for 10 "the open dialog to become active" e2e_is_active "$DIALOG"
key ctrl+a
type_text "$second"
key Return
wait_for 10 "the open dialog to close" e2e_window_gone "$DIALOG"
wait_for 10 "the opened file's name in the title" title_is "second.rbm — $MAIN_TITLE"
cmp -s "$first" "$WORK/first.expected" || fail "Discard wrote first.rbm"

# The open began a new history: nothing to undo, and Ctrl+S writes the file as it was opened.
key ctrl+z
key ctrl+z
key ctrl+s
wait_for 10 "the title without the mark" title_is "second.rbm — $MAIN_TITLE"
compare_menu "$second" "$WORK/second.expected"

# F10 opens the command menu below the menu button in the top-right corner.
key F10
wait_for 10 "the command menu from F10" command_menu_at $((CLIENT_X + 622)) $((CLIENT_Y + 25))
save_window_shot "$BOX" "$SHOT_DIR/e2e-commands-menu.png"
menu=$BOX
key Escape
wait_for 10 "the command menu to close" e2e_window_gone "$menu"

# The button opens it too; its New (mnemonic n) starts an empty menu without a file.
click 633 14
wait_for 10 "the command menu from its button" command_menu_at $((CLIENT_X + 622)) $((CLIENT_Y + 25))
key n
wait_for 10 "the program's name as the title" title_is "$MAIN_TITLE"

# A right click on the background opens it where the pointer is.
move_pointer $((CLIENT_X + 600)) $((CLIENT_Y + 300))
xdotool click 3
wait_for 10 "the command menu from a right click" command_menu_at $((CLIENT_X + 600)) $((CLIENT_Y + 300))
key Escape
wait_for 10 "the command menu to close" e2e_window_gone "$BOX"

# The Menu key opens the selected tile's menu at the tile's middle from any control but an edit
# box, which opens its own menu where the pointer is.
click 340 136              # the "Nothing" option, checked already: the focus, and no change
key alt+6
key Menu
wait_for 10 "tile 6's menu from the Menu key" command_menu_at $((CLIENT_X + 123)) $((CLIENT_Y + 211))
key Escape
wait_for 10 "tile 6's menu to close" e2e_window_gone "$BOX"
click 460 158              # into the FXE path box
key Menu
wait_for 10 "the path box's own menu from the Menu key" e2e_second_window
! command_menu_at $((CLIENT_X + 123)) $((CLIENT_Y + 211)) || fail "the path box opened the tile's menu"
BOX=$(e2e_second_window)
key Escape
wait_for 10 "the path box's menu to close" e2e_window_gone "$BOX"

key ctrl+q
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Ctrl+Q, expected 0"
compare_menu "$first" "$WORK/first.expected"
settings=$APP_HOME/.config/zir-eruvu/zir-eruvu.conf
grep -qF "$second" "$settings" && grep -qF "$first" "$settings" ||
    fail "the recent files are not kept in $settings"
[[ ! -e "$APP_HOME/.config/QtProject.conf" ]] || fail "Qt's own settings file was written"
e2e_log "PASS"
