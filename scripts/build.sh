#!/usr/bin/env bash
# Configures and builds Velarin into ./build:
#   build.sh program   the program alone (build/Velarin)
#   build.sh           everything: the program, the test suite, the
#                      benchmarks and the gallery
# Further arguments go to CMake's configure step (-DVELARIN_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = program ]; then
    shift
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELARIN_BUILD_TESTS=OFF -DVELARIN_BUILD_BENCHMARKS=OFF "$@" >/dev/null
    cmake --build build --target Velarin --parallel "$(nproc)"
else
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELARIN_BUILD_TESTS=ON -DVELARIN_BUILD_BENCHMARKS=ON "$@" >/dev/null
    cmake --build build --parallel "$(nproc)"
fi
