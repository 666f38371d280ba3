#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Installs the build, stripped, into a staging folder, as a package build does, and checks what
# a desktop and a shell find there: the validators pass, the manual pages render, the icons have
# their sizes, and the installed programs run from the staging folder alone.
set -euo pipefail
: "${VAREK_BUILD_DIR:?}" "${VAREK_SOURCE_DIR:?}" "${VAREK_REPORTVIEW_FROM_BINDIR:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
export LC_ALL=C.UTF-8

failures=0
fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

DESTDIR=$stage cmake --install "$VAREK_BUILD_DIR" --prefix /usr --strip >"$work/install.log"
usr=$stage/usr
id=example.varek.sizer
for file in bin/varek-sizer bin/varek-sizer-cli "bin/$VAREK_REPORTVIEW_FROM_BINDIR/libvarek_reportview.so" \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/mime/packages/varek-sizer.xml \
    share/man/man1/varek-sizer.1.gz share/man/man1/varek-sizer-cli.1.gz \
    share/bash-completion/completions/varek-sizer-cli; do
    [[ -f $usr/$file ]] || fail "not installed: /usr/$file"
done

# The validators of the desktop and the software centres.
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
appstream-util validate-relax "$usr/share/metainfo/$id.metainfo.xml" || fail "appstream-util validate-relax"
# One reverse-DNS name for the desktop entry, the software centre's component and the icon.
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" &&
    grep -qx "  <id>$id</id>" "$usr/share/metainfo/$id.metainfo.xml" &&
    grep -qx "  <launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "the desktop entry, the metainfo and the icon do not share the name $id"
grep -qx '  <project_license>GPL-3.0-or-later</project_license>' "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not carry the licence"
grep -qx 'MimeType=application/x-varek-sizing;' "$usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not open sizing files"

# The MIME database knows sizing files by their name and by their content.
mkdir -p "$work/mime/packages"
cp "$usr/share/mime/packages/varek-sizer.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>/dev/null
grep -q ':application/x-varek-sizing:\*\.vsz' "$work/mime/globs2" || fail "no glob *.vsz in the MIME database"
grep -q 'varek-sizing' "$work/mime/magic" || fail "no content rule for sizing files in the MIME database"

