# shellcheck shell=bash
# Shared by the end-to-end tests that save: the save dialog, and menu files written out byte by
# byte for comparison. Sourced after e2e-lib.sh.

MENU_FILE_SIZE=372

# Waits for the file dialog that "Save as" opens over the main window, types PATH into its
# file name box (which has the focus) over whatever it proposes, and presses Return.
save_dialog_and_type()
{
    local path=$1
    wait_for 10 "the save dialog" e2e_second_window
    DIALOG=$(e2e_second_window)
    local title
    title=$(xdotool getwindowname "$DIALOG")
    e2e_log "save dialog \"$title\" ($DIALOG)"
    xprop -id "$DIALOG" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$WIN")" ||
        fail "the save dialog is not a dialog of the main window"
    wait_for 10 "the save dialog to become active" e2e_is_active "$DIALOG"
    save_window_shot "$DIALOG" "$SHOT_DIR/e2e-$TEST_NAME-save-dialog.png"
    key ctrl+a
    type_text "$path"
    key Return
    wait_for 10 "the save dialog to close" e2e_window_gone "$DIALOG"
}

# A visible window of the program other than the main window.
e2e_second_window()
{
    local w
    for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        if [[ "$w" != "$WIN" ]]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

e2e_window_gone() { ! xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -qx "$1"; }

# zero_menu FILE: a menu file of 372 zero bytes.
zero_menu() { head -c "$MENU_FILE_SIZE" /dev/zero >"$1"; }

# put_bytes FILE OFFSET PRINTF_TEXT: writes the bytes of a printf format at OFFSET.
put_bytes()
{
    # shellcheck disable=SC2059
    printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# compare_menu ACTUAL EXPECTED: equal size and bytes, or the differing offsets are listed.
compare_menu()
{
    local size
    size=$(stat -c %s "$1")
    [[ "$size" == "$MENU_FILE_SIZE" ]] || fail "$1 has $size bytes, expected $MENU_FILE_SIZE"
    if ! cmp -s "$1" "$2"; then
        echo "offset (from 1), actual, expected (octal):" >&2
        cmp -l "$1" "$2" | head -n 40 >&2 || true
        fail "$1 differs from the expected menu file"
    fi
    e2e_log "menu file $1 matches byte for byte"
}

# check_icon_in_tile SHOT NAME TILE_X TILE_Y ICON_X ICON_Y: a changed tile shows its kind's icon
# at column 11, row 10; where the icon on the window is not white, the tile shows the same colour.
check_icon_in_tile()
{
    local shot=$1 name=$2 tile_x=$3 tile_y=$4 icon_x=$5 icon_y=$6
    local mismatches
    mismatches=$(awk 'NR == FNR { icon[$1] = $2; next }
                      icon[$1] != "FFFFFF" { painted++; if (icon[$1] != $2) bad++ }
                      END { if (painted < 100) print "only " painted+0 " icon pixels";
                            else if (bad) print bad " of " painted " pixels differ" }' \
        <(region_pixels "$shot" "$icon_x" "$icon_y" 32 32) \
        <(region_pixels "$shot" $((tile_x + 11)) $((tile_y + 10)) 32 32))
    [[ -z "$mismatches" ]] || fail "$name does not show its icon: $mismatches"
}

# e2e_message_box SHOT: waits for the program's message box over the main window WIN, checks that
# it is a dialog of WIN and becomes active, and keeps a picture of it in SHOT; sets BOX.
e2e_message_box()
{
    wait_for 20 "a message box titled \"$MAIN_TITLE\"" visible_window_count_is "$MAIN_TITLE" 2
    BOX=$(visible_windows "$MAIN_TITLE" | grep -vx "$WIN" | head -n1)
    xprop -id "$BOX" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$WIN")" ||
        fail "the message box is not a dialog of the main window"
    wait_for 10 "the message box to become active" e2e_is_active "$BOX"
    save_window_shot "$BOX" "$1"
}
