#!/usr/bin/env bash
# Builds the record file fuzzer with clang in a build folder of its own and
# runs it for a bounded number of inputs from a fixed seed, so the test
# suite gets the same, repeatable run every time.
# Usage: run-fuzzer.sh SOURCE_DIR BUILD_DIR [RUNS] [extra libFuzzer options]
set -euo pipefail
source_dir=$1
build_dir=$2
runs=${3:-15000}
shift $(( $# < 3 ? $# : 3 ))

cmake -S "$source_dir" -B "$build_dir" \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELARIN_BUILD_GUI=OFF -DVELARIN_BUILD_TESTS=OFF \
    -DVELARIN_BUILD_BENCHMARKS=OFF -DVELARIN_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build_dir" --target record_file_fuzzer --parallel 2

exec "$build_dir/fuzz/record_file_fuzzer" -runs="$runs" -seed=1 -max_len=4096 -dict="$source_dir/fuzz/record_file.dict" \
    -artifact_prefix="$build_dir/" -print_final_stats=1 "$@"
