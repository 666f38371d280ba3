// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The commands of varek-sizer-cli, as bits of a set.
enum TCliCommand : unsigned { Models = 1u, Size = 2u, Recommend = 4u, Batch = 8u };

// The part of --help that describes an option.
enum class TOptionPart { Model, LoadCase, Output, FastestMove };

// One option of the command line: the parser, --help and each command's check of what
// applies to it are made from the table of these.
struct TCliOption
{
    const char *Name;      // without the dashes
    const char *ValueName; // what the value is, in messages ("kg"); nullptr for a switch
    unsigned Commands;     // the commands that read it
    TOptionPart Part;
    const char *Synopsis; // after the name in --help ("KG"); nullptr for a switch
    const char *Help;     // its lines in --help; nullptr where another option's line names it
};

std::span<const TCliOption> CliOptions();

// The names of the options `command` reads.
QStringList CliOptionNames(TCliCommand command);

// The parts of --help that describe the options, one after the other.
QString CliOptionsHelp();
