#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever the build, the program and
# the test suite need and the machine does not have yet.
set -euo pipefail

packages=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-base-dev-tools
    libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth xdotool x11-utils imagemagick
    fonts-wine fonts-dejavu-core fonts-liberation xdg-utils qt6-translations-l10n
    desktop-file-utils appstream libglib2.0-bin
)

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
