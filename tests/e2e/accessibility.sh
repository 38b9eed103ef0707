#!/usr/bin/env bash
# The window as a screen reader reads it, through the real accessibility bus: at-spi2-core's bus
# launcher on a private D-Bus session, the program under Xvfb and openbox with Qt's AT-SPI bridge
# on, read and acted on with python3-gi's Atspi. Every object has a name; the tiles are option
# buttons named by what their slot holds, the selected one checked, before and after Alt+3, and
# a listener on the bus hears the selected tile as focused after Alt+3 and after a click; a
# kind icon's Press chooses the kind, a tile's Press selects its slot, and the names follow a
# Change and its undo. Started under LANG=de_DE.UTF-8 and fr_FR.UTF-8, it is read in German and
# French.
# Usage: accessibility.sh PROGRAM SHOT_DIR

# A session bus of its own, ended with the test.
if [[ -z "${ZIR_E2E_SESSION_BUS:-}" ]]; then
    exec env ZIR_E2E_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/e2e-lib.sh"
e2e_init "$@"
PROBE="/usr/bin/python3 $(dirname "$(realpath "$0")")/atspi-probe.py"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is not installed (scripts/install-deps)"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fail "python3-gi or gir1.2-atspi-2.0 is not installed (scripts/install-deps)"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
E2E_PIDS+=($!)
e2e_start_desktop
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_program
e2e_find_main_window
export ATSPI_PROBE_PID=$APP_PID

tree=$WORK/tree.txt
read_tree() { $PROBE tree >"$tree" 2>"$WORK/probe.err"; }
# has LINE-PATTERN: whether an object of the window matches the extended regular expression,
# each object a line "role<TAB>name<TAB>states<TAB>actions<TAB>x,y".
has() { read_tree && grep -Eq "$1" "$tree"; }
T=$'\t'
# The states of the object with ROLE and NAME, read afresh.
states_of() { read_tree && awk -F'\t' -v r="$1" -v n="$2" '$1 == r && $2 == n {print $3}' "$tree"; }
is_checked() { [[ "$(states_of "$1" "$2")" == *checked* ]]; }
is_not_checked() { [[ -n "$(states_of "$1" "$2")" && "$(states_of "$1" "$2")" != *checked* ]]; }

wait_for 20 "the window on the accessibility bus" has "^frame$T|^radio button${T}Slot 1"
read_tree || fail "cannot read the window: $(cat "$WORK/probe.err")"

# Every object has a name.
nameless=$(awk -F'\t' '$2 == ""' "$tree")
[[ -z "$nameless" ]] || fail "objects without a name:"$'\n'"$nameless"
(($(wc -l <"$tree") >= 43)) || fail "only $(wc -l <"$tree") objects under the window"

# The tiles: option buttons named by what they hold, each with Press; slot 1 selected.
places=("centre" "top" "upper left" "left" "lower left" "bottom" "lower right" "right" "upper right")
for n in 1 2 3 4 5 6 7 8 9; do
    tile="Slot $n, ${places[n - 1]}: Nothing"
    grep -Fq "radio button$T$tile$T" "$tree" || fail "no option button \"$tile\""
    awk -F'\t' -v n="$tile" '$2 == n && $4 ~ /Press/' "$tree" | grep -q . ||
        fail "\"$tile\" has no Press action"
done
is_checked "radio button" "Slot 1, centre: Nothing" || fail "slot 1 is not checked at start"
is_not_checked "radio button" "Slot 3, upper left: Nothing" || fail "slot 3 is checked at start"

# The kind icons: buttons with Press, named as their options.
for kind in "FXE from" "BIN from" "RBM from" "Euro Fw" "Pacrom" "Yafl / Wind-ups" "Explorer"; do
    awk -F'\t' -v n="$kind" '$1 == "push button" && $2 == n && $4 ~ /Press/' "$tree" | grep -q . ||
        fail "no button \"$kind\" with Press"
done
# The card buttons inside the three path boxes, each named by the box it fills.
for card in "Choose the FXE file on the card" "Choose the BIN file on the card" \
    "Choose the menu file on the card"; do
    (($(grep -c "^push button${T}$card$T" "$tree") == 1)) || fail "no one card button \"$card\""
done

# A screen reader's ear on the bus: what it is told has the focus. The tiles never take the
# focus, so the program tells of the selected tile as of a focused control.
heard=$WORK/heard.txt
$PROBE listen >"$heard" 2>"$WORK/listen.err" &
E2E_PIDS+=($!)
wait_for 10 "the listener to be registered" grep -q '^listening$' "$heard"
heard_focus() { grep -Fxq "focus${T}radio button$T$1" "$heard"; }

