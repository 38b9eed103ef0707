#!/usr/bin/env bash
# Start-up and end of the real program under a real window manager: one window "ZIR eruvu" with
# a 651x355 client area, centred on the screen, offering only what a fixed tool window offers,
# tile 1 drawn selected and the other eight see-through; its close box ends the program with
# exit code 0 and nothing written.
# Usage: startup.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
e2e_init "$@"
e2e_start_desktop

before=$(e2e_written_files)
e2e_start_program
e2e_find_main_window

# One window of that name; Qt's hidden group leader carries the name too but is never mapped.
windows=$(count_visible_windows "$MAIN_TITLE")
[[ "$windows" == 1 ]] || fail "expected one visible window \"$MAIN_TITLE\", found $windows"
[[ "$(xdotool getwindowname "$WIN")" == "$MAIN_TITLE" ]] || fail "title is not \"$MAIN_TITLE\""

e2e_log "client ${CLIENT_W}x${CLIENT_H} at $CLIENT_X,$CLIENT_Y;" \
    "frame left $FRAME_LEFT right $FRAME_RIGHT top $FRAME_TOP bottom $FRAME_BOTTOM"
[[ "$CLIENT_W" == 651 && "$CLIENT_H" == 355 ]] ||
    fail "client area is ${CLIENT_W}x${CLIENT_H}, expected 651x355"

# Centring: the outer frame, caption bar included, stands in the middle of the screen, half a
# pixel dropped. The program centres again once the window manager has framed the window, so
# give it a moment to get there.
frame_offset()
{
    e2e_read_geometry
    local outer_w=$((CLIENT_W + FRAME_LEFT + FRAME_RIGHT)) outer_h=$((CLIENT_H + FRAME_TOP + FRAME_BOTTOM))
    dx=$((CLIENT_X - FRAME_LEFT - (SCREEN_WIDTH - outer_w) / 2))
    dy=$((CLIENT_Y - FRAME_TOP - (SCREEN_HEIGHT - outer_h) / 2))
}
frame_is_centred() { frame_offset && ((${dx#-} <= 1 && ${dy#-} <= 1)); }
for ((i = 0; i < 80; i++)); do
    frame_is_centred && break
    sleep 0.1
done
frame_offset
e2e_log "frame off-centre by $dx,$dy"
((${dx#-} <= 1 && ${dy#-} <= 1)) || fail "frame is off-centre by $dx,$dy"

# A fixed-size window: no resizing, no maximising; closable, and listed on the task bar.
hints=$(xprop -id "$WIN" WM_NORMAL_HINTS)
grep -q 'minimum size: 651 by 355' <<<"$hints" || fail "minimum size is not 651x355: $hints"
grep -q 'maximum size: 651 by 355' <<<"$hints" || fail "maximum size is not 651x355: $hints"
actions=$(xprop -id "$WIN" _NET_WM_ALLOWED_ACTIONS)
grep -q '_NET_WM_ACTION_CLOSE' <<<"$actions" || fail "the window manager offers no close: $actions"
for action in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
    ! grep -q "$action" <<<"$actions" || fail "the window manager offers $action"
done
! xprop -id "$WIN" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the window skips the task bar"
# What a GNOME- or KDE-style manager goes by: the Motif hints name the functions and decorations
# the frame may offer. Flags 0x1 and 0x2: both fields are given; functions without "all"
# (0x1), minimise (0x8) or maximise (0x10), with close (0x20); decorations without "all" (0x1),
# minimise (0x20) or maximise (0x40). Openbox takes only the buttons from the window's type and
# size hints: it keeps minimise for every normal window, and draws a maximise box on any window
# of fixed size that does nothing, as the allowed actions above say.
read -r mwm_flags mwm_functions mwm_decorations _ < <(xprop -id "$WIN" _MOTIF_WM_HINTS |
    sed -n 's/.*= *//p' | tr -d ',')
e2e_log "Motif hints: flags $mwm_flags functions $mwm_functions decorations $mwm_decorations"
[[ -n "$mwm_flags" ]] || fail "the window has no Motif hints"
((mwm_flags & 0x1 && mwm_flags & 0x2)) || fail "the Motif hints leave out functions or decorations"
((!(mwm_functions & (0x1 | 0x8 | 0x10)) && mwm_functions & 0x20)) ||
    fail "the Motif functions $mwm_functions offer more than closing and moving"
((!(mwm_decorations & (0x1 | 0x20 | 0x40)))) ||
    fail "the Motif decorations $mwm_decorations show a minimise or maximise box"

shot=$WORK/start.png
screenshot "$shot"
save_window_picture "$shot" "$SHOT_DIR/e2e-startup.png"

# Tile 1 is selected: drawn opaque, its white corners shown. The ring tiles are see-through: at
# their corners the window's background shows, as at a plain point of the window.
background=$(client_pixel "$shot" 250 10)
[[ "$background" != FFFFFF ]] || fail "the window's background is white"
for corner in "96 96" "149 96" "96 149" "149 149"; do
    colour=$(client_pixel "$shot" $corner)
    [[ "$colour" == FFFFFF ]] || fail "tile 1's corner at $corner is $colour, not white"
done
for tile in "96 8" "32 32" "8 96" "32 160" "96 184" "160 160" "184 96" "160 32"; do
    read -r left top <<<"$tile"
    for corner in "$left $top" "$((left + 53)) $((top + 53))"; do
        colour=$(client_pixel "$shot" $corner)
        [[ "$colour" == "$background" ]] ||
            fail "ring tile at $tile: corner $corner is $colour, not the background $background"
    done
done

# The close box of the frame, at the right end of the caption bar.
move_pointer $((CLIENT_X + CLIENT_W + FRAME_RIGHT - 11)) $((CLIENT_Y - FRAME_TOP / 2))
xdotool click 1
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after the close box, expected 0"

after=$(e2e_written_files)
[[ "$after" == "$before" ]] ||
    fail "the program wrote files in its home or working folder:"$'\n'"$(diff <(echo "$before") <(echo "$after") || true)"
e2e_log "PASS"
