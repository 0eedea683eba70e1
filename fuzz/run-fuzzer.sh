#!/usr/bin/env bash
# Builds one fuzzer with clang in a build folder of its own and runs it for
# a bounded number of inputs from a fixed seed, so the test suite gets the
# same, repeatable run every time.
# Usage: run-fuzzer.sh NAME SOURCE_DIR BUILD_DIR [RUNS] [extra libFuzzer options and folders]
#   NAME is record_file_fuzzer or font_file_fuzzer. libFuzzer adds what it
#   finds to the first corpus folder: the font fuzzer's scratch folder, or
#   for the record fuzzer the first folder given.
set -euo pipefail
name=$1
source_dir=$2
build_dir=$3
runs=${4:-}
shift $(( $# < 4 ? $# : 4 ))
case $name in
record_file_fuzzer | font_file_fuzzer) ;;
*)
    echo "run-fuzzer.sh: no fuzzer named $name" >&2
    exit 2
    ;;
esac

cmake -S "$source_dir" -B "$build_dir" \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELARIN_BUILD_GUI=OFF -DVELARIN_BUILD_TESTS=OFF \
    -DVELARIN_BUILD_BENCHMARKS=OFF -DVELARIN_BUILD_FUZZERS=ON >/dev/null

case $name in
record_file_fuzzer)
    cmake --build "$build_dir" --target record_file_fuzzer --parallel 2
    options=(-runs="${runs:-15000}" -max_len=4096 -dict="$source_dir/fuzz/record_file.dict")
    corpus=()
    ;;
font_file_fuzzer)
    cmake --build "$build_dir" --target font_file_fuzzer font_seeds --parallel 2
    # A fresh corpus every run keeps the run repeatable: the hand-made
    # faces, a small copy of the desktop's bitmap face where it is
    # installed (a system file, never committed), and the inputs that once
    # failed. A whole face costs the sanitized reader a quarter of a second
    # an input; for a long run on whole faces, give RUNS -1 with
    # -max_total_time=SECONDS -max_len=160000 and a folder holding them.
    scratch=$build_dir/font-corpus
    rm -rf "$scratch"
    mkdir -p "$scratch"
    real=/usr/share/wine/fonts/ms_sans_serif.ttf
    "$build_dir/fuzz/font_seeds" "$scratch" $([ -f "$real" ] && echo "$real")
    options=(-runs="${runs:-10000}" -max_len=32768 -dict="$source_dir/fuzz/font_file.dict")
    corpus=("$scratch")
    if [ -d "$source_dir/fuzz/font_regressions" ]; then corpus+=("$source_dir/fuzz/font_regressions"); fi
    ;;
esac

exec "$build_dir/fuzz/$name" "${options[@]}" -seed=1 -artifact_prefix="$build_dir/" -print_final_stats=1 \
    "${corpus[@]}" "$@"
