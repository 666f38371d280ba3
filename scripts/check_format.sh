#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it with the
# tree's .clang-format. Run `clang-format -i FILE` on the files it names.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
