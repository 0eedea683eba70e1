#!/usr/bin/env bash
# The start-up comparison's rounds, on the X server in DISPLAY: in each
# round the clock runs every program once, in an order turned by one each
# round so that none always follows the same one. Prints a line per run:
# the round, the program's place in the list, and the clock's four figures.
# Usage: rounds.sh ROUNDS CLOCK PROGRAM...
set -euo pipefail
rounds=$1 clock=$2
shift 2
programs=("$@")
count=${#programs[@]}

# An X server resets when its last client leaves, and a client connecting
# just then may be turned away (seen here on a loaded machine). One client
# that stays keeps it up between the runs, as a desktop's server stays up
# between programs.
xprop -root -spy >/dev/null &
keeper=$!
trap 'kill "$keeper" 2>/dev/null || true' EXIT
for ((round = 0; round < rounds; ++round)); do
    for ((turn = 0; turn < count; ++turn)); do
        i=$(((round + turn) % count))
        figures=$("$clock" "${programs[i]}")
        echo "$round $i $figures"
    done
done
