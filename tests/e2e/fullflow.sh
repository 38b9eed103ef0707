#!/usr/bin/env bash
# A whole session with real mouse and keyboard input: three slots changed through tiles, icons,
# an option button and the edit boxes, two options ticked, "Save as" through the real file
# dialog with a name typed without extension, then the window closed.
# The written menu file is compared byte for byte; the tiles are checked on the screen.
# Usage: fullflow.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/e2e-menu.sh"
e2e_init "$@"
e2e_start_desktop
mkdir -p "$WORK/out"
e2e_start_program
e2e_find_main_window

# Slot 3: FXE from "gp:\gpmm\game.fxe", named "GAME".
click 59 59                # tile 3
click 304 160              # the FXE icon, Image15
click 460 158 3            # Edit1, its whole text selected
type_text 'gp:\gpmm\game.fxe'
click 604 158              # Edit4
type_text 'GAME'
click 381 332              # Change

# Slot 8: Euro Fw, through its option button.
click 211 123              # tile 8
click 334 232              # RadioButton3's indicator
click 381 332              # Change

# Slot 1: Explorer, through its icon (its option button is greyed).
click 123 123              # tile 1
click 304 304              # the Explorer icon, Image14
click 381 332              # Change

# The SMC option, then the background sub-option that it enables.
click 326 32               # CheckBox2
click 342 80               # CheckBox3

shot=$WORK/after-edits.png
screenshot "$shot"
save_window_picture "$shot" "$SHOT_DIR/e2e-after-edits.png"

# Tile 3 holds the FXE icon (Image15 at 288,144), tile 8 the Euro Fw icon (Image13 at 256,216),
# tile 1 the Explorer icon (Image14 at 288,288).
check_icon_in_tile "$shot" "tile 3" 32 32 288 144
check_icon_in_tile "$shot" "tile 8" 184 96 256 216
check_icon_in_tile "$shot" "tile 1" 96 96 288 288

# The untouched ring tiles still look alike, and tile 3 no longer looks like them.
blank=$(region_pixels "$shot" 96 8 54 54 | md5sum)
for tile in "32 160" "96 184" "160 160" "160 32" "8 96"; do
    [[ "$(region_pixels "$shot" $tile 54 54 | md5sum)" == "$blank" ]] ||
        fail "untouched tile at $tile differs from tile 2"
done
[[ "$(region_pixels "$shot" 32 32 54 54 | md5sum)" != "$blank" ]] ||
    fail "tile 3 still looks blank after Change"
# Tile 1 is still the selected, opaque one.
[[ "$(client_pixel "$shot" 96 96)" == FFFFFF ]] || fail "tile 1 lost its selected look"

click 117 332              # Save as
save_dialog_and_type "$WORK/out/mymenu"

saved=$WORK/out/mymenu.rbm
wait_for 10 "the menu file $saved" test -s "$saved"
[[ ! -e "$WORK/out/mymenu" ]] || fail "a file without the extension was written too"

expected=$WORK/expected.rbm
zero_menu "$expected"
put_bytes "$expected" 0 '\x01\x00\x01'   # SMC on, FXE icons off, boot.gif on
put_bytes "$expected" 3 '\x07'           # slot 1: Explorer
put_bytes "$expected" 5 '\x01'           # slot 3: FXE
put_bytes "$expected" 10 '\x04'          # slot 8: Euro Fw
put_bytes "$expected" 76 'gp:\x5cgpmm\x5cgame.fxe' # slot 3's path, zeros after it
put_bytes "$expected" 316 'GAME'         # slot 3's name, zeros after it
compare_menu "$saved" "$expected"

# No temporary file of the save is left beside it.
[[ "$(ls -A "$WORK/out")" == "mymenu.rbm" ]] || fail "other files in the folder: $(ls -A "$WORK/out")"

key alt+F4
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Alt+F4, expected 0"
e2e_log "PASS"
