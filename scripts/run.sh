#!/usr/bin/env bash
# Installs what building and running Velarin needs, builds the program
# alone, and starts it on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh program
scripts/build.sh program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
Velarin is built (build/Velarin), but there is no display to show it on:
neither DISPLAY nor WAYLAND_DISPLAY is set. Run it from a desktop session,
or under a virtual X server:
    xvfb-run -a -s '-screen 0 1024x768x24' build/Velarin
MSG
    exit 1
fi
exec build/Velarin
