#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# The bash completion of varek-sizer-cli: what <TAB> offers, and its tables against the program
# itself, so that a command or option added to the program without the completion fails here.
set -euo pipefail
: "${VAREK_BUILD_DIR:?}" "${VAREK_SOURCE_DIR:?}"
script=$VAREK_SOURCE_DIR/packaging/varek-sizer-cli.bash-completion
export PATH=$VAREK_BUILD_DIR:$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# shellcheck source=completion_harness.sh
source "$VAREK_SOURCE_DIR/tests/install/completion_harness.sh" "$script"

failures=0
fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# LINE | what <TAB> must offer, exactly, in order
while IFS='|' read -r line expected; do
    [[ -z $line ]] && continue
    got=$(complete_line "$line" | tr '\n' ' ' | sed 's/ $//')
    [[ $got == "$expected" ]] || fail "[$line<TAB>] offers \"$got\", expected \"$expected\""
done <<'EOF'
varek-sizer-cli re|recommend
varek-sizer-cli -|--help --version
varek-sizer-cli size --pos|--position
varek-sizer-cli size --position |horizontal side vertical upside
varek-sizer-cli size --position=up|upside
varek-sizer-cli size --lang |cn tw eg ru hu ua rs en
varek-sizer-cli --lang eg size --mo|--motor
varek-sizer-cli size --series NRE6|NRE60-L/NRF60-L NRE60/NRF60
varek-sizer-cli size --series KBF50 --variant |加宽导轨
varek-sizer-cli size --series KBE135 --variant 2|2P\(2个导轨滑块\)
varek-sizer-cli size --mass |
varek-sizer-cli size --json --js|
varek-sizer-cli models --|--json
varek-sizer-cli recommend --so|--sort
varek-sizer-cli recommend --sort |power time usage margin fastest
EOF

# File names: those of the option's kind, any file for batch.
touch report.doc other.txt sizing.vsz
while IFS='|' read -r line expected; do
    got=$(complete_line "$line" | sort | tr '\n' ' ' | sed 's/ $//')
    [[ $got == "$expected" ]] || fail "[$line<TAB>] offers \"$got\", expected \"$expected\""
done <<'EOF'
varek-sizer-cli size --doc |report.doc
varek-sizer-cli size --from |sizing.vsz
varek-sizer-cli batch |other.txt report.doc sizing.vsz
varek-sizer-cli batch --c|--csv
EOF

# The commands: those the program's help lists.
help=$(varek-sizer-cli --help)
commands=$(sed -n '/^Commands:/,/^$/p' <<<"$help" | grep -oE '^  [a-z]+' | tr -d ' ' | sort | tr '\n' ' ')
table=$(tr ' ' '\n' <<<"$_varek_sizer_cli_commands" | sort | tr '\n' ' ')
[[ $commands == "$table" ]] || fail "the program's commands are \"$commands\", the completion has \"$table\""

# Every option the help names is in the completion, and each takes a value exactly when the
# program says so.
options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | grep -vxE -- '--(help|version)' | sort -u)
for command in $_varek_sizer_cli_commands; do
    options+=$'\n'$(_varek_sizer_cli_options "$command" | tr ' ' '\n')
done
options=$(sort -u <<<"$options")
for option in $options; do
    said=$(varek-sizer-cli "$option" --help 2>&1 || true)
    if [[ $said == *"missing value after $option"* ]]; then
        _varek_sizer_cli_value_kind "$option" >/dev/null || fail "$option takes a value; the completion treats it as a switch"
    else
        ! _varek_sizer_cli_value_kind "$option" >/dev/null || fail "$option is a switch; the completion waits for a value"
    fi
done

# The words offered for a value are those the program names when it refuses another one.
loadcase=(--position horizontal --dx 0 --dy 0 --dz 0 --mass 1 --accel 1 --stroke 100 --speed 100)
for option in --position --lang --sort; do
    args=("${loadcase[@]}")
    if [[ $option == --position ]]; then args[1]=zz; else args+=("$option" zz); fi
    said=$(varek-sizer-cli recommend "${args[@]}" 2>&1 >/dev/null || true)
    named=$(sed -n 's/.*; use //p' <<<"$said" | sed 's/,* or /, /' | tr -d ',' | tr ' ' '\n' | sort | tr '\n' ' ')
    kind=$(_varek_sizer_cli_value_kind "$option")
    offered=$(tr ' ' '\n' <<<"${kind#words }" | sort | tr '\n' ' ')
    [[ -n $named && $named == "$offered" ]] || fail "$option: the program takes \"$named\", the completion offers \"$offered\""
done

# Each command is offered exactly the options the program accepts for it.
for command in $_varek_sizer_cli_commands; do
    offered=" $(_varek_sizer_cli_options "$command") "
    for option in $options; do
        value=()
        _varek_sizer_cli_value_kind "$option" >/dev/null && value=(1)
        said=$(varek-sizer-cli "$command" "$option" "${value[@]}" </dev/null 2>&1 >/dev/null || true)
        if [[ $said == *"does not apply"* || $said == *"unknown option"* ]]; then
            [[ $offered != *" $option "* ]] || fail "$command: the completion offers $option, which the program refuses"
        else
            [[ $offered == *" $option "* ]] || fail "$command: the program takes $option; the completion does not offer it"
        fi
    done
done

((failures == 0)) || exit 1
echo "completion: every case and the program's $(wc -w <<<"$options") options agree"
