#!/usr/bin/env bash
# Takes a screenshot of each of the five windows of a built Velarin, the
# way a user opens them, on a private Xvfb: main, sponsor, test, About,
# results. For looking at the windows and for comparing two builds pixel
# by pixel (compare -metric AE).
# Usage: screenshots.sh EXECUTABLE OUT_DIR [SCALE]   (SCALE 1 or 2)
set -euo pipefail
exe=$(realpath "$1")
out=$2
scale=${3:-1}
mkdir -p "$out"
out=$(realpath "$out")

work=$(mktemp -d)
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$exe" "$work/Velarin"

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$((1024 * scale))x$((768 * scale))x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
read -r number <"$work/display"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
unset WAYLAND_DISPLAY

"$work/Velarin" &
app=$!

# Waits for the window titled $1 and prints its client area's top-left.
origin() {
    local id
    id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
    sleep 0.7  # let it paint
    xdotool getwindowgeometry --shell "$id" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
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