# One icon per size of the hicolor theme, each as large as its folder says.
icons=0
for png in "$usr"/share/icons/hicolor/*/apps/$id.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
    [[ $size == "$folder" ]] || fail "$png is $size"
    icons=$((icons + 1))
done
((icons >= 8)) || fail "only $icons icon sizes installed"

# Both manual pages render without a complaint from groff (unhyphenated, to compare their words).
for page in varek-sizer varek-sizer-cli; do
    MANWIDTH=80 man --warnings --nh --nj -l "$usr/share/man/man1/$page.1.gz" >"$work/$page.txt" 2>"$work/$page.err" ||
        fail "man -l $page"
    [[ ! -s $work/$page.err ]] || fail "man -l $page warns: $(cat "$work/$page.err")"
    grep -q '^SYNOPSIS' "$work/$page.txt" && grep -q '^SEE ALSO' "$work/$page.txt" ||
        fail "$page(1) lacks its SYNOPSIS or SEE ALSO"
done
grep -q -- '--stroke MM' "$work/varek-sizer-cli.txt" || fail "varek-sizer-cli(1) does not carry the options"
# Every form of each program stands in its page's SYNOPSIS, once; none is left in DESCRIPTION.
section()
{
    awk -v name="$2" '$0 == name {on = 1; next} /^[A-Z]/ {on = 0} on' "$work/$1.txt"
}
for form in "varek-sizer-cli models" "varek-sizer-cli size" "varek-sizer-cli recommend" "varek-sizer-cli batch" \
    "varek-sizer-cli --help" "varek-sizer [-ani]" "varek-sizer --export-pdf" "varek-sizer --help"; do
    page=${form%% *}
    (($(section "$page" SYNOPSIS | tr -s ' ' | awk -v form=" $form " 'index($0 " ", form) == 1' | wc -l) == 1)) ||
        fail "$page(1)'s SYNOPSIS does not hold \"$form\" once: $(section "$page" SYNOPSIS)"
done
for page in varek-sizer varek-sizer-cli; do
    ! section "$page" DESCRIPTION | grep -qE '^ *or: ' || fail "$page(1)'s DESCRIPTION holds usage forms"
done
[[ $(grep -E '^[A-Z]' "$work/varek-sizer.txt" | sed 1d | tr '\n' ,) == NAME,SYNOPSIS,DESCRIPTION,OPTIONS,ENVIRONMENT,FILES,COPYRIGHT,SEE\ ALSO, ]] ||
    fail "varek-sizer(1)'s sections: $(grep -E '^[A-Z]' "$work/varek-sizer.txt" | tr '\n' ' ')"
# The command line's page is its --help: each usage form on a line of the SYNOPSIS, and each
# heading, entry and paragraph of the help one of the DESCRIPTION, none run into the next.
"$usr/bin/varek-sizer-cli" --help >"$work/varek-sizer-cli.help"
python3 "$VAREK_SOURCE_DIR/tests/install/man_matches_help.py" "$work/varek-sizer-cli.help" "$work/varek-sizer-cli.txt" ||
    fail "varek-sizer-cli(1) is not its --help, piece by piece"
grep -q '^       Output files: ' "$work/varek-sizer-cli.txt" ||
    fail "varek-sizer-cli(1): the rule on output files is not a paragraph of its own"
# The desktop program answers --help without a screen, in the form help2man reads.
env -u DISPLAY -u WAYLAND_DISPLAY help2man --no-info "$usr/bin/varek-sizer" >"$work/varek-sizer.h2m" 2>"$work/h2m.err" ||
    fail "help2man cannot read varek-sizer --help: $(cat "$work/h2m.err")"
grep -q '^\.SH SYNOPSIS' "$work/varek-sizer.h2m" && grep -q 'export\\-pdf' "$work/varek-sizer.h2m" ||
    fail "varek-sizer --help gives help2man no synopsis or lacks --export-pdf"
grep -q '单轨丝杆型' "$work/varek-sizer-cli.txt" || fail "varek-sizer-cli(1) loses the catalog's Chinese captions"

# The installed programs need nothing from the build: no library path into it, every library
# of the programs and of the report view's plugin found on the system.
for elf in "$usr/bin/varek-sizer" "$usr/bin/varek-sizer-cli" \
    "$usr/bin/$VAREK_REPORTVIEW_FROM_BINDIR/libvarek_reportview.so"; do
    dynamic=$(readelf -d "$elf")
    [[ $dynamic != *PATH* ]] || fail "$elf carries a library path: $(grep PATH <<<"$dynamic")"
    libraries=$(ldd "$elf")
    [[ $libraries != *"not found"* ]] || fail "$elf misses libraries: $(grep 'not found' <<<"$libraries")"
done

# The installed command line sizes the README's example, run from an empty folder, and prints
# what the README shows.
bash "$VAREK_SOURCE_DIR/tests/install/readme_example.sh" "$VAREK_SOURCE_DIR/README.md" "$usr/bin/varek-sizer-cli" ||
    fail "the installed varek-sizer-cli and the README's example"
command=$(bash "$VAREK_SOURCE_DIR/tests/install/readme_example.sh" --arguments "$VAREK_SOURCE_DIR/README.md")
mkdir "$work/empty"

# A bad sizing file's problem comes in the language the run prints in, from the translations
# the installed program carries.
printf '{"format": "varek-sizing", "version": 9}' >"$work/newer.vsz"
"$usr/bin/varek-sizer-cli" size --from "$work/newer.vsz" --lang eg 2>"$work/newer.txt" >/dev/null &&
    fail "the installed varek-sizer-cli took a newer sizing file"
grep -q 'written by a newer version of the program (file version 9)' "$work/newer.txt" ||
    fail "the installed varek-sizer-cli words a bad sizing file so: $(cat "$work/newer.txt")"

# The installed command line has the installed desktop program make the PDF, and that loads
# the report view's plugin from the installation, not from the build.
(cd "$work/empty" && LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" \
    eval "\"$usr/bin/varek-sizer-cli\" $command --pdf \"$work/report.pdf\"") >/dev/null ||
    fail "the installed varek-sizer-cli could not make the PDF"
[[ $(head -c 5 "$work/report.pdf" 2>/dev/null) == %PDF- ]] || fail "no PDF written"
loaded=$(cat "$work"/ld.* 2>/dev/null | sed -n 's/.*file=\([^ ]*libvarek_reportview\.so\).*/\1/p' | sort -u)
[[ -n $loaded && $(realpath "$loaded") == $(realpath "$usr/bin/$VAREK_REPORTVIEW_FROM_BINDIR/libvarek_reportview.so") ]] ||
    fail "the report view's plugin came from \"$loaded\""

# The installed desktop program starts and keeps running until it is told to stop.
set +e
(cd "$work/empty" && QT_QPA_PLATFORM=offscreen timeout 5 "$usr/bin/varek-sizer" >"$work/gui.log" 2>&1)
status=$?
set -e
((status == 124)) || fail "the installed varek-sizer ended by itself (status $status): $(cat "$work/gui.log")"

# The programs, installed and stripped or in the build with their debugging information, name
# no folder of the build or the source, and the installed ones look for their parts in the
# installation only: without its plugin the desktop program makes no PDF, and without the
# desktop program the command line makes none, though the build holds both.
plugin=$usr/bin/$VAREK_REPORTVIEW_FROM_BINDIR/libvarek_reportview.so
for elf in "$usr/bin/varek-sizer" "$usr/bin/varek-sizer-cli" "$plugin" \
    "$VAREK_BUILD_DIR"/varek-sizer "$VAREK_BUILD_DIR"/varek-sizer-cli "$VAREK_BUILD_DIR"/libvarek_reportview.so; do
    for folder in "$(realpath "$VAREK_BUILD_DIR")" "$(realpath "$VAREK_SOURCE_DIR")"; do
        ! strings -a "$elf" | grep -qF "$folder" || fail "$elf names the folder $folder"
    done
done
pdf_without()
{
    local part=$1 message=$2 status=0
    mv "$part" "$part.away"
    (cd "$work/empty" && eval "\"$usr/bin/varek-sizer-cli\" $command --pdf \"$work/without.pdf\"") \
        >/dev/null 2>"$work/without.err" || status=$?
    mv "$part.away" "$part"
    ((status == 3)) && [[ ! -e $work/without.pdf ]] ||
        fail "without $part the command line ended with $status, PDF there: $([[ -e $work/without.pdf ]] && echo yes)"
    grep -qF "$message" "$work/without.err" || fail "without $part: $(cat "$work/without.err")"
}
pdf_without "$plugin" "the desktop program could not make the PDF"
pdf_without "$usr/bin/varek-sizer" "is not installed beside varek-sizer-cli"

((failures == 0)) || exit 1
echo "installation: $(find "$stage" -type f | wc -l) files, validators and programs pass"
