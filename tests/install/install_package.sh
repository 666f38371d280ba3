#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields, its dependencies and its
# contents as dpkg sees them.
set -euo pipefail
: "${VAREK_BUILD_DIR:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

(cd "$work" && cpack -G DEB --config "$VAREK_BUILD_DIR/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log") || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(find "$work/package" -maxdepth 1 -name '*.deb')
[[ $(basename "$deb") == "varek-sizer_4.1.2_$(dpkg --print-architecture).deb" ]] || fail "package file $deb"

dpkg-deb -I "$deb" | tee "$work/info.txt"
field()
{
    dpkg-deb -f "$deb" "$1"
}
[[ $(field Package) == varek-sizer ]] || fail "Package: $(field Package)"
[[ $(field Version) == 4.1.2 ]] || fail "Version: $(field Version)"
[[ $(field Maintainer) == "Varek <info@varek.example>" ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Section) == science ]] || fail "Section: $(field Section)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
# From the binaries (dpkg-shlibdeps), and what the program loads without linking it.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6charts6 libqt6dbus6 libqt6xml6 libfontconfig1 \
    libqt6webenginewidgets6 fonts-noto-cjk fonts-dejavu qt6-qpa-plugins; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package"
done

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents.txt"
id=example.varek.Sizer
for file in /usr/bin/varek-sizer /usr/bin/varek-sizer-cli "/usr/share/applications/$id.desktop" \
    "/usr/share/metainfo/$id.metainfo.xml" /usr/share/mime/packages/varek-sizer.xml \
    "/usr/share/icons/hicolor/48x48/apps/$id.png" "/usr/share/icons/hicolor/256x256/apps/$id.png" \
    /usr/share/man/man1/varek-sizer.1.gz /usr/share/man/man1/varek-sizer-cli.1.gz \
    /usr/share/bash-completion/completions/varek-sizer-cli; do
    grep -qxF "$file" "$work/contents.txt" || fail "the package lacks $file"
done
grep -qE '^/usr/lib/.*varek-sizer/libvarek_reportview\.so$' "$work/contents.txt" ||
    fail "the package lacks the report view's plugin"
! grep -vE '^/(usr/?)?$|^/usr/' "$work/contents.txt" || fail "files outside /usr"
! grep -E '/tst_|/bench_|/probe_' "$work/contents.txt" || fail "tests or benchmarks in the package"
# Stripped: the package carries the programs, not their debugging information.
dpkg-deb -x "$deb" "$work/root"
[[ $(readelf -S "$work/root/usr/bin/varek-sizer") != *.debug_info* ]] || fail "varek-sizer carries debugging information"

((failures == 0)) || exit 1
echo "package: $(basename "$deb"), $(($(stat -c %s "$deb") / 1024)) KiB, $(grep -c '[^/]$' "$work/contents.txt") files"
