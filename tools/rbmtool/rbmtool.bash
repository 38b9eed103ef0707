# bash completion for rbmtool: its commands, each command's options, and menu files (*.rbm) or
# JSON descriptions (*.json) where a command takes them, with folders to get there.

_rbmtool_files()
{
    local cur=$1 extension=$2
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(
        compgen -d -- "$cur"
        compgen -f -X "!*.$extension" -- "$cur"
    )
}

_rbmtool()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command="" word i
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            show | build | check)
                command=$word
                break
                ;;
        esac
    done

    if [[ $command == build && ($prev == -o || $prev == --output) ]]; then
        _rbmtool_files "$cur" rbm
        return
    fi
    if [[ $cur == -* ]]; then
        local options
        case $command in
            show) options="--json --help" ;;
            build) options="--output -o --help" ;;
            check) options="--help" ;;
            *) options="--help --version" ;;
        esac
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    case $command in
        "") mapfile -t COMPREPLY < <(compgen -W "show build check" -- "$cur") ;;
        build) _rbmtool_files "$cur" json ;;
        *) _rbmtool_files "$cur" rbm ;;
    esac
}

complete -F _rbmtool rbmtool
