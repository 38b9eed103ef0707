#!/usr/bin/env bash
# Arranging slots with the real mouse: a tile dragged onto another with the left button trades
# places with it; the tiles then show each other's icons, the target is the selected tile, and
# "Save as" writes the swapped slots, Ctrl+Z swaps them back and Ctrl+Y again. A drag that ends on the window's
# face changes nothing.
# Usage: dragswap.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/e2e-menu.sh"
e2e_init "$@"
e2e_start_desktop
mkdir -p "$WORK/menus"

menu=$WORK/menus/arrange.rbm
zero_menu "$menu"
put_bytes "$menu" 0 '\x01'                  # SMC on
put_bytes "$menu" 4 '\x01'                  # slot 2: FXE
put_bytes "$menu" 9 '\x05'                  # slot 7: Pacrom
put_bytes "$menu" 44 'gp:\x5cgpmm\x5cgame.fxe'
put_bytes "$menu" 308 'GAME'
cp "$menu" "$WORK/original.rbm"

# drag FROM_X FROM_Y TO_X TO_Y: client coordinates; the left button held over small steps, as
# a hand moves, so that the drag starts and the target sees the pointer arrive.
drag()
{
    move_pointer $((CLIENT_X + $1)) $((CLIENT_Y + $2))
    xdotool mousedown 1
    sleep 0.2
    local step x y
    for step in 1 2 3 4 5 6 7 8 9 10; do
        x=$((CLIENT_X + $1 + ($3 - $1) * step / 10))
        y=$((CLIENT_Y + $2 + ($4 - $2) * step / 10))
        xdotool mousemove "$x" "$y"
        sleep 0.1
    done
    sleep 0.3
    xdotool mouseup 1
}

e2e_start_program "$menu"
e2e_find_main_window "arrange\.rbm"
shot=$WORK/before.png
screenshot "$shot"
check_icon_in_tile "$shot" "tile 2 before" 96 8 288 144
check_icon_in_tile "$shot" "tile 7 before" 160 160 288 240

# Tile 2 onto the window's face beside the ring: nothing changes.
drag 123 35 270 120
# Tile 2 onto tile 7.
drag 123 35 187 187
# The drop selects the target: its white corner shows once the swap is drawn.
wait_for 10 "tile 7 to be drawn selected" e2e_pixel_is "$CLIENT_X" "$CLIENT_Y" 160 160 FFFFFF
shot=$WORK/after.png
screenshot "$shot"
save_window_picture "$shot" "$SHOT_DIR/e2e-dragswap.png"
check_icon_in_tile "$shot" "tile 7 after the swap" 160 160 288 144
check_icon_in_tile "$shot" "tile 2 after the swap" 96 8 288 240
# The target is selected: its white corner shows, and the former selection's does not.
[[ "$(client_pixel "$shot" 160 160)" == FFFFFF ]] || fail "tile 7 is not drawn selected"
[[ "$(client_pixel "$shot" 96 96)" != FFFFFF ]] || fail "tile 1 is still drawn selected"

click 117 332              # Save as: the dialog proposes the opened file, Return saves over it
wait_for 10 "the save dialog" e2e_second_window
DIALOG=$(e2e_second_window)
wait_for 10 "the save dialog to become active" e2e_is_active "$DIALOG"
key Return
wait_for 10 "the save dialog to close" e2e_window_gone "$DIALOG"

expected=$WORK/expected.rbm
zero_menu "$expected"
put_bytes "$expected" 0 '\x01'
put_bytes "$expected" 4 '\x05'              # slot 2: Pacrom, with slot 7's empty texts
put_bytes "$expected" 9 '\x01'              # slot 7: FXE
put_bytes "$expected" 204 'gp:\x5cgpmm\x5cgame.fxe'
put_bytes "$expected" 348 'GAME'
wait_for 10 "the saved menu" cmp -s "$menu" "$expected"
compare_menu "$menu" "$expected"
[[ "$(ls -A "$WORK/menus")" == "arrange.rbm" ]] || fail "other files: $(ls -A "$WORK/menus")"

# The swap was one step: Ctrl+Z puts both tiles back.
shot=$WORK/now.png
# The key goes to the active window: the main window again once the dialog has gone, which a
# busy machine may take a moment to give back.
wait_for 10 "the main window to be active again" e2e_is_active "$WIN"
key ctrl+z
# Tile 2 is unselected as before the drags, so it looks exactly as it did then.
tile2_is_back()
{
    screenshot "$shot"
    [[ "$(region_pixels "$shot" 96 8 54 54 | md5sum)" == "$(region_pixels "$WORK/before.png" 96 8 54 54 | md5sum)" ]]
}
wait_for 10 "tile 2 to show the undone swap" tile2_is_back
check_icon_in_tile "$shot" "tile 7 after undo" 160 160 288 240

# Redone, the menu is the saved one again, so the window closes without a question.
key ctrl+y
tile2_is_swapped()
{
    screenshot "$shot"
    [[ "$(region_pixels "$shot" 96 8 54 54 | md5sum)" == "$(region_pixels "$WORK/after.png" 96 8 54 54 | md5sum)" ]]
}
wait_for 10 "tile 2 to show the redone swap" tile2_is_swapped

key alt+F4
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Alt+F4, expected 0"
e2e_log "PASS"
