#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine and builds the project.
# Idempotent: does nothing slow when everything is in place.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-charts-dev qt6-webengine-dev libgl-dev libfontconfig-dev
          libbenchmark-dev fonts-noto-cjk fonts-dejavu xvfb xauth imagemagick xdotool python3 clang-format
          desktop-file-utils appstream help2man bash-completion dpkg-dev man-db shared-mime-info
          qt6-l10n-tools qt6-translations-l10n qt6-svg-dev poppler-utils)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
EXTRA=()
[ "${CI:-}" = "true" ] && EXTRA+=(-DVAREK_WERROR=ON)
# Options given here or by CI reach an existing build too, not only the first configure.
if [ ! -f "$BUILD_DIR/build.ninja" ] || [ ${#EXTRA[@]} -gt 0 ] || [ $# -gt 0 ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" "$@"
fi
cmake --build "$BUILD_DIR" -j"$(nproc)"
