#!/usr/bin/env bash
# Started where no display can be reached, the program says in one line on
# standard error what is missing for the platform asked for, names the way
# out, and ends with status 1: no abort, no core dump, no pages about
# platform plugins. Qt's own command-line options do not reach it.
# Usage: no_display_test.sh EXECUTABLE
set -euo pipefail
source "$(dirname "$0")/checks.sh"
make_scratch
program=$1

# check NAME EXPECTED_WORDS [VARIABLE=VALUE | -u VARIABLE]... [-- ARGUMENTS...]
check() {
    local name=$1 words=$2 status=0
    shift 2
    local settings=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1"); shift; done
    [ $# -eq 0 ] || shift
    # Bounded, for a program that would otherwise run on without a window.
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" \
        timeout 60 "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$name: status $status, not 1"
    [ ! -s "$scratch/out" ] || fail "$name: wrote to standard output"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$name: not one line on standard error:"$'\n'"$(cat "$scratch/err")"
    grep -qF "$words" "$scratch/err" || fail "$name: the line does not say \"$words\": $(cat "$scratch/err")"
    grep -qF "xvfb-run" "$scratch/err" || fail "$name: the line does not name xvfb-run"
}

check "DISPLAY unset" "(DISPLAY is not set)" -u DISPLAY
# No X server listens on a display this high.
check "no X server" "cannot connect to the X server at DISPLAY=:4711" DISPLAY=:4711
# Asked for Wayland, the line is about Wayland, not X.
check "Wayland without a compositor" "(WAYLAND_DISPLAY is not set)" -u DISPLAY QT_QPA_PLATFORM=wayland
! sed 's/WAYLAND_DISPLAY//g' "$scratch/err" | grep -qE 'DISPLAY|X server at' \
    || fail "the Wayland line speaks of X: $(cat "$scratch/err")"
check "no such platform" 'the Qt platform plugin "nosuchplatform" is not installed' QT_QPA_PLATFORM=nosuchplatform
# Were -platform read, the program would run on offscreen.
check "Qt's -platform option" "(DISPLAY is not set)" -u DISPLAY -- -platform offscreen
echo "ok"
