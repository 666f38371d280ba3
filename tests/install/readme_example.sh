#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Sizes the README's example with the given command-line program, run from an empty folder, and
# compares what it prints with what the README shows.
#   readme_example.sh README.md PROGRAM
#   readme_example.sh --arguments README.md      prints the example's arguments
set -euo pipefail
only_arguments=false
if [[ $1 == --arguments ]]; then
    only_arguments=true
    shift
fi
readme=$1

# The example is the README's first "$ build/varek-sizer-cli size" command (continued over
# lines ending in a backslash), its output what follows up to the end of the code block.
command=$(awk '/^\$ build\/varek-sizer-cli size /{on=1} on{print; if ($0 !~ /\\$/) exit}' "$readme" |
    sed 's/^\$ build\/varek-sizer-cli //')
if [[ -z $command ]]; then
    echo "the README has no size example" >&2
    exit 1
fi
if $only_arguments; then
    echo "$command"
    exit 0
fi
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk '/^\$ build\/varek-sizer-cli size /{on=1} on && /^```/{exit} on{print}' "$readme" |
    awk 'NR==1 || prev ~ /\\$/ {prev=$0; next} {print; prev=$0}' >"$work/expected.txt"

mkdir "$work/empty"
if ! (cd "$work/empty" && eval "\"$program\" $command") >"$work/actual.txt"; then
    echo "$program failed on the README's example" >&2
    exit 1
fi
diff -u "$work/expected.txt" "$work/actual.txt" || {
    echo "$program prints other than the README" >&2
    exit 1
}
