// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/CliOptions.h"

#include "calc/LoadCaseFields.h"

#include <vector>

namespace {

// Options that both size and recommend read. Other masks are built from it with |, such as the one
// for --json, which adds Models.
constexpr unsigned SizeAndRecommend = TCliCommand::Size | TCliCommand::Recommend;

// The unit of a load-case figure, as the load-case table names it.
const char *UnitOf(const char *key)
{
    // A linear search of the load-case field table by key. The matching field's unit becomes the
    // option's value name in messages.
    for (const TLoadCaseField &field : LoadCaseFields())
        if (field.Key == QLatin1StringView(key))
            return field.Unit;
    // No field has this key. nullptr is also what a switch carries as its value name.
    return nullptr;
}

// In the order --help lists them.
std::vector<TCliOption> MakeOptions()
{
    // The order of this list is the order within each --help section and the order CliOptionNames
    // returns. Entries with a null Help, such as dy and dz, get no help line of their own, because
    // dx's synopsis "MM --dy MM --dz MM" names them. The Commands bits decide which commands
    // accept an option.
    return {
        {"series", "caption", TCliCommand::Size, TOptionPart::Model, "CAPTION",
         "series, e.g. KBF50 or \"NRE60/NRF60\"; the drive type follows from it"},
        {"type", "caption", TCliCommand::Size, TOptionPart::Model, "CAPTION",
         "drive type, e.g. 单轨丝杆型 (optional; checked against the series)"},
        {"variant", "caption", TCliCommand::Size, TOptionPart::Model, "CAPTION",
         "rail or slider variant, e.g. 加宽导轨 or \"2P(2个导轨滑块)\""},
        {"exit", "caption", TCliCommand::Size, TOptionPart::Model, "CAPTION",
         "shaft exit D01..D06 (belt series). The KDE/KDF series carry their exits on\n"
         "the motor-direction level; --exit D03 (or --motor D03) selects them there"},
        {"motor", "caption", TCliCommand::Size, TOptionPart::Model, "CAPTION",
         "motor direction MS, ML, MR or MD (ball-screw series)"},

        {"position", "mounting", SizeAndRecommend, TOptionPart::LoadCase, "P",
         "horizontal, side, vertical or upside (NRW60: vertical only; may be left out)"},
        {"dx", UnitOf("dx"), SizeAndRecommend, TOptionPart::LoadCase, "MM --dy MM --dz MM", "load offsets in mm"},
        {"dy", UnitOf("dy"), SizeAndRecommend, TOptionPart::LoadCase, "MM", nullptr},
        {"dz", UnitOf("dz"), SizeAndRecommend, TOptionPart::LoadCase, "MM", nullptr},
        {"mass", UnitOf("mass"), SizeAndRecommend, TOptionPart::LoadCase, "KG", "load mass in kg"},
        {"accel", UnitOf("accel"), SizeAndRecommend, TOptionPart::LoadCase, "A", "acceleration in m/s²"},
        {"stroke", UnitOf("stroke"), SizeAndRecommend, TOptionPart::LoadCase, "MM", "effective stroke in mm"},
        {"speed", UnitOf("speed"), SizeAndRecommend, TOptionPart::LoadCase, "V", "maximum speed in mm/s"},
        {"sensors", "count", SizeAndRecommend, TOptionPart::LoadCase, "N",
         "number of limit sensors, 0 to 3 (default 0)"},
        {"lead", UnitOf("lead"), TCliCommand::Size, TOptionPart::LoadCase, "MM",
         "size only: a lead the model offers (may be left out when it offers one)"},
        {"ratio", "ratio", TCliCommand::Size, TOptionPart::LoadCase, "I",
         "size only: a belt drive's reduction ratio 1, 2, 2.2, 3, 4, 5, 6, 7, 8,\n"
         "9 or 10 (default 1; a screw drive takes 1 only)"},

        {"json", nullptr, TCliCommand::Models | SizeAndRecommend, TOptionPart::Output, nullptr,
         "JSON instead of text; numbers unrounded"},
        {"lang", "code", SizeAndRecommend | TCliCommand::Batch, TOptionPart::Output, "CODE",
         "language of the check texts: cn, tw, eg (English), ru, hu, ua, rs, or en\n"
         "(the Chinese source texts); default: what the desktop program starts with"},
        {"html", "file", TCliCommand::Size, TOptionPart::Output, "FILE", "size: also write the HTML design report"},
        {"doc", "file", TCliCommand::Size, TOptionPart::Output, "FILE",
         "size: also write the Word design report (.doc)"},
        {"from", "file", TCliCommand::Size, TOptionPart::Output, "FILE",
         "size: take model and load case from a sizing file (.vsz); options given\n"
         "on the command line override the file's"},
        {"save", "file", TCliCommand::Size, TOptionPart::Output, "FILE",
         "size: also write the sizing as a sizing file (.vsz)"},
        {"pdf", "file", TCliCommand::Size, TOptionPart::Output, "FILE",
         "size: also write the report, and the motion chart when every check passes,\n"
         "as PDF on A4 (made by the desktop program's report view, without a window)"},
        {"explain", nullptr, TCliCommand::Size | TCliCommand::Batch, TOptionPart::Output, nullptr,
         "size: also the calculation sheet, every intermediate quantity with its\n"
         "formula, its numbers and its unit (with --json: an object \"explain\";\n"
         "with --pdf: as the PDF's last pages); batch: that object on each JSON line"},
        {"csv", nullptr, TCliCommand::Batch, TOptionPart::Output, nullptr,
         "batch: answer in CSV, one row per line, instead of JSON lines"},
        {"margins", nullptr, TCliCommand::Batch, TOptionPart::Output, nullptr,
         "batch: also the margins of each line, as size gives them (about four\n"
         "times the work a line)"},
        {"top", "count", TCliCommand::Recommend, TOptionPart::Output, "N", "recommend: list at most N rows"},
        {"all", nullptr, TCliCommand::Recommend, TOptionPart::Output, nullptr,
         "recommend: every passing lead and ratio, and the failing configurations\n"
         "with the checks that failed"},
        {"sort", "key", TCliCommand::Recommend, TOptionPart::Output, "KEY",
         "recommend: power, time, usage, margin (largest mass margin) or fastest\n"
         "first (default: smallest recommended motor power, then shortest\n"
         "single-stroke time, then lowest body-load usage). fastest sizes every\n"
         "configuration at its own fastest move and ranks by its single stroke;\n"
         "--accel and --speed may then be left out, and given they are the\n"
         "machine's limits"},

        {"fastest", nullptr, TCliCommand::Size | TCliCommand::Batch, TOptionPart::FastestMove, nullptr,
         "size: find the acceleration and maximum speed of the shortest single\n"
         "stroke with every input rule and check passing, and size at them\n"
         "(--accel and --speed are then left out); --json adds \"fastest\":\n"
         "{\"accel\", \"speed_mm_s\", \"stroke_time_s\"}, null when none passes (exit 1).\n"
         "batch: each line at its own fastest move, its acceleration and speed\n"
         "not used (a CSV line may leave them out); JSON lines add \"fastest\",\n"
         "CSV the columns fastest_accel, fastest_speed_mm_s, fastest_stroke_time_s"},
        {"accel-max", UnitOf("accel"), TCliCommand::Size | TCliCommand::Batch, TOptionPart::FastestMove, "A",
         "--fastest: the machine's highest acceleration in m/s²"},
        {"speed-max", UnitOf("speed"), TCliCommand::Size | TCliCommand::Batch, TOptionPart::FastestMove, "V",
         "--fastest: the machine's highest speed in mm/s"},
    };
}

// The function-local static builds the table on the first call only. UnitOf therefore reads the
// load-case field table when options are first asked for, not while this file's statics are
// initialized, and every later call returns the same vector.
const std::vector<TCliOption> &Options()
{
    static const std::vector<TCliOption> options = MakeOptions();
    return options;
}

// The heading of one --help section and an optional closing paragraph.
struct TPartText
{
    TOptionPart Part;
    const char *Title;
    const char *Note; // a paragraph of its own after the options
};

// The order of this array sets the order of the --help sections, and each TOptionPart appears
// once. An option is listed only under the entry whose Part equals its own.
const TPartText Parts[] = {
    {TOptionPart::Model, "MODEL (captions exactly as the catalog stores them; see 'models'):",
     "A level with a single entry, or only the placeholder 无需输入, may be left out."},
    {TOptionPart::LoadCase, "LOADCASE (numbers with the full stop as decimal separator):", nullptr},
    {TOptionPart::Output, "Output:",
     "Output files: those of --html, --doc, --pdf and --save are all written or none changes; a\n"
     "file is replaced only once its new contents are complete. A device or FIFO is written into;\n"
     "FILE - is the standard output, which then carries that file alone."},
    {TOptionPart::FastestMove, "The fastest move:", nullptr},
};

// The option and its value on the left, the description from this column on.
constexpr qsizetype HelpColumn = 21;

// Options start at column 2, and descriptions start at column HelpColumn (21). For example, "
// --mass KG" is 11 characters and is padded to 21. "  --dx MM --dy MM --dz MM" is 25 characters,
// so it is followed by three spaces and its description starts further right.
QString OptionHelp(const TCliOption &option)
{
    QString left = QStringLiteral("  --") + QString::fromUtf8(option.Name);
    // A switch has no synopsis, so only its name is shown.
    if (option.Synopsis)
        left += QLatin1Char(' ') + QString::fromUtf8(option.Synopsis);
    // An entry too wide for the column (the three offsets on one line) keeps a wider gap.
    left = left.size() < HelpColumn ? left.leftJustified(HelpColumn) : left + QStringLiteral("   ");
    const QString indent(HelpColumn, QLatin1Char(' '));
    // Every line break in Help gets 21 spaces after it, so continuation lines line up under the
    // first description line. The entry ends with its own newline.
    return left + QString::fromUtf8(option.Help).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent) +
           QLatin1Char('\n');
}

} // namespace

// The span views the static vector, so it stays valid for the rest of the program.
std::span<const TCliOption> CliOptions()
{
    return Options();
}

QStringList CliOptionNames(TCliCommand command)
{
    QStringList names;
    for (const TCliOption &option : Options())
        if (option.Commands & command)
            names << QString::fromUtf8(option.Name);
    return names;
}

// Each section scans the whole option table, keeps the options of its part that have help text,
// and appends the note after a blank line. Each section already ends with a newline, so joining
// with '\n' leaves one blank line between sections.
QString CliOptionsHelp()
{
    QStringList parts;
    for (const TPartText &part : Parts) {
        QString text = QString::fromUtf8(part.Title) + QLatin1Char('\n');
        for (const TCliOption &option : Options())
            if (option.Part == part.Part && option.Help)
                text += OptionHelp(option);
        if (part.Note)
            text += QLatin1Char('\n') + QString::fromUtf8(part.Note) + QLatin1Char('\n');
        parts << text;
    }
    return parts.join(QLatin1Char('\n'));
}
