#!/usr/bin/env bash
# Velarin's start-up and the opening of its test window, beside two twins of
# those windows: the stock twin (Qt's stock widgets with contents like
# Velarin's, what a developer would write with them alone) and the bare twin
# (windows of the same sizes that draw nothing but one colour).
#
#   bench/startup/compare.sh [PATH/TO/Velarin [ROUNDS]]     (build/Velarin, 12)
#
# Builds the twins and the clock in the program's build folder, then runs
# the three side by side on a private Xvfb, in interleaved rounds, and
# prints for each figure the medians and the medians of the per-round
# ratios of Velarin to each twin. The first rounds warm the caches and are
# left out. Read the ratios, not the times: a shared machine moves the
# times by more than the differences between the programs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(readlink -f "${1:-$root/build/Velarin}")
rounds=${2:-12}
warmup=2
[ -x "$program" ] || { echo "compare.sh: no program at $program" >&2; exit 2; }
[ "$rounds" -gt "$warmup" ] || { echo "compare.sh: give more than $warmup rounds" >&2; exit 2; }

# The tools are targets of the program's own build, built with the
# benchmarks; a program from elsewhere is compared with tools built in
# this source tree's build folder.
build=$(dirname "$program")
[ -f "$build/CMakeCache.txt" ] || build=$root/build
echo "Building the twins and the clock in $build ..." >&2
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -DVELARIN_BUILD_BENCHMARKS=ON "$build" >/dev/null
else
    cmake -S "$root" -B "$build" >/dev/null
fi
tools=(velarin_paint_clock velarin_stock_twin velarin_bare_twin)
cmake --build "$build" --target "${tools[@]}" --parallel 4 >/dev/null || {
    echo "compare.sh: the twins and the clock need Qt 6 Widgets and libxcb-xtest0-dev" \
        "(scripts/install-deps.sh installs them)" >&2
    exit 1
}
bin=$build/bench/startup

raw=$(mktemp)
trap 'rm -f "$raw"' EXIT
echo "Running $rounds rounds ..." >&2
"$root/autotests/with-xvfb.sh" "$here/rounds.sh" "$rounds" "$bin/velarin_paint_clock" \
    "$program" "$bin/velarin_stock_twin" "$bin/velarin_bare_twin" >"$raw"

# Lines of the rounds: round, program (0 Velarin, 1 stock, 2 bare), then
# first paint ms, RSS KiB, opening ms, RSS KiB.
awk -v warmup="$warmup" '
function median(values, n,    i, j, v) {
    for (i = 2; i <= n; ++i) {
        v = values[i]
        for (j = i - 1; j >= 1 && values[j] > v; --j)
            values[j + 1] = values[j]
        values[j + 1] = v
    }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
$1 >= warmup { for (f = 1; f <= 4; ++f) figure[$1, $2, f] = $(f + 2); last = $1 }
END {
    split("first paint, ms|peak RSS after start, MiB|opening of the test window, ms|peak RSS after opening, MiB", names, "|")
    printf "%-32s%9s%9s%9s%9s%9s\n", "", "Velarin", "stock", "bare", "/stock", "/bare"
    for (f = 1; f <= 4; ++f) {
        scale = f % 2 ? 1 : 1 / 1024
        printf "%-32s", names[f]
        for (p = 0; p < 3; ++p) {
            n = 0
            for (r = warmup; r <= last; ++r)
                values[++n] = figure[r, p, f] * scale
            printf "%9.1f", median(values, n)
        }
        for (p = 1; p < 3; ++p) {
            n = 0
            for (r = warmup; r <= last; ++r)
                values[++n] = figure[r, 0, f] / figure[r, p, f]
            printf "%9.2f", median(values, n)
        }
        printf "\n"
    }
    counted = last - warmup + 1
    printf "(medians of %d round%s after %d warm-up rounds; the ratios are the medians of each round'"'"'s own)\n",
        counted, counted == 1 ? "" : "s", warmup
}' "$raw"
