#!/usr/bin/env bash
# Fails, naming each place, where a tracked C++ source differs from what
# the root .clang-format makes of it (the suite runs this as format_test).
# To mend: git ls-files '*.cpp' '*.h' | xargs clang-format -i
# Outside a git checkout there is no list of tracked sources: it skips
# (exit code 77).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
    echo "check-format.sh: no clang-format (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "check-format.sh: not a git checkout, so no tracked sources to check"
    exit 77
fi
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
