#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Builds the Debian source package and the binary packages (the program and its debugging
# symbols) from this source tree, and checks them with lintian.
#
#   bash scripts/package.sh [OUT]       (default OUT: build-deb)
#
# OUT receives the upstream tarball (the tree without debian/ and build folders), the unpacked
# source it is built in, the source package (.dsc, .debian.tar.xz), the .deb files, and the
# .buildinfo and .changes files. The build is a full one, run at low priority.
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-build-deb}")
name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}

rm -rf "$out"
mkdir -p "$out"
tar --create --xz --file "$out/${name}_$upstream.orig.tar.xz" --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$(dpkg-parsechangelog -S Timestamp)" --exclude-vcs --exclude=./debian --exclude='./build*' \
    --exclude='./obj-*' --exclude=./out --exclude=.cache --exclude=__pycache__ \
    --transform="s|^\\.|$name-$upstream|" .
tar --extract --file "$out/${name}_$upstream.orig.tar.xz" --directory "$out"
cp -a debian "$out/$name-$upstream/"

(cd "$out/$name-$upstream" && nice dpkg-buildpackage -us -uc)
lintian --pedantic --display-info --fail-on error,warning "$out/${name}_${version}_$(dpkg --print-architecture).changes"

# The programs name no folder of the source or the build, and work from the package alone with
# the build gone: the README's example, and a PDF made by the desktop program with its plugin.
source_tree=$(pwd)
rm -rf "$out/$name-$upstream"
root=$out/root
dpkg-deb -x "$out/${name}_${version}_$(dpkg --print-architecture).deb" "$root"
for elf in "$root"/usr/bin/* "$root"/usr/lib/*/"$name"/*.so; do
    if strings -a "$elf" | grep -F "$source_tree"; then
        echo "$elf names a folder of the source or the build" >&2
        exit 1
    fi
done
bash tests/install/readme_example.sh README.md "$root/usr/bin/varek-sizer-cli"
arguments=$(bash tests/install/readme_example.sh --arguments README.md)
eval "\"$root/usr/bin/varek-sizer-cli\" $arguments --pdf \"$out/example.pdf\"" >/dev/null
[[ $(head -c 5 "$out/example.pdf") == %PDF- ]]
rm -rf "$root" "$out/example.pdf"
echo "$out: no error or warning from lintian; the programs name no build folder and run from the package alone"
