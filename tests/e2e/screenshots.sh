#!/usr/bin/env bash
# scripts/screenshots, which `make screenshots` runs, still takes every picture that the README
# and the manual show: each one is written, of a window's size and in many colours, and the five
# steps' pictures differ from one another, as each step changes what the window shows.
# Usage: screenshots.sh PROGRAM SHOT_DIR SOURCE_DIR

set -euo pipefail
program=$1
source=$3
pictures=$2/screenshots-check
rm -rf "$pictures"

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

"$source/scripts/screenshots" "$program" "$pictures" || fail "scripts/screenshots failed"

# The pictures that the documents name: docs/images/NAME in the README, images/NAME in the manual.
shown=$( (grep -o '](docs/images/[^)]*\.png)' "$source/README.md" || true
    grep -o '](images/[^)]*\.png)' "$source/docs/manual.md" || true) |
    sed 's|.*/||; s|)$||' | sort -u)
[[ $(wc -l <<<"$shown") -ge 5 ]] || fail "the documents show fewer than five pictures: $shown"
for name in $shown; do
    [[ -f "$pictures/$name" ]] || fail "the documents show $name, which the script did not take"
    read -r width height colours < <(identify -format '%w %h %k\n' "$pictures/$name")
    ((width >= 200 && width < 800 && height >= 200 && height < 500)) ||
        fail "$name is ${width}x$height, not the size of a window or a menu"
    ((colours >= 30)) || fail "$name has only $colours colours"
done

# Each step shows something new.
sums=$(md5sum "$pictures"/step-*.png | cut -d' ' -f1)
[[ $(wc -l <<<"$sums") == 5 ]] || fail "not five pictures of steps: $(ls "$pictures")"
[[ $(sort -u <<<"$sums" | wc -l) == 5 ]] || fail "two steps' pictures are the same"
echo "PASS: $(wc -l <<<"$shown") pictures of the documents taken"
