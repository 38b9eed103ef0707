# shellcheck shell=bash
# Shared by the installation and package tests: the checks of an installed tree under a root
# folder, whether `cmake --install` or a Debian package put it there. The build states the
# release's version and the desktop icons' sizes once and hands them over in the environment.

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

[[ "${ZIR_RELEASE_VERSION:-}" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    fail "ZIR_RELEASE_VERSION is \"${ZIR_RELEASE_VERSION:-}\", not the release's version"
read -r -a icon_sizes <<<"${ZIR_ICON_SIZES:-}"
[[ ${#icon_sizes[@]} -gt 0 ]] || fail "ZIR_ICON_SIZES names no icon size"

# Every file that an installation under /usr holds, relative to the root.
installed_files()
{
    local size
    printf '%s\n' usr/bin/zir-eruvu usr/bin/rbmtool \
        usr/share/applications/zir-eruvu.desktop \
        usr/share/metainfo/org.example.zir_eruvu.metainfo.xml \
        usr/share/mime/packages/zir-eruvu.xml \
        usr/share/man/man1/zir-eruvu.1 usr/share/man/man1/rbmtool.1 \
        usr/share/bash-completion/completions/rbmtool \
        usr/share/doc/zir-eruvu/LICENSE usr/share/doc/zir-eruvu/manual.md
    (cd "$source/docs" && find images -maxdepth 1 -name '*.png' -printf 'usr/share/doc/zir-eruvu/%p\n')
    for size in "${icon_sizes[@]}"; do
        echo "usr/share/icons/hicolor/${size}x$size/apps/zir-eruvu.png"
        echo "usr/share/icons/hicolor/${size}x$size/mimetypes/application-x-zir-eruvu-menu.png"
    done
}

# Width x height from a PNG file's IHDR chunk (big-endian numbers at bytes 16 and 20).
png_size()
{
    [[ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] || return 1
    od -An -j16 -N8 -tu1 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4 "x" \
        $5*16777216 + $6*65536 + $7*256 + $8}'
}

# The installed tree under $1 holds exactly the expected files, each of them sound.
check_installed_tree()
{
    local root=$1 assets=$2 source=$3
    local expected actual
    expected=$(installed_files | sort)
    actual=$(cd "$root" && find . -type f -printf '%P\n' | sort)
    [[ "$actual" == "$expected" ]] ||
        fail "the installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual"))"
    [[ -x "$root/usr/bin/zir-eruvu" && -x "$root/usr/bin/rbmtool" ]] ||
        fail "the programs are not executable"

    check_desktop_entry "$root/usr/share/applications/zir-eruvu.desktop"
    check_metainfo "$root/usr/share/metainfo/org.example.zir_eruvu.metainfo.xml"
    check_icons "$root/usr/share/icons/hicolor" "$assets/icons"
    check_manual_pages "$root/usr/share/man/man1"
    check_completion "$root/usr/share/bash-completion/completions/rbmtool"
    cmp -s "$root/usr/share/doc/zir-eruvu/LICENSE" "$source/LICENSE" ||
        fail "the installed licence is not the LICENSE file"
    grep -q '^MIT License$' "$root/usr/share/doc/zir-eruvu/LICENSE" || fail "the licence is not MIT"
    check_manual "$root/usr/share/doc/zir-eruvu" "$source/docs/manual.md"
}

# The manual that F1 opens is the sources' one, and every picture it shows is installed beside it.
check_manual()
{
    local folder=$1 manual=$2 picture
    cmp -s "$folder/manual.md" "$manual" || fail "the installed manual is not docs/manual.md"
    grep -q '^# ' "$folder/manual.md" || fail "the installed manual has no title"
    while read -r picture; do
        [[ -f "$folder/$picture" ]] || fail "the manual shows $picture, which is not installed"
    done < <(grep -o '](images/[^)]*)' "$folder/manual.md" | sed 's/^](//; s/)$//')
}

check_desktop_entry()
{
    local entry=$1 validation pair actual
    validation=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $validation"
    [[ -z "$validation" ]] || fail "desktop-file-validate complains: $validation"
    for pair in "Type=Application" "Name=ZIR eruvu" "GenericName=Boot Menu Designer" \
        "Exec=zir-eruvu %f" "Icon=zir-eruvu" "Terminal=false" "Categories=Utility;Qt;" \
        "Keywords=boot;menu;handheld;console;memory card;rbm;" \
        "MimeType=application/x-zir-eruvu-menu;"; do
        actual=$(awk -F= -v key="${pair%%=*}" '/^\[/ {group = $0}
            group == "[Desktop Entry]" && $1 == key {sub(/^[^=]*=/, ""); print; exit}' "$entry")
        [[ "$actual" == "${pair#*=}" ]] ||
            fail "${pair%%=*} is \"$actual\", expected \"${pair#*=}\""
    done
}

check_metainfo()
{
    local metainfo=$1 validation field
    validation=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
        fail "appstreamcli validate: $validation"
    # The fields that software centres show and that the release and licence depend on.
    for field in 'id=org.example.zir_eruvu' 'launchable=zir-eruvu.desktop' \
        'project_license=MIT' 'metadata_license=MIT' \
        "releases/release/@version=$ZIR_RELEASE_VERSION" \
        'content_rating/@type=oars-1.1' 'screenshots/screenshot/image/@width=651' \
        'provides/mediatype=application/x-zir-eruvu-menu'; do
        local path=${field%%=*} want=${field#*=} got
        got=$(xmllint --xpath "string(/component/$path)" "$metainfo" 2>/dev/null)
        [[ "$got" == "$want" ]] || fail "metainfo $path is \"$got\", expected \"$want\""
    done
    [[ -n "$(xmllint --xpath 'string(/component/description/p[1])' "$metainfo")" ]] ||
        fail "the metainfo has no description"
}

check_icons()
{
    local hicolor=$1 drawn=$2 size kind name file
    for size in "${icon_sizes[@]}"; do
        for kind in apps/zir-eruvu mimetypes/application-x-zir-eruvu-menu; do
            file=$hicolor/${size}x$size/$kind.png
            name=${kind#*/}-$size.png
            [[ "$(png_size "$file")" == "${size}x$size" ]] ||
                fail "$file is not a ${size}x$size PNG picture"
            cmp -s "$file" "$drawn/$name" || fail "$file is not the drawn $name"
        done
    done
}

# A manual page as text, without the overstrikes that make its bold.
rendered() { mandoc -T ascii "$1" | sed 's/.\x08//g'; }

# scdoc's roff starts some sections with a paragraph macro that mandoc calls redundant; that
# one remark aside, the pages must lint clean.
check_manual_pages()
{
    local folder=$1 page lint
    for page in zir-eruvu rbmtool; do
        lint=$(mandoc -T lint -W warning "$folder/$page.1" 2>&1 |
            grep -v 'WARNING: skipping paragraph macro: PP' || true)
        [[ -z "$lint" ]] || fail "mandoc finds faults in $page.1: $lint"
        grep -q "^\.TH \"$page\" \"1\"" "$folder/$page.1" || fail "$page.1 is not page $page(1)"
        grep -q "^NAME" <<<"$(rendered "$folder/$page.1")" || fail "mandoc cannot show $page.1"
    done
    # Every option that a program's --help lists is described on its page.
    # The page is rendered once: grep -q would stop reading early, and under pipefail the
    # renderer's broken pipe would count as a missing option.
    local program option text
    for program in zir-eruvu rbmtool; do
        text=$(rendered "$folder/$program.1")
        for option in $("$(dirname "$folder")/../../bin/$program" --help |
            grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '-[-a-z]+'); do
            grep -qF -- "$option" <<<"$text" ||
                fail "$program.1 does not describe $option, which $program --help lists"
        done
    done
}

# Completes the words of a command line as bash does on Tab, in folder $2.
complete_line()
{
    local completion=$1 folder=$2 line=$3
    (
        cd "$folder" || exit 1
        # shellcheck source=/dev/null
        source "$completion"
        read -ra COMP_WORDS <<<"$line"
        [[ "$line" == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMPREPLY=()
        _rbmtool
        ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd '|'
    )
}

check_completion()
{
    local completion=$1 folder case line want got
    bash -n "$completion" || fail "the completion file is not valid bash"
    folder=$(mktemp -d "${TMPDIR:-/tmp}/zir-complete.XXXXXX")
    mkdir "$folder/cards"
    touch "$folder/menu.rbm" "$folder/menu.json" "$folder/notes.txt" "$folder/old menu.rbm"
    # FAT cards name files in capitals; B sorts before the others in every locale.
    touch "$folder/BOOT.RBM" "$folder/BOOT.JSON" "$folder/BOOT.TXT"
    # line typed so far => the completions offered, separated by |
    local cases=(
        'rbmtool => add|build|check|clear|copy|new|options|set|show|swap'
        'rbmtool a=> add'
        'rbmtool add --=> --card|--help|--keep-both|--replace|--to'
        'rbmtool add menu.rbm 3 --card => cards'
        'rbmtool s=> set|show|swap'
        'rbmtool -=> --help|--version'
        'rbmtool show => BOOT.RBM|cards|menu.rbm|old menu.rbm'
        'rbmtool show --=> --card|--help|--json'
        'rbmtool show --card => cards'
        'rbmtool check m=> menu.rbm'
        'rbmtool check o=> old menu.rbm'
        'rbmtool check B=> BOOT.RBM'
        'rbmtool options B=> BOOT.RBM'
        'rbmtool build => BOOT.JSON|cards|menu.json'
        'rbmtool build -=> --help|--output|-o'
        'rbmtool build menu.json -o => BOOT.RBM|cards|menu.rbm|old menu.rbm'
        'rbmtool --json show n=> '
        'rbmtool set o=> old menu.rbm'
        'rbmtool set --=> --help|--strict'
        'rbmtool set menu.rbm 3 e=> euroFw|explorer'
        'rbmtool options menu.rbm --boot-gif => off|on'
        'rbmtool new -o m=> menu.rbm'
    )
    for case in "${cases[@]}"; do
        line=${case%%=> *}
        want=${case#*=> }
        got=$(complete_line "$completion" "$folder" "$line")
        [[ "$got" == "$want" ]] || {
            rm -rf "$folder"
            fail "completing \"$line\" offers \"$got\", expected \"$want\""
        }
    done
    rm -rf "$folder"
}
