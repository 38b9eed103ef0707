#!/usr/bin/env bash
# Every command that the README shows in its code blocks runs, as shown, against this build: in a
# scratch working folder with a scratch home, the README's card folders standing for a scratch
# card that holds what the menus name. `make install` and `make uninstall` run staged under
# DESTDIR, without building again. Commands that would build the whole project, open the window
# or need a package are named with the reason they are not run here. A command that none of the
# rules below knows fails the test, so that a new one is never passed over.
# Usage: readme.sh BUILD_DIR SOURCE_DIR

set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
readme=$source/README.md

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/zir-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config
card=$work/card
stage=$work/stage
mkdir -p "$HOME/Downloads" "$work/cwd" "$card/gpmm" "$card/menus" "$card/gpetc"
export PATH=$build:$PATH
unset DISPLAY WAYLAND_DISPLAY
[[ -x "$build/rbmtool" && -x "$build/zir-eruvu" ]] || fail "no rbmtool or zir-eruvu in $build"

# What the README's menus name, on the card and beside it.
echo program >"$card/gpmm/game.fxe"
echo picture >"$card/gpetc/boot.gif"
head -c 3000 /dev/urandom >"$HOME/Downloads/Tetris.fxe"
rbmtool new -o "$card/menus/more.rbm"
rbmtool new -o "$card/menu.rbm"
rbmtool new -o "$work/cwd/menu.rbm"

# The commands of the README's code blocks, one a line, without comments; JSON blocks are data.
readme_commands()
{
    awk '/^```/ { if (inside) { inside = 0 } else { inside = 1; data = ($0 != "```") } next }
         inside && !data { print }' "$readme" |
        sed -E 's/[[:space:]]+#.*$//; /^[[:space:]]*(#|$)/d'
}

# skip_reason COMMAND: why the command is not run here; nothing for a command that runs.
skip_reason()
{
    case $1 in
        "make run") echo "builds and opens the window for a person" ;;
        "make test") echo "the project's whole test run, of which this test is part" ;;
        "make") echo "builds the project, which this test runs on" ;;
        "make package") echo "the package test e2e_package builds and checks the package" ;;
        "zir-eruvu --help") ;;
        zir-eruvu*) echo "opens the window, which the window's end-to-end tests drive" ;;
        "make install"* | "make uninstall"* | rbmtool*) ;;
        *) echo "UNKNOWN" ;;
    esac
}

# run COMMAND: runs one README command as the README gives it, the card folders it names being
# the scratch card.
run()
{
    local command=$1 shown=$1
    command=${command//\/media\/me\/CARD/$card}
    command=${command//\/media\/card/$card}
    if [[ "$command" == make\ * ]]; then
        # The install's recipe alone: the build it would make first is this build.
        command="make --no-print-directory -C '$source' -o build -o configure -o deps \
            BUILD='$build' DESTDIR='$stage' ${command#make }"
    fi
    local code=0
    (cd "$work/cwd" && bash -c "$command") >"$work/out" 2>&1 || code=$?
    [[ $code == 0 ]] || fail "\"$shown\" ended with exit code $code:
$(cat "$work/out")"
}

ran=0 skipped=0
while IFS= read -r line; do
    reason=$(skip_reason "$line")
    [[ "$reason" != UNKNOWN ]] ||
        fail "the README shows \"$line\", which this test does not know: run it or say why not"
    if [[ -n "$reason" ]]; then
        echo "SKIP: $line ($reason)"
        skipped=$((skipped + 1))
        continue
    fi
    run "$line"
    echo "ok: $line"
    ran=$((ran + 1))
    # What some commands leave is checked too.
    case $line in
        "make install") [[ -x "$stage/usr/local/bin/rbmtool" ]] ||
            fail "make install put no rbmtool under DESTDIR/usr/local" ;;
        "make install PREFIX=~/.local") [[ -x "$stage$HOME/.local/bin/zir-eruvu" ]] ||
            fail "make install PREFIX=~/.local put no zir-eruvu there" ;;
        "make uninstall") [[ ! -e "$stage/usr/local/bin/rbmtool" ]] ||
            fail "make uninstall left rbmtool under DESTDIR/usr/local" ;;
        "rbmtool show menu.rbm") grep -q 'slot  place' "$work/out" ||
            fail "rbmtool show printed no table: $(cat "$work/out")" ;;
    esac
done < <(readme_commands)

((ran >= 10)) || fail "only $ran commands of the README ran: are its code blocks still read?"
# The script's last steps: its menu, written back from JSON, is the menu itself.
cmp -s "$card/menu.rbm" "$work/cwd/copy.rbm" ||
    fail "the README's script did not build copy.rbm back from its menu"
grep -q "gp:\\\\gpmm\\\\Tetris.fxe\|gp:\\\\GPMM\\\\Tetris.fxe" <(rbmtool show "$card/menu.rbm") ||
    fail "rbmtool add did not set slot 3 to the copied game"
echo "PASS: $ran commands of the README ran, $skipped named with their reason"
