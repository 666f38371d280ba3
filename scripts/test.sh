#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Sets up, builds and runs every test through ctest, the format check among them. In CI
# every build treats warnings as errors, and the core tests also run under
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir build --output-on-failure -j2 --timeout 300

if [ "${CI:-}" = "true" ] || [ "${VAREK_SANITIZE:-}" = "1" ]; then
  werror=()
  [ "${CI:-}" = "true" ] && werror=(-DVAREK_WERROR=ON)
  # The core and command line only, in a debug build with both sanitizers.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAREK_SANITIZE=ON -DVAREK_CORE_ONLY=ON \
    "${werror[@]}"
  cmake --build build-asan -j"$(nproc)"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan -L core --output-on-failure -j2 --timeout 300
fi
