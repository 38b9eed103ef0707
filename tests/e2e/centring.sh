#!/usr/bin/env bash
# Centring, and a program at rest afterwards. With no window manager the window is centred by
# its client area at once, and nothing wakes the program up while it waits for the user, since no
# frame will ever come. Under a window manager the framed window is centred, and once it stands
# there the program is at rest too.
# Usage: centring.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
e2e_init "$@"

# A program that waits for the user still wakes up for the cursor blinking in the focused edit box
# and for drawing it: about 25 times in these 2 seconds. Looking for a frame every 25 ms would
# add 80 wake-ups on top.
REST_SECONDS=2
MAX_WAKE_UPS=50

expect_at_rest()
{
    local before after
    before=$(context_switches "$APP_PID")
    sleep "$REST_SECONDS"
    after=$(context_switches "$APP_PID")
    e2e_log "$1: woken $((after - before)) times in ${REST_SECONDS}s"
    ((after - before <= MAX_WAKE_UPS)) ||
        fail "$1: the program was woken $((after - before)) times in ${REST_SECONDS}s at rest"
}

e2e_start_bare_server
e2e_start_program
WIN=$(timeout 20 xdotool search --sync --onlyvisible --name "^$MAIN_TITLE\$" | head -n1) ||
    fail "no window titled \"$MAIN_TITLE\" appeared"
e2e_read_geometry
wait_for 10 "the window to be painted" e2e_pixel_is "$CLIENT_X" "$CLIENT_Y" 96 96 FFFFFF
e2e_read_geometry
dx=$((CLIENT_X - (SCREEN_WIDTH - CLIENT_W) / 2))
dy=$((CLIENT_Y - (SCREEN_HEIGHT - CLIENT_H) / 2))
e2e_log "no window manager: client area ${CLIENT_W}x${CLIENT_H} at $CLIENT_X,$CLIENT_Y"
((${dx#-} <= 1 && ${dy#-} <= 1)) || fail "client area is off-centre by $dx,$dy"
expect_at_rest "no window manager"
kill "$APP_PID"
wait_for_exit 10

# The window manager joins the same server; should that server have lost its socket meanwhile
# to another test's server going away on the same display, a fresh desktop serves as well.
if ! e2e_start_window_manager; then
    e2e_log "openbox could not reach the X server; starting a fresh desktop"
    stop_desktop
    e2e_start_desktop
fi
e2e_start_program
e2e_find_main_window
dx=$((CLIENT_X - FRAME_LEFT - (SCREEN_WIDTH - CLIENT_W - FRAME_LEFT - FRAME_RIGHT) / 2))
dy=$((CLIENT_Y - FRAME_TOP - (SCREEN_HEIGHT - CLIENT_H - FRAME_TOP - FRAME_BOTTOM) / 2))
e2e_log "openbox: frame off-centre by $dx,$dy"
((${dx#-} <= 1 && ${dy#-} <= 1)) || fail "frame is off-centre by $dx,$dy"
expect_at_rest "openbox"
kill "$APP_PID"
wait_for_exit 10
e2e_log "PASS"
