#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Sets up, builds and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -x build/varek-sizer ]; then
  exec build/varek-sizer "$@"
fi
exec build/varek-sizer-cli --help
