# bash completion for rbmtool: its commands, each command's options and their values, menu files
# (*.rbm) or JSON descriptions (*.json), in any case, where a command takes them, with folders to
# get there, the slot numbers and kind words of the editing commands, and the game files that add
# copies.

# Files with the extension in any case, as FAT cards name them in capitals (MENU.RBM), with the
# folders to get there.
_rbmtool_files()
{
    local cur=$1 extension=$2 file
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -d -- "$cur")
    while IFS= read -r file; do
        [[ ${file,,} == *."$extension" && ! -d $file ]] && COMPREPLY+=("$file")
    done < <(compgen -f -- "$cur")
}

# The files that a slot boots, in any case: FXE programs, BIN images and menu files.
_rbmtool_games()
{
    local cur=$1 file
    compopt -o filenames 2>/dev/null
    COMPREPLY=()
    while IFS= read -r file; do
        case ${file,,} in
            *.fxe | *.bin | *.rbm) COMPREPLY+=("$file") ;;
        esac
    done < <(compgen -f -- "$cur")
    mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -d -- "$cur")
}

_rbmtool_words()
{
    mapfile -t COMPREPLY < <(compgen -W "$1" -- "$2")
}

_rbmtool()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="show build check new set clear swap copy add options"
    local slots="1 2 3 4 5 6 7 8 9"
    local kinds="nothing fxe bin menu euroFw pacrom yafl explorer"
    local command="" word i operand=0 options_end=""
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -z $options_end && $word == -- ]]; then
            options_end=yes
        elif [[ -z $options_end && $word == -* ]]; then
            # An option with a value takes the next word with it.
            case $word in
                -o | --output | --card | --to | --smc | --fxe-icons | --boot-gif) ((i++)) ;;
            esac
        elif [[ -z $command ]]; then
            command=$word
        else
            ((operand++))
        fi
    done

    case $prev in
        -o | --output)
            _rbmtool_files "$cur" rbm
            return
            ;;
        --card)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return
            ;;
        --smc | --fxe-icons | --boot-gif)
            _rbmtool_words "on off" "$cur"
            return
            ;;
        --to)
            # A folder of the card, as the menu names it: nothing local to offer.
            return
            ;;
    esac
    if [[ -z $options_end && $cur == -* ]]; then
        local options
        case $command in
            show) options="--json --card --help" ;;
            build) options="--output -o --help" ;;
            check) options="--card --json --help" ;;
            new) options="--output -o --help" ;;
            set) options="--strict --help" ;;
            clear | swap | copy) options="--help" ;;
            add) options="--card --to --replace --keep-both --help" ;;
            options) options="--smc --fxe-icons --boot-gif --help" ;;
            *) options="--help --version" ;;
        esac
        _rbmtool_words "$options" "$cur"
        return
    fi
    case $command in
        "") _rbmtool_words "$commands" "$cur" ;;
        build) _rbmtool_files "$cur" json ;;
        new) ;;
        set)
            case $operand in
                0) _rbmtool_files "$cur" rbm ;;
                1) _rbmtool_words "$slots" "$cur" ;;
                2) _rbmtool_words "$kinds" "$cur" ;;
            esac
            ;;
        clear | swap | copy)
            if ((operand == 0)); then
                _rbmtool_files "$cur" rbm
            elif [[ $command != clear ]] || ((operand == 1)); then
                ((operand <= 2)) && _rbmtool_words "$slots" "$cur"
            fi
            ;;
        add)
            case $operand in
                0) _rbmtool_files "$cur" rbm ;;
                1) _rbmtool_words "$slots" "$cur" ;;
                2) _rbmtool_games "$cur" ;;
            esac
            ;;
        options) ((operand == 0)) && _rbmtool_files "$cur" rbm ;;
        *) _rbmtool_files "$cur" rbm ;;
    esac
}

complete -F _rbmtool rbmtool
