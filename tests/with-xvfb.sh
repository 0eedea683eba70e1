#!/usr/bin/env bash
# Runs one command on a private Xvfb server of its own, so window tests can
# run side by side without seeing each other's windows.
# Usage: with-xvfb.sh [-s WxHxD] command args...
set -euo pipefail
screen=1024x768x24
if [ "${1:-}" = "-s" ]; then screen=$2; shift 2; fi

fifo_dir=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/xvfb.log" &
xvfb_pid=$!
read -r number <"$fifo_dir/display" || { cat "$fifo_dir/xvfb.log" >&2; exit 1; }

export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
