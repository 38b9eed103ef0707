# shellcheck shell=bash
# Shared by the end-to-end tests of the real program: a private X server (Xvfb) with openbox as
# window manager, the program started in an empty working folder with an empty home, and small
# helpers to find its windows, look at the screen and act with real X input (xdotool).
#
# A test script sources this file, calls e2e_init with the program's path and the folder where
# screenshots are kept, then e2e_start_desktop and e2e_start_program.

set -euo pipefail

SCREEN_WIDTH=1280
SCREEN_HEIGHT=1024
MAIN_TITLE='ZIR eruvu'

E2E_PIDS=()
APP_PID=""

e2e_log() { echo "[$(date +%T)] $*"; }

fail()
{
    echo "FAIL: $*" >&2
    if [[ -n "${WORK:-}" && -s "$WORK/app.err" ]]; then
        echo "--- program's standard error:" >&2
        cat "$WORK/app.err" >&2
    fi
    local log
    for log in xvfb openbox; do
        if [[ -n "${WORK:-}" && -s "$WORK/$log.log" ]]; then
            echo "--- $log.log:" >&2
            tail -n 20 "$WORK/$log.log" >&2
        fi
    done
    if [[ -n "${DISPLAY:-}" && -n "${SHOT_DIR:-}" ]]; then
        import -window root "$SHOT_DIR/e2e-$TEST_NAME-failure.png" 2>/dev/null &&
            echo "screen at the failure: $SHOT_DIR/e2e-$TEST_NAME-failure.png" >&2
    fi
    exit 1
}

e2e_cleanup()
{
    local pid
    if [[ -n "$APP_PID" ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
    fi
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [[ -n "${WORK:-}" ]] && rm -rf "$WORK"
}

# e2e_init PROGRAM SHOT_DIR: checks the tools, makes the private folders, arms the clean-up.
e2e_init()
{
    PROGRAM=$(realpath "$1")
    SHOT_DIR=$(realpath "$2")
    TEST_NAME=$(basename "$0" .sh)
    rm -f "$SHOT_DIR/e2e-$TEST_NAME-failure.png"
    [[ -x "$PROGRAM" ]] || fail "no program at $PROGRAM"
    local tool
    for tool in Xvfb openbox xdotool xwininfo xprop import convert timeout; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps)"
    done
    # The unit tests run offscreen; this program must talk to the real X server.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/zir-e2e-$TEST_NAME.XXXXXX")
    trap e2e_cleanup EXIT
    APP_HOME=$WORK/home
    APP_CWD=$WORK/cwd
    APP_RUNTIME=$WORK/runtime
    mkdir -p "$APP_HOME" "$APP_CWD" "$APP_RUNTIME" "$WORK/wm"
    chmod 700 "$APP_RUNTIME"
}

# wait_for SECONDS WHAT COMMAND...: retries COMMAND every 0.1 s until it succeeds.
wait_for()
{
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "timed out after ${seconds}s waiting for $what"
        sleep 0.1
    done
}

# poll SECONDS COMMAND...: retries COMMAND every 0.1 s; fails quietly when time runs out.
poll()
{
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# An X server of its own on a free display, chosen by the server itself, and openbox on it.
# A display number that another test has just given up can still lose its socket to that
# test's server as it exits, so a desktop that does not come up is started afresh.
e2e_start_desktop()
{
    local attempt
    for attempt in 1 2 3; do
        try_start_desktop && return
        e2e_log "desktop attempt $attempt failed; starting afresh"
        stop_desktop
    done
    fail "no desktop came up in three attempts"
}

try_start_desktop()
{
    try_start_x_server || return 1
    e2e_start_window_manager || return 1
    e2e_log "desktop on DISPLAY=$DISPLAY"
}

# An X server of its own and no window manager, started afresh when it does not come up.
e2e_start_bare_server()
{
    local attempt
    for attempt in 1 2 3; do
        try_start_x_server && e2e_log "X server on DISPLAY=$DISPLAY, no window manager" &&
            return
        e2e_log "X server attempt $attempt failed; starting afresh"
        stop_desktop
    done
    fail "no X server came up in three attempts"
}

try_start_x_server()
{
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    E2E_PIDS+=($XVFB_PID)
    poll 15 grep -q '^[0-9][0-9]*$' "$WORK/display" || return 1
    DISPLAY=":$(head -n1 "$WORK/display")"
    export DISPLAY
    poll 5 xprop -root || return 1
}

# openbox on the X server; returns once it has announced itself.
e2e_start_window_manager()
{
    HOME=$WORK/wm XDG_CONFIG_HOME=$WORK/wm XDG_CACHE_HOME=$WORK/wm openbox --sm-disable \
        >"$WORK/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    E2E_PIDS+=($OPENBOX_PID)
    poll 15 e2e_wm_is_running
}

stop_desktop()
{
    local pid
    for pid in "${OPENBOX_PID:-}" "${XVFB_PID:-}"; do
        [[ -n "$pid" ]] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    unset DISPLAY
}

e2e_wm_is_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# context_switches PID: how often all the threads of the process have been given the processor
# so far; it grows only while something wakes the process up.
context_switches()
{
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n + 0}'
}

# Starts the program, with ARGS if given, in its empty working folder, with an empty home and no
# settings of the user's; APP_PID is the program's own process.
# The program speaks English, the language the tests expect, whatever the machine's language;
# E2E_PROGRAM_LANG=de_DE.UTF-8 starts it with that LANG alone, as a desktop session would.
e2e_start_program()
{
    local language=(LANGUAGE=en)
    [[ -z "${E2E_PROGRAM_LANG:-}" ]] ||
        language=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$E2E_PROGRAM_LANG")
    (
        cd "$APP_CWD"
        exec env "${language[@]}" HOME="$APP_HOME" XDG_CONFIG_HOME="$APP_HOME/.config" \
            XDG_CACHE_HOME="$APP_HOME/.cache" XDG_DATA_HOME="$APP_HOME/.local/share" \
            XDG_RUNTIME_DIR="$APP_RUNTIME" "$PROGRAM" "$@" >"$WORK/app.out" 2>"$WORK/app.err"
    ) &
    APP_PID=$!
}

# Every file and folder below the program's home and working folder.
e2e_written_files() { (cd "$WORK" && find home cwd -mindepth 1 | sort); }

# The visible top-level windows called exactly TITLE, one id a line.
visible_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }

