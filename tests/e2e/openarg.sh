#!/usr/bin/env bash
# A menu file given as the program's argument, as a file manager gives it: the window opens with
# the file's slots on its tiles and its ticks, and "Save as" proposes the file, so Return saves
# over it. A file that is not a menu shows the error box over an empty menu; the program goes on.
# Two arguments are a usage error.
# Usage: openarg.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/e2e-menu.sh"
e2e_init "$@"
e2e_start_desktop
mkdir -p "$WORK/menus"

# More than one argument: a usage message and exit code 2, before any window.
code=0
DISPLAY=$DISPLAY "$PROGRAM" "$WORK/a.rbm" "$WORK/b.rbm" >/dev/null 2>"$WORK/usage.err" || code=$?
[[ "$code" == 2 ]] || fail "exit code $code with two arguments, expected 2"
grep -q '^usage: zir-eruvu \[--card DIR\] \[MENU.rbm\]$' "$WORK/usage.err" ||
    fail "no usage line with two arguments: $(cat "$WORK/usage.err")"

menu=$WORK/menus/fixture.rbm
zero_menu "$menu"
put_bytes "$menu" 0 '\x01\x01\x00'        # SMC on, FXE icons on, boot.gif off
put_bytes "$menu" 3 '\x07'                # slot 1: Explorer
put_bytes "$menu" 5 '\x01'                # slot 3: FXE
put_bytes "$menu" 10 '\x04'               # slot 8: Euro Fw
put_bytes "$menu" 76 'gp:\x5cgpmm\x5cgame.fxe'
put_bytes "$menu" 316 'GAME'
cp "$menu" "$WORK/original.rbm"

# Tile 3 no longer looks like the empty tile 2 once the file is on the tiles.
tile3_is_drawn()
{
    screenshot "$shot"
    [[ "$(region_pixels "$shot" 32 32 54 54 | md5sum)" != "$(region_pixels "$shot" 96 8 54 54 | md5sum)" ]]
}

e2e_start_program "$menu"
e2e_find_main_window "fixture\.rbm"
shot=$WORK/opened.png
wait_for 10 "the opened menu on the tiles" tile3_is_drawn
save_window_picture "$shot" "$SHOT_DIR/e2e-opened.png"
check_icon_in_tile "$shot" "tile 3" 32 32 288 144
check_icon_in_tile "$shot" "tile 8" 184 96 256 216
check_icon_in_tile "$shot" "tile 1" 96 96 288 288
[[ "$(region_pixels "$shot" 96 8 54 54 | md5sum)" == "$(region_pixels "$shot" 96 184 54 54 | md5sum)" ]] ||
    fail "the empty tiles 2 and 6 differ"

# Pacrom into slot 6, then Save as: the dialog proposes the opened file, Return saves over it.
click 123 211              # tile 6
click 304 256              # Pacrom icon
click 381 332              # Change
click 117 332              # Save as
wait_for 10 "the save dialog" e2e_second_window
DIALOG=$(e2e_second_window)
wait_for 10 "the save dialog to become active" e2e_is_active "$DIALOG"
save_window_shot "$DIALOG" "$SHOT_DIR/e2e-openarg-save-dialog.png"
key Return
wait_for 10 "the save dialog to close" e2e_window_gone "$DIALOG"

expected=$WORK/expected.rbm
cp "$WORK/original.rbm" "$expected"
put_bytes "$expected" 8 '\x05'            # slot 6: Pacrom
wait_for 10 "the saved menu" cmp -s "$menu" "$expected"
compare_menu "$menu" "$expected"
[[ "$(ls -A "$WORK/menus")" == "fixture.rbm" ]] || fail "other files: $(ls -A "$WORK/menus")"

key alt+F4
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Alt+F4, expected 0"

# A file one byte short: the error box over the window, then an empty menu to work on.
bad=$WORK/menus/short.rbm
head -c 371 /dev/zero >"$bad"
e2e_start_program "$bad"
wait_for 20 "the main window and a message box" visible_window_count_is "$MAIN_TITLE" 2
WIN=$(xdotool search --onlyvisible --name "^$MAIN_TITLE\$" | while read -r w; do
    xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'window id' || echo "$w"; done | head -n1)
[[ -n "$WIN" ]] || fail "no main window beside the message box"
e2e_message_box "$SHOT_DIR/e2e-open-error.png"
key Return
wait_for 10 "the message box to close" e2e_window_gone "$BOX"
wait_for 10 "the main window to become active" e2e_is_active "$WIN"
e2e_read_geometry
shot=$WORK/after-error.png
screenshot "$shot"
save_window_picture "$shot" "$SHOT_DIR/e2e-open-error-window.png"
blank=$(region_pixels "$shot" 96 8 54 54 | md5sum)
for tile in "32 32" "184 96"; do
    [[ "$(region_pixels "$shot" $tile 54 54 | md5sum)" == "$blank" ]] ||
        fail "tile at $tile is not blank after a file that did not open"
done
[[ "$(cat "$bad" | wc -c)" == 371 ]] || fail "the bad file was changed"

key alt+F4
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Alt+F4, expected 0"
e2e_log "PASS"
