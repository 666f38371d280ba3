// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The models command: every complete catalog path, with what the parameter page offers.

#include "cli/CliApp.h"

#include "calc/LoadCase.h"
#include "calc/uCaculate.h"
#include "cli/CliArguments.h"
#include "cli/TextTable.h"
#include "common/JsonObject.h"
#include "common/NumberText.h"

namespace {

// The figures of one catalog path, gathered once and then written either as a JSON object or as a
// table row. Captions must hold at least five entries, because ModelJson reads indexes 0 to 4 with
// at().
struct TModelFacts
{
    QStringList Captions;
    QList<double> Leads;
    double MaxStroke = 0;
    bool Belt = false;
    QList<TInstallPosition> Positions;
};

// A fresh record is used for each path. ChooseModel enters the path into it, and the record then
// reports that model's leads, its largest effective stroke and whether it is belt driven. The
// mounting positions come from the path itself rather than from the record.
TModelFacts FactsOf(const TCatalogPath &path)
{
    TCaculate record;
    ChooseModel(record, path);
    return {path.Captions(), record.OfferedLeads(), record.GetYouXiaoXingChengMaxValue(), record.IsBeltDrive(),
            OfferedInstallPositions(path)};
}

// Leads use FormatRoundTrip here, so JSON keeps every digit, while the table row uses
// FormatGeneral. Captions 0 to 4 map in order to drive_type, series, variant, exit and motor.
QString ModelJson(const TModelFacts &facts)
{
    QStringList leads;
    for (double lead : facts.Leads)
        leads << FormatRoundTrip(lead);
    QStringList positions;
    for (TInstallPosition position : facts.Positions)
        positions << TJsonObject::Quote(TCliArguments::PositionName(position));
    return TJsonObject()
        .AddString(QStringLiteral("drive_type"), facts.Captions.at(0))
        .AddString(QStringLiteral("series"), facts.Captions.at(1))
        .AddString(QStringLiteral("variant"), facts.Captions.at(2))
        .AddString(QStringLiteral("exit"), facts.Captions.at(3))
        .AddString(QStringLiteral("motor"), facts.Captions.at(4))
        .AddJson(QStringLiteral("leads_mm"), TJsonObject::Array(leads))
        .AddNumber(QStringLiteral("max_stroke_mm"), facts.MaxStroke)
        .AddBool(QStringLiteral("belt_drive"), facts.Belt)
        .AddJson(QStringLiteral("positions"), TJsonObject::Array(positions))
        .Text();
}

// The row is the path's captions followed by two cells: the leads joined by commas (for example
// "5,10,20") and the largest stroke. Belt drive and positions appear only in JSON. With five
// captions the row has the seven cells the table's headings expect.
QStringList ModelRow(const TModelFacts &facts)
{
    QStringList leads;
    for (double lead : facts.Leads)
        leads << FormatGeneral(lead);
    QStringList row = facts.Captions;
    row << leads.join(QLatin1Char(',')) << FormatGeneral(facts.MaxStroke);
    return row;
}

} // namespace

int TCliApp::RunModels(const TCliArguments &arguments)
{
    arguments.RequireOnly(TCliCommand::Models);
    const TCatalog &catalog = WholeCatalog();
    const QList<TCatalogPath> paths = catalog.Paths();

    // Each model object is joined with ",\n  ", so every model starts on a line of its own.
    // "count" is the number of catalog paths.
    if (arguments.IsSet(QStringLiteral("json"))) {
        QStringList models;
        for (const TCatalogPath &path : paths)
            models << ModelJson(FactsOf(path));
        Print(TJsonObject()
                  .AddInteger(QStringLiteral("count"), models.size())
                  .AddJson(QStringLiteral("models"), TJsonObject::Array(models, QStringLiteral(",\n  ")))
                  .Text() +
              QLatin1Char('\n'));
        return 0;
    }

    TTextTable table({QStringLiteral("drive type"), QStringLiteral("series"), QStringLiteral("variant"),
                      QStringLiteral("exit"), QStringLiteral("motor"), QStringLiteral("leads mm"),
                      QStringLiteral("max stroke mm")});
    // Column 6 (counting from 0) is "max stroke mm". "leads mm" stays left aligned because it
    // holds a comma list, not a single number.
    table.SetRightAligned(6);
    for (const TCatalogPath &path : paths)
        table.AddRow(ModelRow(FactsOf(path)));
    Print(table.Text());
    // The number printed is the count of catalog paths, so it matches the rows of the table above.
    Print(QStringLiteral("\n%1 complete paths. Select one for size with --series and, where the catalog offers a "
                         "choice, --variant, --exit, --motor.\n")
              .arg(paths.size()));
    return 0;
}
