#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Fails when a tracked C++ file differs from what clang-format makes of it with the
# tree's .clang-format. Run `clang-format -i FILE` on the files it names. Other major
# versions of clang-format lay out some constructs differently, so the check asks for the
# one the tree is formatted with (Debian 12's).
set -euo pipefail
cd "$(dirname "$0")/.."
required=14
version=$(clang-format --version | grep -oE '[0-9]+\.[0-9]+\.[0-9]+' | head -1)
if [[ ${version%%.*} != "$required" ]]; then
    echo "clang-format $version found; the tree is formatted with clang-format $required" >&2
    exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
