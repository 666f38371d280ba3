#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest, the format check among them. In CI
# every build treats warnings as errors, and the core tests also run under
# AddressSanitizer and UndefinedBehaviorSanitizer (the "asan" preset).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir build --output-on-failure -j2 --timeout 300

if [ "${CI:-}" = "true" ] || [ "${VAREK_SANITIZE:-}" = "1" ]; then
  werror=()
  [ "${CI:-}" = "true" ] && werror=(-DVAREK_WERROR=ON)
  cmake --preset asan "${werror[@]}"
  cmake --build --preset asan -j"$(nproc)"
  ctest --preset asan -j2 --timeout 300
fi
