// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/ModelPathText.h"

#include "common/EchoedValue.h"

namespace {

using TLevel = TModelPath::TLevel;
using TProblem = TModelPath::TError::TProblem;

QString LevelText(TLevel level)
{
    // Each level maps to its name and the option that sets it, as every message begins.
    switch (level) {
    case TLevel::DriveType:
        return QStringLiteral("drive type (--type)");
    case TLevel::Series:
        return QStringLiteral("series (--series)");
    case TLevel::Variant:
        return QStringLiteral("variant (--variant)");
    case TLevel::Exit:
        return QStringLiteral("shaft exit (--exit)");
    case TLevel::Motor:
        return QStringLiteral("motor direction (--motor)");
    case TLevel::ExitOrMotor:
        return QStringLiteral("shaft exit (--exit or --motor)");
    }
    // Reached only by a value outside the listed levels; an empty level name then starts the
    // message.
    return {};
}

QString SuggestionText(const TModelPath::TError &error)
{
    // No suggestion gives an empty tail, so the message ends at the offered list.
    return error.Suggestion.isEmpty() ? QString()
                                      : QStringLiteral(" (did you mean %1?)").arg(EchoedValue(error.Suggestion));
}

} // namespace

QString ModelPathMessage(const TModelPath::TError &error)
{
    const QString level = LevelText(error.Level);
    const QString offered = error.Offered.join(QStringLiteral(", "));
    const QString given = EchoedValue(error.Given);
    // NoExitThere and ExitAndMotor have wordings of their own; Missing and NoMatch fall through to
    // one wording chosen by level.
    switch (error.Problem) {
    case TProblem::NoExitThere:
        return QStringLiteral("%1 %2 does not match for %3; the catalog offers no shaft exit there "
                              "(its motor directions: %4)")
            .arg(level, given, error.Owner, offered);
    case TProblem::ExitAndMotor:
        return QStringLiteral("--exit %1 and --motor %2 name the same level for %3; give one of them")
            .arg(given, EchoedValue(error.Motor), error.Owner);
    case TProblem::Missing:
    case TProblem::NoMatch:
        break;
    }
    const bool missing = error.Problem == TProblem::Missing;
    // At the drive type level, Missing and NoMatch give the same message, naming the given value
    // and what the catalog offers.
    if (error.Level == TLevel::DriveType)
        return QStringLiteral("%1 %2 is not in the catalog; it offers: %3%4")
            .arg(level, given, offered, SuggestionText(error));
    if (error.Level == TLevel::Series) {
        // With no drive type known, the series is looked for in the whole catalog, and the message
        // names the catalog instead.
        const QString scope = error.DriveType.isEmpty() ? QStringLiteral("the catalog")
                                                        : QStringLiteral("drive type ") + EchoedValue(error.DriveType);
        if (missing)
            return QStringLiteral("%1 is needed; %2 offers: %3").arg(level, scope, offered);
        return QStringLiteral("%1 %2 is not in %3; it offers: %4%5")
            .arg(level, given, scope, offered, SuggestionText(error));
    }
    // Below the series, a missing level is reported against error.Owner, which names what needs
    // it.
    if (missing)
        return QStringLiteral("%1 is needed for %2; the catalog offers: %3").arg(level, error.Owner, offered);
    // PlaceholderOnly appends a hint to leave the option out, put right after the offered list and
    // before any suggestion.
    const QString nothingToChoose =
        error.PlaceholderOnly ? QStringLiteral(" (nothing to choose there: leave the option out)") : QString();
    return QStringLiteral("%1 %2 does not match for %3; the catalog offers: %4%5")
        .arg(level, given, error.Owner, offered + nothingToChoose, SuggestionText(error));
}
