#!/usr/bin/env bash
# `cmake --install` into a scratch root: the program and rbmtool, a valid desktop entry that
# names the program, its icon and the menu file type, the icon itself, a 32x32 PNG with the
# pixels of the main icon, and the file type of menu files, which the desktop's MIME database
# takes. Installed without DESTDIR, the install itself registers the type for the desktop.
# Usage: install.sh BUILD_DIR ICO_FILE

set -euo pipefail
build=$1
ico=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/zir-install.XXXXXX")
trap 'rm -rf "$root"' EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR=$root cmake --install "$build" --prefix /usr >"$root.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$root.log")"
rm -f "$root.log"

program=$root/usr/bin/zir-eruvu
entry=$root/usr/share/applications/zir-eruvu.desktop
icon=$root/usr/share/icons/hicolor/32x32/apps/zir-eruvu.png
mime=$root/usr/share/mime/packages/zir-eruvu.xml
[[ -x "$program" ]] || fail "no program at usr/bin/zir-eruvu"
[[ -x "$root/usr/bin/rbmtool" ]] || fail "no rbmtool at usr/bin/rbmtool"
[[ -f "$mime" ]] || fail "no file type at usr/share/mime/packages/zir-eruvu.xml"
[[ -f "$entry" ]] || fail "no desktop entry at usr/share/applications/zir-eruvu.desktop"
[[ -f "$icon" ]] || fail "no icon at usr/share/icons/hicolor/32x32/apps/zir-eruvu.png"

validation=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $validation"
[[ -z "$validation" ]] || fail "desktop-file-validate complains: $validation"

# key=value of the [Desktop Entry] group, exactly.
value_of()
{
    awk -F= -v key="$1" '/^\[/ {group = $0} group == "[Desktop Entry]" && $1 == key {
        sub(/^[^=]*=/, ""); print; exit}' "$entry"
}
for pair in "Type=Application" "Name=ZIR eruvu" "Exec=zir-eruvu %f" "Icon=zir-eruvu" \
    "Categories=Utility;" "MimeType=application/x-zir-eruvu-menu;"; do
    actual=$(value_of "${pair%%=*}")
    [[ "$actual" == "${pair#*=}" ]] || fail "${pair%%=*} is \"$actual\", expected \"${pair#*=}\""
done

# The PNG signature, then the IHDR chunk: width and height as big-endian 32-bit numbers.
[[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
    fail "the icon is not a PNG file"
size=$(od -An -j16 -N8 -tu1 "$icon" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4 "x" \
    $5*16777216 + $6*65536 + $7*256 + $8}')
[[ "$size" == 32x32 ]] || fail "the icon is $size, expected 32x32"

# Its pixels are those of the main icon.
if ! cmp -s <(convert "$icon" -alpha off -depth 8 rgb:-) <(convert "$ico" -alpha off -depth 8 rgb:-); then
    fail "the icon's pixels differ from those of $ico"
fi
# The file type: well-formed XML that shared-mime-info compiles into a glob for *.rbm.
xml=$(xmllint --noout "$mime" 2>&1) || fail "the file type is not well-formed XML: $xml"
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 ||
    fail "update-mime-database refuses $mime"
grep -qx '50:application/x-zir-eruvu-menu:\*\.rbm' "$root/usr/share/mime/globs2" ||
    fail "the MIME database has no glob *.rbm for application/x-zir-eruvu-menu"

# Straight onto a system (here a scratch prefix), the install updates the databases itself, so
# that the desktop opens menu files with the program.
cmake --install "$build" --prefix "$root/direct" >"$root/direct.log" 2>&1 ||
    fail "cmake --install without DESTDIR failed: $(cat "$root/direct.log")"
grep -q 'application/x-zir-eruvu-menu:\*\.rbm' "$root/direct/share/mime/globs2" 2>/dev/null ||
    fail "installing without DESTDIR did not register the file type"
grep -qx 'application/x-zir-eruvu-menu=zir-eruvu.desktop;' \
    "$root/direct/share/applications/mimeinfo.cache" 2>/dev/null ||
    fail "installing without DESTDIR did not tie the file type to the desktop entry"
echo "PASS: program, rbmtool, desktop entry, 32x32 icon and menu file type installed"
