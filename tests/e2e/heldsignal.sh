#!/usr/bin/env bash
# SIGTERM reaches the real window, with all its threads, at the moment when the new menu file has
# its temporary second name (a rename held back by HoldRename, loaded with LD_PRELOAD). The save
# finishes first, then the signal ends the program: the menu file is the new one and no temporary
# file is left. Once with a file system that has O_TMPFILE, once as on FAT, where the new file
# has its temporary name from the start.
# Usage: heldsignal.sh PROGRAM SHOT_DIR HOLD_LIBRARY

source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/e2e-menu.sh"
HOLD_LIBRARY=$(realpath "$3")
e2e_init "$1" "$2"
[[ -f "$HOLD_LIBRARY" ]] || fail "no library at $HOLD_LIBRARY"
e2e_start_desktop

temps() { find "$1" -maxdepth 1 -name '.zir-eruvu-*.tmp' | wc -l; }
threads() { awk '/^Threads:/ {print $2}' "/proc/$APP_PID/status"; }

for mode in tmpfile named; do
    folder=$WORK/menus-$mode
    hold=$WORK/hold-$mode
    mkdir -p "$folder" "$hold"
    menu=$folder/menu.rbm
    zero_menu "$menu"
    put_bytes "$menu" 3 '\x01'            # slot 1: FXE
    cp "$menu" "$WORK/original.rbm"

    if [[ $mode == named ]]; then export ZIR_HOLD_NO_TMPFILE=1; else unset ZIR_HOLD_NO_TMPFILE; fi
    LD_PRELOAD=$HOLD_LIBRARY ZIR_HOLD_DIR=$hold e2e_start_program "$menu"
    e2e_find_main_window "menu\.rbm"
    (($(threads) > 1)) || fail "the window runs in one thread only; the test needs several"

    # Pacrom into slot 6, then Ctrl+S saves over the opened file.
    click 123 211              # tile 6
    click 304 256              # Pacrom icon
    click 381 332              # Change
    key ctrl+s
    wait_for 20 "the save to reach its rename" test -e "$hold/held"
    [[ "$(temps "$folder")" == 1 ]] || fail "$mode: no temporary name while the rename is held"
    cmp -s "$menu" "$WORK/original.rbm" || fail "$mode: the menu changed before its rename"

    kill -TERM "$APP_PID"
    touch "$hold/go"
    wait_for_exit 20
    [[ "$EXIT_CODE" == 143 ]] || fail "$mode: exit code $EXIT_CODE, expected 143 (SIGTERM)"

    expected=$WORK/expected.rbm
    cp "$WORK/original.rbm" "$expected"
    put_bytes "$expected" 8 '\x05'        # slot 6: Pacrom
    compare_menu "$menu" "$expected"
    [[ "$(ls -A "$folder")" == "menu.rbm" ]] || fail "$mode: other files: $(ls -A "$folder")"
    e2e_log "$mode: saved, then ended by SIGTERM"
done
e2e_log "PASS"
