#!/usr/bin/env bash
# Undo, redo, Ctrl+S and the question on closing, with real keys: a change and a tick undone
# and redone, Ctrl+S without a file (the save dialog) and with one (no dialog), the file's name
# in the title with the mark of unsaved changes, and closing with unsaved changes: Escape keeps
# the window, Save writes and ends the program with exit code 0, Discard ends it with the file
# as it was.
# Usage: undo.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/e2e-menu.sh"
e2e_init "$@"
e2e_start_desktop
mkdir -p "$WORK/out"
e2e_start_program
e2e_find_main_window

shot=$WORK/shot.png
title_is() { [[ "$(xdotool getwindowname "$WIN")" == "$1" ]]; }
# The tile at X,Y as it looks now, for comparing with later looks.
tile_look() { screenshot "$shot" && region_pixels "$shot" "$1" "$2" 54 54 | md5sum; }
tile_looks() { [[ "$(tile_look "$1" "$2")" == "$3" ]]; }
tile_looks_not() { ! tile_looks "$@"; }
# The close question: a second window of the program over the main window; sets BOX.
question_box()
{
    wait_for 10 "the close question" e2e_second_window
    BOX=$(e2e_second_window)
    xprop -id "$BOX" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$WIN")" ||
        fail "the question is not a dialog of the main window"
    wait_for 10 "the question to become active" e2e_is_active "$BOX"
}

# Slot 3: Pacrom; then the SMC option.
click 59 59                # tile 3
wait_for 10 "tile 3 to be drawn selected" e2e_pixel_is "$CLIENT_X" "$CLIENT_Y" 32 32 FFFFFF
blank=$(tile_look 32 32)    # selected and empty
click 304 256              # the Pacrom icon
click 381 332              # Change
click 326 32               # CheckBox2, which keeps the focus
wait_for 10 "tile 3 to show Pacrom" tile_looks_not 32 32 "$blank"
pacrom=$(tile_look 32 32)

key ctrl+z                 # the tick
key ctrl+z                 # the change
wait_for 10 "tile 3 to be empty after undo" tile_looks 32 32 "$blank"
key ctrl+shift+z           # the change again
wait_for 10 "tile 3 to show Pacrom after redo" tile_looks 32 32 "$pacrom"
check_icon_in_tile "$shot" "tile 3" 32 32 288 240
key ctrl+y                 # the tick again
key ctrl+z                 # and away once more
# A changed menu without a file is called by the name it will be saved as, with the mark.
wait_for 10 "the title of a changed new menu" title_is "Untitled* — $MAIN_TITLE"

# Ctrl+S without a file asks for one.
key ctrl+s
save_dialog_and_type "$WORK/out/undo"
saved=$WORK/out/undo.rbm
expected=$WORK/expected.rbm
wait_for 10 "the menu file" test -s "$saved"
zero_menu "$expected"
put_bytes "$expected" 5 '\x05'            # slot 3: Pacrom; the SMC option undone
compare_menu "$saved" "$expected"
wait_for 10 "the file's name in the title" title_is "undo.rbm — $MAIN_TITLE"

# Slot 8: Euro Fw; the title marks the change, Ctrl+S writes without a dialog.
click 211 123              # tile 8
click 334 232              # RadioButton3's indicator
click 381 332              # Change
wait_for 10 "the mark of unsaved changes" title_is "undo.rbm* — $MAIN_TITLE"
key ctrl+s
put_bytes "$expected" 10 '\x04'           # slot 8: Euro Fw
wait_for 10 "the file saved again" cmp -s "$saved" "$expected"
wait_for 10 "the title without the mark" title_is "undo.rbm — $MAIN_TITLE"
[[ -z "$(e2e_second_window)" ]] || fail "Ctrl+S with a file opened a window"

# Slot 1: Yafl; closing asks. Escape keeps the window, Save (the default button) writes.
click 123 123              # tile 1
click 272 280              # the Yafl icon
click 381 332              # Change
key alt+F4
question_box
save_window_shot "$BOX" "$SHOT_DIR/e2e-close-question.png"
key Escape
wait_for 10 "the question to close" e2e_window_gone "$BOX"
e2e_still_running_after_box
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after Escape"
cmp -s "$saved" "$expected" || fail "Escape changed the file"
key alt+F4
question_box
key Return
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Save, expected 0"
put_bytes "$expected" 3 '\x06'            # slot 1: Yafl
compare_menu "$saved" "$expected"

# The file as the argument, a change, then Discard: the file stays as it was.
e2e_start_program "$saved"
e2e_find_main_window "undo\.rbm"
click 96 32                # tile 2
click 304 256              # the Pacrom icon
click 381 332              # Change
wait_for 10 "the mark of unsaved changes" title_is "undo.rbm* — $MAIN_TITLE"
key alt+F4
question_box
key Tab                    # from Save, the default button, to Discard
key space
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Discard, expected 0"
compare_menu "$saved" "$expected"
e2e_log "PASS"
