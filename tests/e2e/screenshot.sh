#!/usr/bin/env bash
# scripts/screenshot, which takes the README's picture, still works: it writes a picture of the
# framed window, at least the window's client area in size and showing the opened example menu
# in many colours.
# Usage: screenshot.sh PROGRAM SHOT_DIR SOURCE_DIR

set -euo pipefail
program=$1
shots=$2
source=$3
picture=$shots/readme-screenshot.png
rm -f "$picture"

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

"$source/scripts/screenshot" "$program" "$picture" || fail "scripts/screenshot failed"
[[ -f "$picture" ]] || fail "scripts/screenshot wrote no picture"
read -r width height colours < <(identify -format '%w %h %k\n' "$picture")
((width >= 651 && height >= 355)) || fail "the picture is ${width}x$height, smaller than the window"
((width < 800 && height < 500)) || fail "the picture is ${width}x$height, more than the window"
((colours >= 100)) || fail "the picture has only $colours colours"
echo "PASS: ${width}x$height picture with $colours colours"