count_visible_windows() { visible_windows "$1" | grep -c . || true; }

# For wait_for: whether exactly COUNT visible windows are called TITLE right now.
visible_window_count_is() { [[ "$(count_visible_windows "$1")" == "$2" ]]; }

# Waits until the main window is mapped, framed by the window manager and active; sets WIN.
# Its name is the program's, or NAME once that is given: a file opened at start-up names the
# window, at first sight or a moment later. (The search matches WM_NAME, which holds the file's
# name alone; the title shown, _NET_WM_NAME, adds the program's name.)
e2e_find_main_window()
{
    local title=${1:-$MAIN_TITLE}
    WIN=$(timeout 20 xdotool search --sync --onlyvisible --name "^($MAIN_TITLE|$title)\$" |
        head -n1) || fail "no window titled \"$title\" appeared"
    [[ -n "$WIN" ]] || fail "no window titled \"$title\" appeared"
    wait_for 10 "the window manager to frame the window" e2e_has_frame "$WIN"
    wait_for 10 "the window to become active" e2e_is_active "$WIN"
    # The program centres the window once more when it sees the frame: wait until it has.
    wait_for 10 "the framed window to be centred" e2e_frame_centred
    # The first paint follows the map; tile 1's white corner shows that it has happened.
    wait_for 10 "the window to be painted" e2e_pixel_is "$CLIENT_X" "$CLIENT_Y" 96 96 FFFFFF
}

