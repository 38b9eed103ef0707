#!/usr/bin/env bash
# Start-up without a desktop: the program cannot open its window, says so in one line on
# standard error and ends with exit code 1, not with the toolkit's abort; it writes nothing.
# Two cases: no display named at all, and a display named that no server answers.
# What the command line alone decides needs no display: help and version (exit code 0) and
# usage errors (exit code 2, with the usage line).
# Usage: nodisplay.sh PROGRAM SHOT_DIR

source "$(dirname "$0")/e2e-lib.sh"
e2e_init "$@"

# A display number with neither a socket nor a lock file: no server can answer there.
free_display()
{
    local n
    for ((n = 7400; n < 7600; n++)); do
        if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
            echo ":$n"
            return
        fi
    done
    fail "no free display number"
}

# check_case NAME DISPLAY_OR_EMPTY
check_case()
{
    local name=$1 display=$2 code=0
    local -a display_env=(-u DISPLAY)
    [[ -n "$display" ]] && display_env=(DISPLAY="$display")
    e2e_log "case: $name"
    (
        cd "$APP_CWD"
        exec timeout -s KILL 20 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${display_env[@]}" \
            HOME="$APP_HOME" XDG_CONFIG_HOME="$APP_HOME/.config" \
            XDG_CACHE_HOME="$APP_HOME/.cache" XDG_RUNTIME_DIR="$APP_RUNTIME" \
            "$PROGRAM" >"$WORK/app.out" 2>"$WORK/app.err"
    ) || code=$?

    [[ "$code" != 137 ]] || fail "$name: the program did not end within 20s"
    [[ "$code" == 1 ]] || fail "$name: exit code $code, expected 1"
    local lines
    lines=$(grep -c '[^[:space:]]' "$WORK/app.err" || true)
    [[ "$lines" == 1 ]] || fail "$name: expected one line on standard error, got $lines"
    local line
    line=$(grep '[^[:space:]]' "$WORK/app.err")
    e2e_log "$name: exit code 1, standard error: $line"
    grep -qiE 'display|cannot open the window' <<<"$line" ||
        fail "$name: the line does not say that the window cannot be opened: $line"
    ! grep -qiE 'abort|core dump' <<<"$line" || fail "$name: the line reports an abort: $line"
    [[ ! -s "$WORK/app.out" ]] || fail "$name: the program wrote to standard output"
    [[ -z "$(e2e_written_files)" ]] || fail "$name: files were written: $(e2e_written_files)"
}

check_case "no display" ""
check_case "display without a server" "$(free_display)"

# check_line NAME CODE STDOUT_PATTERN STDERR_PATTERN ARGUMENT...: without any display; an empty
# pattern means that the stream must stay empty.
check_line()
{
    local name=$1 expected=$2 out_pattern=$3 err_pattern=$4 code=0
    shift 4
    e2e_log "command line: $name"
    (
        cd "$APP_CWD"
        exec timeout -s KILL 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            HOME="$APP_HOME" XDG_CONFIG_HOME="$APP_HOME/.config" \
            XDG_RUNTIME_DIR="$APP_RUNTIME" "$PROGRAM" "$@" >"$WORK/app.out" 2>"$WORK/app.err"
    ) || code=$?
    [[ "$code" == "$expected" ]] || fail "$name: exit code $code, expected $expected"
    for stream in out err; do
        local pattern=$out_pattern
        [[ $stream == err ]] && pattern=$err_pattern
        if [[ -z "$pattern" ]]; then
            [[ ! -s "$WORK/app.$stream" ]] || fail "$name: std$stream: $(cat "$WORK/app.$stream")"
        else
            grep -qE "$pattern" "$WORK/app.$stream" ||
                fail "$name: std$stream lacks /$pattern/: $(cat "$WORK/app.$stream")"
        fi
    done
    [[ -z "$(e2e_written_files)" ]] || fail "$name: files were written: $(e2e_written_files)"
}

check_line "--help" 0 '^Usage: zir-eruvu \[options\] \[MENU.rbm\]$' '' --help
check_line "--version" 0 '^zir-eruvu 1\.0\.0\.0$' '' --version
check_line "two files" 2 '' '^usage: zir-eruvu \[--card DIR\] \[MENU.rbm\]$' "$WORK/a.rbm" "$WORK/b.rbm"
check_line "unknown option" 2 '' "^zir-eruvu: Unknown option 'bogus'" --bogus
e2e_log "PASS"
