#!/usr/bin/env bash
# A save that fails (into a folder that does not exist) is reported in a message box titled
# "ZIR eruvu" over the main window; Return closes it, the program goes on, and a save under
# another name then writes the file.
# Usage: savefailure.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/e2e-menu.sh"
e2e_init "$@"
e2e_start_desktop
mkdir -p "$WORK/out"
e2e_start_program
e2e_find_main_window

click 117 332              # Save as
save_dialog_and_type "$WORK/missing/menu"

e2e_message_box "$SHOT_DIR/e2e-save-error.png"
key Return
wait_for 10 "the message box to close" e2e_window_gone "$BOX"
e2e_still_running_after_box
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after the message box"
[[ "$(count_visible_windows "$MAIN_TITLE")" == 1 ]] || fail "the main window is gone"
[[ ! -e "$WORK/missing" ]] || fail "the missing folder was created"

# The program goes on: the next save, of the empty menu, succeeds.
wait_for 10 "the main window to become active again" e2e_is_active "$WIN"
click 117 332              # Save as
save_dialog_and_type "$WORK/out/second"
wait_for 10 "the menu file" test -s "$WORK/out/second.rbm"
zero_menu "$WORK/expected.rbm"
compare_menu "$WORK/out/second.rbm" "$WORK/expected.rbm"

key alt+F4
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after Alt+F4, expected 0"
e2e_log "PASS"
