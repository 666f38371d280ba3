#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest. In CI the core tests also run
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir build --output-on-failure -j2 --timeout 300

if [ "${CI:-}" = "true" ] || [ "${VAREK_SANITIZE:-}" = "1" ]; then
  BUILD_DIR=build-asan bash scripts/setup.sh -DVAREK_SANITIZE=ON -DVAREK_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j2 -L core --timeout 300
fi
