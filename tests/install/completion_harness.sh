# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

# Runs the bash completion of varek-sizer-cli as bash does at <TAB>: `complete_line LINE` prints
# one candidate per line for the cursor at the end of LINE.
source /usr/share/bash-completion/bash_completion
source "$1"

complete_line()
{
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    # Words as readline splits them; a trailing blank starts an empty word.
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _varek_sizer_cli varek-sizer-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}"
}
