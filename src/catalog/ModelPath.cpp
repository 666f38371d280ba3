// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "catalog/ModelPath.h"

#include "common/EchoedValue.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Each level's name leads its error messages and names the option that sets it.
const QString DriveTypeLevel = QStringLiteral("drive type (--type)");
const QString SeriesLevel = QStringLiteral("series (--series)");
const QString VariantLevel = QStringLiteral("variant (--variant)");
const QString ExitLevel = QStringLiteral("shaft exit (--exit)");
const QString MotorLevel = QStringLiteral("motor direction (--motor)");

// Every caption a message shows, the user's or the catalog's, goes through EchoedValue here.
QString Quoted(const QString &text)
{
    return EchoedValue(text);
}

bool IsPlaceholderLevel(const QList<TCatalogNode> &children)
{
    // Exactly one child and it is the placeholder; a level holding the placeholder beside other
    // nodes does not count.
    return children.size() == 1 && GetNodeCaption(children.first()) == NoInputCaption;
}

// Shaft exits are coded D01, D02, ...; motor directions MS, ML, MR, MD.
bool AreExits(const QList<TCatalogNode> &children)
{
    // Compiled once; the whole caption must be "D" followed by one or more digits.
    static const QRegularExpression exitCode(QStringLiteral("^D\\d+$"));
    for (const TCatalogNode &child : children)
        if (!exitCode.match(GetNodeCaption(child)).hasMatch())
            return false;
    // An empty level is not an exit level, though the loop finds no mismatch in it.
    return !children.isEmpty();
}

// Exact, case-sensitive match; the first such child in document order wins, and a null element
// means none.
TCatalogNode ChildWithCaption(const QList<TCatalogNode> &children, const QString &caption)
{
    for (const TCatalogNode &child : children)
        if (GetNodeCaption(child) == caption)
            return child;
    return {};
}

// "did you mean ..." for a caption that differs only in letter case, or that names one
// half of a paired caption such as "NRE60/NRF60".
QString Suggestion(const QList<TCatalogNode> &children, const QString &wanted)
{
    // Returns at the first child that fits. Example: "nrf60" against the caption "NRE60/NRF60"
    // splits it into "NRE60" and "NRF60" and matches the second half case-insensitively.
    for (const TCatalogNode &child : children) {
        const QString caption = GetNodeCaption(child);
        const bool sameButCase = caption.compare(wanted, Qt::CaseInsensitive) == 0;
        // The '/' test keeps captions without a pair to the whole-caption comparison.
        const bool oneHalf =
            caption.contains(QLatin1Char('/')) && caption.split(QLatin1Char('/')).contains(wanted, Qt::CaseInsensitive);
        if (sameButCase || oneHalf)
            return QStringLiteral(" (did you mean %1?)").arg(Quoted(caption));
    }
    return {};
}

// The owner of a level, for messages: "KBE100 / 1P(1个导轨滑块)".
QString OwnerText(const TCatalogNode &series, const TCatalogNode &variant)
{
    const QString variantCaption = GetNodeCaption(variant);
    // Without a variant, or with only the placeholder as the variant, the series caption alone
    // names the owner.
    if (variant.isNull() || variantCaption == NoInputCaption)
        return GetNodeCaption(series);
    return GetNodeCaption(series) + QStringLiteral(" / ") + variantCaption;
}

// Picks the child named by `wanted`; with nothing wanted, the only child.
bool PickChild(const TCatalogNode &parent, const QString &wanted, const QString &level, const QString &owner,
               TCatalogNode &picked, QString &errorMessage)
{
    const QList<TCatalogNode> children = TCatalog::Children(parent);
    // With nothing wanted, a single child is taken whatever it is, the placeholder included, so a
    // placeholder level needs no option. Two or more children need a caption, and the message
    // lists them.
    if (wanted.isEmpty()) {
        if (children.size() == 1) {
            picked = children.first();
            return true;
        }
        errorMessage = QStringLiteral("%1 is needed for %2; the catalog offers: %3")
                           .arg(level, owner, TModelPath::OfferedCaptions(children));
        return false;
    }
    picked = ChildWithCaption(children, wanted);
    if (!picked.isNull())
        return true;
    QString offered = TModelPath::OfferedCaptions(children);
    // The only node there is the placeholder, so any other caption the user typed cannot match;
    // the message tells them to drop the option.
    if (IsPlaceholderLevel(children))
        offered += QStringLiteral(" (nothing to choose there: leave the option out)");
    errorMessage = QStringLiteral("%1 %2 does not match for %3; the catalog offers: %4%5")
                       .arg(level, Quoted(wanted), owner, offered, Suggestion(children, wanted));
    return false;
}

} // namespace

// Holds a reference: the catalog must outlive this object.
TModelPath::TModelPath(const TCatalog &catalog)
    : FCatalog(catalog)
{
}

QString TModelPath::OfferedCaptions(const QList<TCatalogNode> &nodes)
{
    QStringList captions;
    for (const TCatalogNode &node : nodes)
        captions << GetNodeCaption(node);
    return captions.join(QStringLiteral(", "));
}