# Alt+3 selects slot 3, and the screen reader sees it.
key alt+3
wait_for 10 "slot 3 to be checked after Alt+3" is_checked "radio button" "Slot 3, upper left: Nothing"
is_not_checked "radio button" "Slot 1, centre: Nothing" || fail "slot 1 is still checked after Alt+3"
wait_for 10 "the reader to hear slot 3 after Alt+3" heard_focus "Slot 3, upper left: Nothing"

# A click on tile 7 is heard as well.
click $((160 + 27)) $((160 + 27))
wait_for 10 "slot 7 to be checked after its click" is_checked "radio button" "Slot 7, lower right: Nothing"
wait_for 10 "the reader to hear slot 7 after its click" heard_focus "Slot 7, lower right: Nothing"

# Press on a tile selects its slot; Press on the Pacrom icon chooses Pacrom.
$PROBE do Press "radio button" "Slot 5, lower left: Nothing" || fail "cannot press slot 5"
wait_for 10 "slot 5 to be checked after its Press" is_checked "radio button" "Slot 5, lower left: Nothing"
is_not_checked "radio button" "Slot 7, lower right: Nothing" || fail "slot 7 is still checked"
$PROBE do Press "push button" "Pacrom" || fail "cannot press the Pacrom icon"
wait_for 10 "the Pacrom option to be checked" is_checked "radio button" "Pacrom"

# Change stores it in slot 5, whose name says so; undo takes it back.
$PROBE do Press "push button" "Change" || fail "cannot press Change"
wait_for 10 "slot 5 to be named as holding Pacrom" has "^radio button${T}Slot 5, lower left: Pacrom$T"
save_window_shot "$WIN" "$SHOT_DIR/e2e-accessibility.png"
# Ctrl+Z undoes the menu's last step while no edit box has the focus, which holds its own undo.
$PROBE do SetFocus "push button" "Change" || fail "cannot give Change the focus"
key ctrl+z
wait_for 10 "slot 5 to be named empty again after undo" has "^radio button${T}Slot 5, lower left: Nothing$T"
is_checked "radio button" "Slot 5, lower left: Nothing" || fail "slot 5 is not checked after undo"

key alt+F4
wait_for_exit 10
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE, expected 0"

# check_language LANG TILE1 TILE3 NOTHING FXE CHANGE CARD: the window started with LANG alone,
# as a desktop session sets it (no locale of the C library needs to be generated for it), is
# read in that language: tiles, kind options and icons, buttons and the card buttons, every
# object named, and Alt+3 seen as before.
check_language()
{
    local lang=$1 tile1=$2 tile3=$3 nothing=$4 fxe=$5 change=$6 card=$7
    E2E_PROGRAM_LANG=$lang e2e_start_program
    e2e_find_main_window
    export ATSPI_PROBE_PID=$APP_PID
    wait_for 20 "the window in $lang on the accessibility bus" has "^radio button${T}$tile1$T"
    read_tree || fail "cannot read the window in $lang: $(cat "$WORK/probe.err")"
    nameless=$(awk -F'\t' '$2 == ""' "$tree")
    [[ -z "$nameless" ]] || fail "objects without a name in $lang:"$'\n'"$nameless"
    is_checked "radio button" "$tile1" || fail "\"$tile1\" is not checked at start"
    is_checked "radio button" "$nothing" || fail "the option \"$nothing\" is not checked at start"
    awk -F'\t' -v n="$fxe" '$1 == "push button" && $2 == n && $4 ~ /Press/' "$tree" | grep -q . ||
        fail "no button \"$fxe\" with Press in $lang"
    grep -q "^push button${T}$change$T" "$tree" || fail "no button \"$change\" in $lang"
    (($(grep -c "^push button${T}$card$T" "$tree") == 1)) ||
        fail "the FXE box's card button \"$card\" is not there in $lang"
    grep -q "^radio button${T}Slot 1," "$tree" && fail "English tile names in $lang"
    key alt+3
    wait_for 10 "\"$tile3\" to be checked after Alt+3" is_checked "radio button" "$tile3"
    save_window_shot "$WIN" "$SHOT_DIR/e2e-accessibility-${lang%%_*}.png"
    key alt+F4
    wait_for_exit 10
    [[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE in $lang, expected 0"
}
check_language de_DE.UTF-8 "Platz 1, Mitte: Nichts" "Platz 3, oben links: Nichts" "Nichts" \
    "FXE aus" "Ändern" "FXE-Datei auf der Karte auswählen"
# French puts a non-breaking space before the colon.
nbsp=$'\xc2\xa0'
check_language fr_FR.UTF-8 "Emplacement 1, au centre${nbsp}: Rien" \
    "Emplacement 3, en haut à gauche${nbsp}: Rien" "Rien" "FXE de" "Modifier" "Choisir le fichier FXE sur la carte"
e2e_log "PASS"