# Whether the window with its frame stands in the middle of the screen (within a pixel), where
# the program puts it once the window manager has framed it; reads the geometry.
e2e_frame_centred()
{
    e2e_read_geometry
    local dx=$((CLIENT_X - FRAME_LEFT - (SCREEN_WIDTH - CLIENT_W - FRAME_LEFT - FRAME_RIGHT) / 2))
    local dy=$((CLIENT_Y - FRAME_TOP - (SCREEN_HEIGHT - CLIENT_H - FRAME_TOP - FRAME_BOTTOM) / 2))
    ((${dx#-} <= 1 && ${dy#-} <= 1))
}

# After a message box or question of the main window has closed: the main window is active
# again, and the program still answers, as a click that selects tile 2 and gets drawn shows. A
# program that were to end after the box would fail here instead of passing a fixed pause.
e2e_still_running_after_box()
{
    wait_for 10 "the main window to be active again" e2e_is_active "$WIN"
    click 123 35
    wait_for 10 "tile 2 to be drawn selected" e2e_pixel_is "$CLIENT_X" "$CLIENT_Y" 96 8 FFFFFF
}

e2e_has_frame() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
e2e_is_active() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

# CLIENT_X, CLIENT_Y, CLIENT_W, CLIENT_H: the client area of WIN on the screen;
# FRAME_LEFT, FRAME_RIGHT, FRAME_TOP, FRAME_BOTTOM: the window manager's decoration.
e2e_read_geometry()
{
    local info
    info=$(xwininfo -id "$WIN")
    CLIENT_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    CLIENT_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    CLIENT_W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    CLIENT_H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    # Without a window manager there is no frame.
    FRAME_LEFT=0 FRAME_RIGHT=0 FRAME_TOP=0 FRAME_BOTTOM=0
    read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM < <(xprop -id "$WIN" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *//p' | tr -d ',') || true
}

# pixel_at SHOT X Y: the colour of one screen pixel as RRGGBB.
pixel_at()
{
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# client_pixel SHOT X Y: the colour at client coordinates of the main window.
client_pixel() { pixel_at "$1" $((CLIENT_X + $2)) $((CLIENT_Y + $3)); }

e2e_pixel_is()
{
    local shot=$WORK/probe.png
    import -window root "$shot"
    [[ "$(pixel_at "$shot" $(($1 + $3)) $(($2 + $4)))" == "$5" ]]
}

screenshot() { import -window root "$1" || fail "cannot take a screenshot"; }

# The main window with its frame, cut out of a screen shot, for a developer to look at.
save_window_picture()
{
    convert "$1" -crop "$((CLIENT_W + FRAME_LEFT + FRAME_RIGHT))x$((CLIENT_H + FRAME_TOP + FRAME_BOTTOM))+$((CLIENT_X - FRAME_LEFT))+$((CLIENT_Y - FRAME_TOP))" \
        +repage "$2"
    e2e_log "window picture: $2"
}

# move_pointer X Y: screen coordinates. `mousemove --sync` waits for a motion, so it would hang
# when the pointer is there already.
move_pointer()
{
    # shellcheck disable=SC2034 # set by the eval
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [[ "$X,$Y" == "$1,$2" ]] || timeout 10 xdotool mousemove --sync "$1" "$2" ||
        fail "cannot move the pointer to $1,$2"
}

# save_window_shot WINDOW FILE: a picture of one window's client area, taken from the screen.
save_window_shot()
{
    local shot=$WORK/window-shot.png geometry
    screenshot "$shot"
    geometry=$(xwininfo -id "$1" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2}
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        END {print w "x" h "+" x "+" y}')
    convert "$shot" -crop "$geometry" +repage "$2"
    e2e_log "window picture: $2"
}

# click X Y [COUNT]: moves the pointer to client coordinates of the main window and clicks.
click()
{
    move_pointer $((CLIENT_X + $1)) $((CLIENT_Y + $2))
    xdotool click --repeat "${3:-1}" --delay 60 1
    sleep 0.15
}

# Types text into the focused control, as from the keyboard.
type_text() { xdotool type --delay 15 -- "$1"; }

key() { xdotool key "$@"; }

# wait_for_exit SECONDS: waits for the program to end; sets EXIT_CODE.
# shellcheck disable=SC2034 # EXIT_CODE is read by the test scripts
wait_for_exit()
{
    local deadline=$((SECONDS + $1))
    while kill -0 "$APP_PID" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            fail "the program was still running ${1}s after the close request"
        fi
        sleep 0.1
    done
    EXIT_CODE=0
    wait "$APP_PID" || EXIT_CODE=$?
    APP_PID=""
}

# region_pixels SHOT X Y W H: "x,y RRGGBB" for every pixel of a client-area rectangle, the
# coordinates counted from the rectangle's top-left corner.
region_pixels()
{
    convert "$1" -crop "$4x$5+$((CLIENT_X + $2))+$((CLIENT_Y + $3))" +repage -depth 8 txt:- |
        sed -n 's/^\([0-9]*,[0-9]*\):.*#\([0-9A-Fa-f]\{6\}\).*/\1 \2/p' | tr a-f A-F
}
