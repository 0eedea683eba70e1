#!/usr/bin/env bash
# Runs one command on a private Xvfb server of its own, so window tests can
# run side by side without seeing each other's windows; with --wm openbox,
# under a real window manager that frames and places windows as a user's
# desktop does.
# Usage: with-xvfb.sh [-s WxHxD] [--wm openbox] command args...
set -euo pipefail
screen=1024x768x24
wm=
while true; do
    case "${1:-}" in
    -s) screen=$2; shift 2 ;;
    --wm) wm=$2; shift 2 ;;
    *) break ;;
    esac
done

fifo_dir=$(mktemp -d)
wm_pid=
cleanup() {
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$fifo_dir"
}
trap cleanup EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/xvfb.log" &
xvfb_pid=$!
read -r number <"$fifo_dir/display" || { cat "$fifo_dir/xvfb.log" >&2; exit 1; }

export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

if [ -n "$wm" ]; then
    [ "$wm" = openbox ] || { echo "with-xvfb.sh: unknown window manager $wm" >&2; exit 1; }
    openbox --sm-disable >"$fifo_dir/wm.log" 2>&1 &
    wm_pid=$!
    # Ready once it has announced itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$wm_pid" 2>/dev/null || { cat "$fifo_dir/wm.log" >&2; exit 1; }
        sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }
fi
"$@"
