#!/usr/bin/env bash
# `make package`'s Debian package: its control fields and file list as dpkg-deb reads them, and
# the package unpacked into a scratch root (nothing on this machine changes) holding a sound
# installation whose rbmtool runs.
# Usage: package.sh BUILD_DIR SOURCE_DIR

set -euo pipefail
build=$1
source=$2
here=$(dirname "$0")
# shellcheck source=tests/e2e/install-lib.sh
source "$here/install-lib.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zir-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ "$(basename "$deb")" == "zir-eruvu_${ZIR_RELEASE_VERSION}_$arch.deb" ]] ||
    fail "the package is named $(basename "$deb")"

field()
{
    dpkg-deb --field "$deb" "$1"
}
for pair in "Package=zir-eruvu" "Version=$ZIR_RELEASE_VERSION" "Architecture=$arch" "Section=utils" \
    "Priority=optional" "Maintainer=ZIR team <zir@example.org>" \
    "Homepage=https://www.example.org/"; do
    actual=$(field "${pair%%=*}")
    [[ "$actual" == "${pair#*=}" ]] || fail "${pair%%=*} is \"$actual\", expected \"${pair#*=}\""
done
description=$(field Description)
[[ "$(head -n1 <<<"$description")" == "boot menu designer for a handheld console" ]] ||
    fail "the description's summary is \"$(head -n1 <<<"$description")\""
# The extended description: each line indented by one space, "." for an empty one, and the
# summary not repeated in it.
extended=$(tail -n +2 <<<"$description")
[[ -n "$extended" ]] || fail "the package has no extended description"
! grep -vqE '^ ([^ ].*|\.)$' <<<"$extended" ||
    fail "the extended description has badly formed lines: $(cat -A <<<"$extended")"
! grep -q 'boot menu designer' <<<"$extended" || fail "the extended description repeats the summary"
grep -q 'rbmtool' <<<"$description" || fail "the long description does not name rbmtool"
grep -q 'MIT' <<<"$description" || fail "the description does not name the licence"

# The dependencies come from the binaries' libraries (dpkg-shlibdeps), plus the window's font and
# libblkid, which the programs open only when they look at a card's device.
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 fonts-liberation2 libblkid1; do
    grep -qxF "$package" <<<"$names" || fail "Depends does not name $package: $depends"
done
# Qt's own translations, so that its dialogs speak the window's language.
[[ "$(field Recommends)" == "qt6-translations-l10n" ]] ||
    fail "Recommends is \"$(field Recommends)\", not qt6-translations-l10n"

# The file list as dpkg-deb reads it: the same files as an installation, all under /usr.
listed=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort)
[[ "$listed" == "$(installed_files | sort)" ]] ||
    fail "the package's files differ from an installation's:
$(diff <(installed_files | sort) <(echo "$listed"))"

dpkg-deb --extract "$deb" "$work/root"
check_installed_tree "$work/root" "$source/assets" "$source"
# The packaged programs are stripped copies of the built ones: the same version answers.
version=$(LD_LIBRARY_PATH=$work/root/usr/lib "$work/root/usr/bin/rbmtool" --version 2>&1) ||
    fail "the packaged rbmtool --version failed: $version"
[[ "$version" == "$("$build/rbmtool" --version)" && "$version" == "rbmtool "* ]] ||
    fail "the packaged rbmtool says \"$version\", the built one \"$("$build/rbmtool" --version)\""
[[ "$(file -b "$work/root/usr/bin/zir-eruvu")" == *", stripped"* ]] ||
    fail "the packaged program is not stripped"
echo "PASS: $(basename "$deb"): control fields, files and the unpacked installation"
