#!/usr/bin/env bash
# `cmake --install` into a scratch root and `make uninstall` again: the programs, the desktop
# entry, the metainfo, the icons at every size, the manual pages, the completion and the licence,
# each checked (see install-lib.sh), and the file type of menu files, which the desktop's MIME
# database takes. Installed without DESTDIR, the install registers the type for the desktop and
# the uninstall takes it back. Uninstalling leaves nothing behind.
# Usage: install.sh BUILD_DIR SOURCE_DIR

set -euo pipefail
build=$1
source=$2
here=$(dirname "$0")
# shellcheck source=tests/e2e/install-lib.sh
source "$here/install-lib.sh"
root=$(mktemp -d "${TMPDIR:-/tmp}/zir-install.XXXXXX")
trap 'rm -rf "$root" "$root.log"' EXIT

uninstall()
{
    DESTDIR=${1:-} cmake -DBUILD_DIR="$build" -DPREFIX="$2" -DDATADIR=share \
        -P "$source/packaging/Uninstall.cmake" >"$root.log" 2>&1 ||
        fail "uninstalling from ${1:-}$2 failed: $(cat "$root.log")"
}

# A folder that is there before the installation, empty, stays after the uninstall.
mkdir -p "$root/staged/usr/share/metainfo"
DESTDIR=$root/staged cmake --install "$build" --prefix /usr >"$root.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$root.log")"
check_installed_tree "$root/staged" "$source/assets" "$source"

# The file type: well-formed XML that shared-mime-info compiles into a glob for *.rbm.
mime=$root/staged/usr/share/mime/packages/zir-eruvu.xml
xml=$(xmllint --noout "$mime" 2>&1) || fail "the file type is not well-formed XML: $xml"
cp -r "$root/staged/usr/share/mime" "$root/mime"
update-mime-database "$root/mime" >/dev/null 2>&1 || fail "update-mime-database refuses $mime"
grep -qx '50:application/x-zir-eruvu-menu:\*\.rbm' "$root/mime/globs2" ||
    fail "the MIME database has no glob *.rbm for application/x-zir-eruvu-menu"

# A file added meanwhile keeps its folder; everything else that the installation made goes.
mkdir -p "$root/staged/usr/share/man/man5"
touch "$root/staged/usr/share/man/man5/other.5"
uninstall "$root/staged" /usr
left=$(cd "$root/staged" && find . -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
[[ "$left" == "usr usr/share usr/share/man usr/share/man/man5 usr/share/man/man5/other.5 usr/share/metainfo " ]] ||
    fail "uninstalling left more or less than what was there before: $left"
rm -rf "$root/staged"
mkdir "$root/staged"
DESTDIR=$root/staged cmake --install "$build" --prefix /usr >"$root.log" 2>&1 ||
    fail "cmake --install failed again: $(cat "$root.log")"
uninstall "$root/staged" /usr
[[ -z "$(ls -A "$root/staged")" ]] ||
    fail "uninstalling left: $(cd "$root/staged" && find . -mindepth 1 | head)"

# Straight onto a system (here a scratch prefix), the install updates the databases itself, so
# that the desktop opens menu files with the program; the uninstall takes that back, and in a
# prefix that had no databases before, it leaves nothing at all.
cmake --install "$build" --prefix "$root/direct" >"$root.log" 2>&1 ||
    fail "cmake --install without DESTDIR failed: $(cat "$root.log")"
grep -q 'application/x-zir-eruvu-menu:\*\.rbm' "$root/direct/share/mime/globs2" 2>/dev/null ||
    fail "installing without DESTDIR did not register the file type"
grep -qx 'application/x-zir-eruvu-menu=zir-eruvu.desktop;' \
    "$root/direct/share/applications/mimeinfo.cache" 2>/dev/null ||
    fail "installing without DESTDIR did not tie the file type to the desktop entry"
uninstall "" "$root/direct"
[[ ! -e "$root/direct" ]] ||
    fail "uninstalling without DESTDIR left: $(cd "$root/direct" && find . -mindepth 1 | head)"

# A prefix whose databases describe another file type and another program keeps them.
mkdir -p "$root/shared/share/mime/packages" "$root/shared/share/applications"
cat >"$root/shared/share/mime/packages/other.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-other"><glob pattern="*.other"/></mime-type>
</mime-info>
XML
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other %%f\nMimeType=application/x-other;\n' \
    >"$root/shared/share/applications/other.desktop"
cmake --install "$build" --prefix "$root/shared" >"$root.log" 2>&1 ||
    fail "cmake --install into a prefix with databases failed: $(cat "$root.log")"
uninstall "" "$root/shared"
grep -q 'application/x-other:\*\.other' "$root/shared/share/mime/globs2" ||
    fail "uninstalling lost the other file type from the MIME database"
! grep -q 'zir-eruvu' "$root/shared/share/mime/globs2" ||
    fail "uninstalling did not take the file type back from the MIME database"
grep -qx 'application/x-other=other.desktop;' "$root/shared/share/applications/mimeinfo.cache" ||
    fail "uninstalling lost the other program from the application database"
! grep -q 'zir-eruvu' "$root/shared/share/applications/mimeinfo.cache" ||
    fail "uninstalling did not take the program back from the application database"
[[ ! -e "$root/shared/bin" && ! -e "$root/shared/share/icons" ]] ||
    fail "uninstalling from a prefix with databases left: $(cd "$root/shared" && find . | head)"
echo "PASS: installed tree complete and sound, file type registered, uninstall leaves nothing"
