#!/usr/bin/env bash
# The program started with --card and a menu file: the tile whose target is not on the card
# carries the amber warning sign in its bottom-right corner, the tile whose target is there does
# not. The card is remembered: started again without --card, the program uses it while its folder
# is there, and without it no tile carries a sign. A card that is no folder, or --card without
# one, is a usage error.
# Usage: card.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/e2e-menu.sh"
e2e_init "$@"
e2e_start_desktop

for args in "--card" "--card $WORK/no-such-card"; do
    code=0
    # shellcheck disable=SC2086
    DISPLAY=$DISPLAY "$PROGRAM" $args >/dev/null 2>"$WORK/usage.err" || code=$?
    [[ "$code" == 2 ]] || fail "exit code $code with \"$args\", expected 2"
    grep -q '^zir-eruvu: ' "$WORK/usage.err" || fail "no message with \"$args\""
done

mkdir -p "$WORK/card/GPMM" "$WORK/menus"
echo program >"$WORK/card/GPMM/Game.FXE"
menu=$WORK/menus/card.rbm
zero_menu "$menu"
put_bytes "$menu" 3 '\x01'                # slot 1: FXE, on the card in other case
put_bytes "$menu" 5 '\x01'                # slot 3: FXE, missing on the card
put_bytes "$menu" 12 'gp:\x5cgpmm\x5cgame.fxe'
put_bytes "$menu" 76 'gp:\x5cgpmm\x5cgone.fxe'

# The number of pixels of the sign's amber in the bottom-right corner of the tile at X Y.
amber_in_corner()
{
    region_pixels "$1" $(($2 + 39)) $(($3 + 40)) 15 14 | grep -c ' FFC000$' || true
}

sign_on_tile3() { screenshot "$shot" && [[ "$(amber_in_corner "$shot" 32 32)" -gt 20 ]]; }

e2e_start_program --card "$WORK/card" "$menu"
e2e_find_main_window "card\.rbm"
shot=$WORK/card.png
wait_for 10 "the warning sign on tile 3" sign_on_tile3
save_window_picture "$shot" "$SHOT_DIR/e2e-card.png"
[[ "$(amber_in_corner "$shot" 96 96)" == 0 ]] || fail "tile 1, whose program is there, has a sign"
check_icon_in_tile "$shot" "tile 1" 96 96 288 144
key alt+F4
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Alt+F4, expected 0"

# The card of the last run, remembered: the same sign without --card.
e2e_start_program "$menu"
e2e_find_main_window "card\.rbm"
wait_for 10 "the warning sign on tile 3 from the remembered card" sign_on_tile3
key alt+F4
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Alt+F4, expected 0"

# No card: the remembered card's folder has gone; the same menu, no sign.
mv "$WORK/card" "$WORK/card-gone"
e2e_start_program "$menu"
e2e_find_main_window "card\.rbm"
shot=$WORK/nocard.png
tile3_is_drawn()
{
    screenshot "$shot"
    [[ "$(region_pixels "$shot" 32 32 54 54 | md5sum)" != "$(region_pixels "$shot" 96 8 54 54 | md5sum)" ]]
}
wait_for 10 "the menu on the tiles" tile3_is_drawn
save_window_picture "$shot" "$SHOT_DIR/e2e-nocard.png"
[[ "$(amber_in_corner "$shot" 32 32)" == 0 ]] || fail "tile 3 has a sign without a card"
key alt+F4
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Alt+F4, expected 0"
e2e_log "PASS"