bool TModelPath::FindSeries(const TChoice &choice, TCatalogPath &path, QString &errorMessage) const
{
    QList<TCatalogNode> driveTypes = FCatalog.DriveTypes();
    // A given drive type narrows the search to that one node; an unknown one fails before any
    // series is looked at.
    if (!choice.DriveType.isEmpty()) {
        const TCatalogNode driveType = ChildWithCaption(driveTypes, choice.DriveType);
        if (driveType.isNull()) {
            errorMessage = QStringLiteral("%1 %2 is not in the catalog; it offers: %3%4")
                               .arg(DriveTypeLevel, Quoted(choice.DriveType), OfferedCaptions(driveTypes),
                                    Suggestion(driveTypes, choice.DriveType));
            return false;
        }
        driveTypes = {driveType};
    }

    QList<TCatalogNode> offered;
    for (const TCatalogNode &driveType : driveTypes) {
        const QList<TCatalogNode> series = TCatalog::Children(driveType);
        const TCatalogNode match = ChildWithCaption(series, choice.Series);
        // The first drive type in document order that holds the series wins. An empty series never
        // counts as a match, even where some node's caption is empty.
        if (!match.isNull() && !choice.Series.isEmpty()) {
            path.A = driveType;
            path.B = match;
            return true;
        }
        // Gathers the series of every drive type searched, so the message can list all that were
        // on offer.
        offered += series;
    }

    const QString scope = choice.DriveType.isEmpty() ? QStringLiteral("the catalog")
                                                     : QStringLiteral("drive type ") + Quoted(choice.DriveType);
    if (choice.Series.isEmpty())
        errorMessage = QStringLiteral("%1 is needed; %2 offers: %3").arg(SeriesLevel, scope, OfferedCaptions(offered));
    else
        errorMessage = QStringLiteral("%1 %2 is not in %3; it offers: %4%5")
                           .arg(SeriesLevel, Quoted(choice.Series), scope, OfferedCaptions(offered),
                                Suggestion(offered, choice.Series));
    return false;
}

bool TModelPath::Resolve(const TChoice &choice, TCatalogPath &path, QString &errorMessage) const
{
    // Four separators join five captions; the reserve covers them exactly.
    QString key;
    key.reserve(choice.DriveType.size() + choice.Series.size() + choice.Variant.size() + choice.Exit.size() +
                choice.Motor.size() + 4);
    const QChar separator = QLatin1Char('\n');
    key.append(choice.DriveType).append(separator).append(choice.Series).append(separator);
    key.append(choice.Variant).append(separator).append(choice.Exit).append(separator).append(choice.Motor);
    // A hit returns the remembered path without walking the tree or touching errorMessage.
    const auto known = FFound.constFind(key);
    if (known != FFound.cend()) {
        path = *known;
        return true;
    }
    // Only successes are remembered; a failing choice is searched again each time it is asked for.
    if (!Find(choice, path, errorMessage))
        return false;
    FFound.insert(key, path);
    return true;
}

bool TModelPath::Find(const TChoice &choice, TCatalogPath &path, QString &errorMessage) const
{
    // The path is built in a local and copied out only at the end, so the caller's path is left as
    // it was on any failure.
    TCatalogPath found;
    if (!FindSeries(choice, found, errorMessage))
        return false;

    const QString series = GetNodeCaption(found.B);
    if (!PickChild(found.B, choice.Variant, VariantLevel, series, found.C, errorMessage))
        return false;

    // Where the shaft-exit level holds only the placeholder, an exit caption belongs to
    // the motor-direction level (the KDE/KDF series keep their exits there).
    const QString owner = OwnerText(found.B, found.C);
    const QList<TCatalogNode> exits = TCatalog::Children(found.C);
    QString exitForMotorLevel;
    QString exitWanted = choice.Exit;
    // A real exit caption given where the exit level holds only the placeholder is moved to the
    // motor level; clearing exitWanted lets PickChild take the placeholder at the exit level.
    if (IsPlaceholderLevel(exits) && !choice.Exit.isEmpty() && choice.Exit != NoInputCaption) {
        exitForMotorLevel = choice.Exit;
        exitWanted.clear();
    }
    if (!PickChild(found.C, exitWanted, ExitLevel, owner, found.D, errorMessage))
        return false;

    const QList<TCatalogNode> leaves = TCatalog::Children(found.D);
    QString motorWanted = choice.Motor;
    QString motorLevel = MotorLevel;
    if (!exitForMotorLevel.isEmpty()) {
        // The moved exit caption is accepted only where the motor level really holds D-codes;
        // otherwise the message lists the motor directions found there.
        if (!AreExits(leaves)) {
            errorMessage = QStringLiteral("%1 %2 does not match for %3; the catalog offers no shaft exit there "
                                          "(its motor directions: %4)")
                               .arg(ExitLevel, Quoted(exitForMotorLevel), owner, OfferedCaptions(leaves));
            return false;
        }
        // Both options would pick at the same level; giving the same caption to both is allowed,
        // differing ones are refused.
        if (!choice.Motor.isEmpty() && choice.Motor != exitForMotorLevel) {
            errorMessage = QStringLiteral("--exit %1 and --motor %2 name the same level for %3; give one of them")
                               .arg(Quoted(exitForMotorLevel), Quoted(choice.Motor), owner);
            return false;
        }
        motorWanted = exitForMotorLevel;
        // Messages about this pick then name the exit level, matching the option the user gave.
        motorLevel = ExitLevel;
    } else if (AreExits(leaves)) {
        // No exit was moved, but this level holds exits, so its message names both options that
        // can reach it.
        motorLevel = QStringLiteral("shaft exit (--exit or --motor)");
    }
    if (!PickChild(found.D, motorWanted, motorLevel, owner, found.E, errorMessage))
        return false;

    path = found;
    return true;
}
