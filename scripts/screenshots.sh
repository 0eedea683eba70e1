#!/usr/bin/env bash
# Takes a screenshot of each of the five windows of a built Velarin, the
# way a user opens them, on a private Xvfb: main, sponsor, test, About,
# results. For looking at the windows and for comparing two builds pixel
# by pixel (compare -metric AE).
# Usage: screenshots.sh [--wm NAME] EXECUTABLE OUT_DIR [SCALE]   (SCALE 1 or 2; NAME as autotests/with-xvfb.sh)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
wm=()
if [ "${1:-}" = "--wm" ]; then wm=(--wm "$2"); shift 2; fi
exe=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
scale=${3:-1}

if [ -z "${VELARIN_SHOTS_INSIDE:-}" ]; then
    export VELARIN_SHOTS_INSIDE=1 QT_SCALE_FACTOR=$scale
    exec "$here/../autotests/with-xvfb.sh" -s "$((1024 * scale))x$((768 * scale))x24" "${wm[@]}" "$0" "$exe" "$out" "$scale"
fi

work=$(mktemp -d)
trap 'kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$exe" "$work/Velarin"
"$work/Velarin" 2>/dev/null &
app=$!

# Waits for the window titled $1 and prints its client area's top-left.
origin() {
    local id
    id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
    sleep 0.7  # let it paint, and a window manager place it
    xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}
# Clicks the design point ($2, $3) of the window whose origin is $1.
click() {
    read -r x y <<<"$1"
    xdotool mousemove "$((x + $2 * scale))" "$((y + $3 * scale))" click 1
}
shot() {
    xdotool mousemove 0 0
    sleep 0.3
    import -window root "$out/$1.png"
}

main=$(origin Velarin)
shot 1-main
click "$main" 132 264            # information disc
sponsor=$(origin VelarinInfo)
shot 2-sponsor
click "$sponsor" 268 312         # leave
click "$main" 364 264            # start disc
test=$(origin TestWin)
shot 3-test
click "$test" 348 404            # About
about=$(origin "О программе")
shot 4-about
click "$about" 149 220           # OK
sleep 0.5
click "$test" 192 404            # results
origin LoveRes >/dev/null
shot 5-results
echo "screenshots in $out"
