#!/usr/bin/env bash
# Builds the program and the suite with AddressSanitizer (with its leak
# checker) and UndefinedBehaviorSanitizer into ./build-asan, and runs every
# test there but the end-to-end journeys and the fuzzers: the journeys,
# most of the suite's time, run the code the window tests run in-process,
# and the fuzzers build sanitized copies of their own. The first fault a
# test runs into stops it with the report, and the test fails.
# Arguments go to CMake's configure step (-DVELARIN_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Everything the suite has tests for, the benchmarks' tools included;
# optimised less and with line tables alone for debug information, which
# takes about 30 % less compiling and still reports each fault with its
# file and line.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DVELARIN_SANITIZE=ON -DVELARIN_BUILD_TESTS=ON -DVELARIN_BUILD_BENCHMARKS=ON "$@" >/dev/null
cmake --build build-asan --parallel "$(nproc)"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/leak-suppressions.txt:print_suppressions=0
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -LE 'e2e|fuzz'
