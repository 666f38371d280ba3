#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Installs what is missing on a Debian 12 machine and builds the project.
# Idempotent: does nothing slow when everything is in place.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-charts-dev qt6-webengine-dev libgl-dev libfontconfig-dev
          libbenchmark-dev fonts-noto-cjk fonts-dejavu xvfb xauth imagemagick xdotool python3 clang-format
          desktop-file-utils appstream appstream-util help2man bash-completion dpkg-dev man-db shared-mime-info
          qt6-l10n-tools qt6-translations-l10n qt6-svg-dev poppler-utils debhelper devscripts lintian)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

# Runs a package manager as root, waiting while another one (an unattended upgrade, a second
# set-up) holds its lock: apt-get waits for dpkg's lock itself, and what still finds a lock
# taken (the package lists', dpkg run alone) is tried again.
LOCK_WAIT_SECONDS=${LOCK_WAIT_SECONDS:-900}
APT_GET=(apt-get -o DPkg::Lock::Timeout="$LOCK_WAIT_SECONDS")
waiting_for_lock()
{
    local log status waited=0
    log=$(mktemp)
    while :; do
        set +e
        $SUDO env DEBIAN_FRONTEND=noninteractive "$@" 2>&1 | tee "$log"
        status=${PIPESTATUS[0]}
        set -e
        if ((status == 0)) || ((waited >= LOCK_WAIT_SECONDS)) ||
            ! grep -qiE 'could not get lock|lock was locked|database is locked' "$log"; then
            rm -f "$log"
            return "$status"
        fi
        echo "Waiting for another package manager to finish ..."
        sleep 5
        waited=$((waited + 5))
    done
}

# A package left unpacked or half-configured (an installation cut short) is there: it is
# configured, not fetched again.
if dpkg-query -W -f='${db:Status-Status}\n' | grep -qxE 'unpacked|half-configured|triggers-awaited|triggers-pending'; then
    echo "Configuring the packages an earlier installation left unfinished"
    waiting_for_lock dpkg --configure -a
fi

missing=()
for p in "${PACKAGES[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  waiting_for_lock "${APT_GET[@]}" update
  waiting_for_lock "${APT_GET[@]}" install -y --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
EXTRA=()
[ "${CI:-}" = "true" ] && EXTRA+=(-DVAREK_WERROR=ON)
# Options given here or by CI reach an existing build too, not only the first configure.
if [ ! -f "$BUILD_DIR/build.ninja" ] || [ ${#EXTRA[@]} -gt 0 ] || [ $# -gt 0 ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" "$@"
fi
cmake --build "$BUILD_DIR" -j"$(nproc)"
