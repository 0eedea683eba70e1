#!/usr/bin/env bash
# Installs, from Debian 12's packages, what the machine does not have yet:
#   install-deps.sh program   what building and running the program needs
#   install-deps.sh           that, and what the test suite, the fuzzers
#                             and the benchmarks need
set -euo pipefail

program=(
    g++ make cmake pkg-config libxcb1-dev
    qt6-base-dev qt6-base-dev-tools
    fonts-wine fonts-dejavu-core fonts-liberation xdg-utils qt6-translations-l10n
)
suite=(
    libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
    xvfb xauth xdotool x11-utils imagemagick
    libxcb-xtest0-dev
    openbox icewm fluxbox xfwm4 metacity mutter i3-wm dbus-daemon
    orca at-spi2-core speech-dispatcher
    desktop-file-utils appstream libglib2.0-bin
)

packages=("${program[@]}")
[ "${1:-all}" = program ] || packages+=("${suite[@]}")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
