#!/usr/bin/env bash
# Started where no display can be reached, the program says so in one line
# on standard error, names the way out, and ends with status 1: no abort,
# no core dump, no pages about platform plugins.
# Usage: no_display_test.sh EXECUTABLE
set -euo pipefail
source "$(dirname "$0")/checks.sh"
make_scratch
program=$1

# check NAME EXPECTED_WORDS env-arguments...
check() {
    local name=$1 words=$2 status=0
    shift 2
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$program" \
        >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$name: status $status, not 1"
    [ ! -s "$scratch/out" ] || fail "$name: wrote to standard output"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$name: not one line on standard error:"$'\n'"$(cat "$scratch/err")"
    grep -qF "$words" "$scratch/err" || fail "$name: the line does not say \"$words\": $(cat "$scratch/err")"
    grep -qF "xvfb-run" "$scratch/err" || fail "$name: the line does not name xvfb-run"
}

check "DISPLAY unset" "DISPLAY is not set" -u DISPLAY
# No X server listens on a display this high.
check "no X server" "cannot connect to the X server at DISPLAY=:4711" DISPLAY=:4711
echo "ok"
