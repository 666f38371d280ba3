#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

"""Checks a manual page made by help2man, rendered by man, against the program's --help.

    man_matches_help.py HELP.txt PAGE.txt

The page's sections come in the usual order; its SYNOPSIS holds each usage form of the help on
one line of its own; its DESCRIPTION says what the help says, piece by piece: each heading,
each command or option with its description, and each paragraph, none run into another.
Prints what differs and exits with 1.
"""

import re
import sys

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "EXAMPLES", "COPYRIGHT", "SEE ALSO"]


def words(lines):
    # A line broken after a word's hyphen ("single-" "stroke") is one word again.
    text = re.sub(r"(\w-)\n\s*", r"\1", "\n".join(lines))
    return " ".join(text.split())


def help_pieces(help_text):
    """The usage forms, and the rest of the help as pieces: a heading, an entry (a command or
    an option with the deeper indented lines that continue it), or a paragraph."""
    lines = help_text.splitlines()
    usage = [line for line in lines if line.startswith(("Usage:", "  or:"))]
    forms = [re.sub(r"^(Usage:| +or:) +", "", line) for line in usage]
    pieces, current = [], None
    for line in lines:
        if line in usage:
            continue
        indent = len(line) - len(line.lstrip(" "))
        if not line:
            current = None
        elif indent == 0 and line.endswith(":"):
            pieces.append([line])
            current = None
        elif indent == 2 or current is None or (indent == 0 and current[-1][:1] == " "):
            current = [line]
            pieces.append(current)
        else:
            current.append(line)
    return forms, [words(piece) for piece in pieces]


def page_sections(page_text):
    sections, name = {}, None
    for line in page_text.splitlines()[1:-1]:
        if line and not line.startswith(" "):
            name = line
            sections[name] = []
        elif name:
            sections[name].append(line)
    return sections


def page_pieces(lines):
    """A subsection's heading, and each block between blank lines."""
    pieces, current = [], None
    for line in lines:
        indent = len(line) - len(line.lstrip(" "))
        if not line:
            current = None
        elif indent < 7:
            pieces.append([line])
            current = None
        elif current is None:
            current = [line]
            pieces.append(current)
        else:
            current.append(line)
    return [words(piece) for piece in pieces]


def main():
    help_text = open(sys.argv[1], encoding="utf-8").read()
    page_text = open(sys.argv[2], encoding="utf-8").read()
    problems = []
    sections = page_sections(page_text)
    if list(sections) != SECTIONS:
        problems.append(f"sections {list(sections)}, expected {SECTIONS}")

    forms, pieces = help_pieces(help_text)
    synopsis = [line.strip() for line in sections.get("SYNOPSIS", []) if line.strip()]
    for form, line in zip(forms, synopsis):
        if words([line]) != words([form]):
            problems.append(f"SYNOPSIS line \"{line}\", the help's form \"{form}\"")
    if len(forms) != len(synopsis):
        problems.append(f"SYNOPSIS has {len(synopsis)} lines for the help's {len(forms)} forms")

    described = page_pieces(sections.get("DESCRIPTION", []))
    for i in range(max(len(pieces), len(described))):
        said = pieces[i] if i < len(pieces) else "(nothing)"
        shown = described[i] if i < len(described) else "(nothing)"
        if said != shown:
            problems.append(f"DESCRIPTION piece {i + 1}:\n  help: {said}\n  page: {shown}")
            break

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
