// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/ModelPath.h"

#include "calc/ProductRules.h"

namespace {

using TError = TModelPath::TError;
using TLevel = TModelPath::TLevel;
using TProblem = TModelPath::TError::TProblem;

// The captions in the order of the nodes, for the Offered list of an error.
QStringList CaptionsOf(const QList<TCatalogNode> &nodes)
{
    QStringList captions;
    for (const TCatalogNode &node : nodes)
        captions << GetNodeCaption(node);
    return captions;
}

// A level counts as placeholder-only when it has exactly one child captioned NoInputCaption.
bool IsPlaceholderLevel(const QList<TCatalogNode> &children)
{
    return children.size() == 1 && GetNodeCaption(children.first()) == NoInputCaption;
}

bool AreExits(const QList<TCatalogNode> &children)
{
    for (const TCatalogNode &child : children)
        if (!IsShaftExitCode(GetNodeCaption(child)))
            return false;
    // An empty level holds no exits, so AreExits never holds for it.
    return !children.isEmpty();
}

// The first child with exactly this caption; a null node when none has it.
TCatalogNode ChildWithCaption(const QList<TCatalogNode> &children, const QString &caption)
{
    for (const TCatalogNode &child : children)
        if (GetNodeCaption(child) == caption)
            return child;
    return {};
}

// The caption meant by one that differs only in letter case, or that names one half of a
// paired caption such as "NRE60/NRF60".
QString Suggestion(const QList<TCatalogNode> &children, const QString &wanted)
{
    // The first child that qualifies wins. A wanted "nrf60" against "NRE60/NRF60" splits to NRE60
    // and NRF60, matches the second without regard to case, and suggests "NRE60/NRF60".
    for (const TCatalogNode &child : children) {
        const QString caption = GetNodeCaption(child);
        const bool sameButCase = caption.compare(wanted, Qt::CaseInsensitive) == 0;
        const bool oneHalf =
            caption.contains(QLatin1Char('/')) && caption.split(QLatin1Char('/')).contains(wanted, Qt::CaseInsensitive);
        if (sameButCase || oneHalf)
            return caption;
    }
    return {};
}

// The owner of a level, for messages: "KBE100 / 1P(1个导轨滑块)".
QString OwnerText(const TCatalogNode &series, const TCatalogNode &variant)
{
    // Without a real variant, only the series names the owner.
    const QString variantCaption = GetNodeCaption(variant);
    if (variant.isNull() || variantCaption == NoInputCaption)
        return GetNodeCaption(series);
    return GetNodeCaption(series) + QStringLiteral(" / ") + variantCaption;
}

TError LevelError(TProblem problem, TLevel level, const QString &given, const QString &owner,
                  const QList<TCatalogNode> &offered)
{
    TError error;
    error.Problem = problem;
    error.Level = level;
    error.Given = given;
    error.Owner = owner;
    error.Offered = CaptionsOf(offered);
    return error;
}

// Picks the child named by `wanted`; with nothing wanted, the only child.
bool PickChild(const TCatalogNode &parent, const QString &wanted, TLevel level, const QString &owner,
               TCatalogNode &picked, TError &error)
{
    const QList<TCatalogNode> children = TCatalog::Children(parent);
    // With nothing wanted, a single child is taken as it stands, a lone placeholder included; any
    // other count reports Missing with every child offered.
    if (wanted.isEmpty()) {
        if (children.size() == 1) {
            picked = children.first();
            return true;
        }
        error = LevelError(TProblem::Missing, level, wanted, owner, children);
        return false;
    }
    picked = ChildWithCaption(children, wanted);
    if (!picked.isNull())
        return true;
    // NoMatch also records whether the level held only the placeholder and which caption was
    // probably meant.
    error = LevelError(TProblem::NoMatch, level, wanted, owner, children);
    error.PlaceholderOnly = IsPlaceholderLevel(children);
    error.Suggestion = Suggestion(children, wanted);
    return false;
}

} // namespace

TModelPath::TModelPath(const TCatalog &catalog)
    : FCatalog(catalog)
{
}

bool TModelPath::FindSeries(const TChoice &choice, TCatalogPath &path, TError &error) const
{
    QList<TCatalogNode> driveTypes = FCatalog.DriveTypes();
    // A given drive type narrows the search to its own series; without one, every drive type's
    // series is searched in catalog order.
    if (!choice.DriveType.isEmpty()) {
        const TCatalogNode driveType = ChildWithCaption(driveTypes, choice.DriveType);
        if (driveType.isNull()) {
            error = LevelError(TProblem::NoMatch, TLevel::DriveType, choice.DriveType, QString(), driveTypes);
            error.Suggestion = Suggestion(driveTypes, choice.DriveType);
            return false;
        }
        driveTypes = {driveType};
    }

    QList<TCatalogNode> offered;
    for (const TCatalogNode &driveType : driveTypes) {
        const QList<TCatalogNode> series = TCatalog::Children(driveType);
        const TCatalogNode match = ChildWithCaption(series, choice.Series);
        // The emptiness test keeps an empty series choice from matching a child with an empty
        // caption.
        if (!match.isNull() && !choice.Series.isEmpty()) {
            path.A = driveType;
            path.B = match;
            return true;
        }
        // Every series searched is gathered, so the error offers the whole catalog when no drive
        // type was given.
        offered += series;
    }

    error = LevelError(choice.Series.isEmpty() ? TProblem::Missing : TProblem::NoMatch, TLevel::Series, choice.Series,
                       QString(), offered);
    error.DriveType = choice.DriveType;
    if (!choice.Series.isEmpty())
        error.Suggestion = Suggestion(offered, choice.Series);
    return false;
}

bool TModelPath::Resolve(const TChoice &choice, TCatalogPath &path, TError &error) const
{
    const TCatalogPath *found = Found(choice, error);
    if (found)
        path = *found;
    return found != nullptr;
}

const TCatalogPath *TModelPath::Found(const TChoice &choice, TError &error) const
{
    // Failed choices are never stored, so asking again searches again and fills the error afresh.
    const auto known = FFound.constFind(choice);
    if (known != FFound.cend())
        return &*known;
    TCatalogPath path;
    if (!Find(choice, path, error))
        return nullptr;
    // Inserting may rehash the table, which is why a returned pointer holds only until the next
    // look-up.
    return &*FFound.insert(choice, path);
}

// Resolves level by level: series with its drive type, then variant, shaft exit and motor
// direction, each step needing the node the one before picked.
bool TModelPath::Find(const TChoice &choice, TCatalogPath &path, TError &error) const
{
    TCatalogPath found;
    if (!FindSeries(choice, found, error))
        return false;

    const QString series = GetNodeCaption(found.B);
    if (!PickChild(found.B, choice.Variant, TLevel::Variant, series, found.C, error))
        return false;

    // Where the shaft-exit level holds only the placeholder, an exit caption belongs to
    // the motor-direction level (the KDE/KDF series keep their exits there).
    const QString owner = OwnerText(found.B, found.C);
    const QList<TCatalogNode> exits = TCatalog::Children(found.C);
    QString exitForMotorLevel;
    QString exitWanted = choice.Exit;
    // An exit given where the exit level is only the placeholder is moved to the motor-direction
    // level; the exit level then takes its placeholder.
    if (IsPlaceholderLevel(exits) && !choice.Exit.isEmpty() && choice.Exit != NoInputCaption) {
        exitForMotorLevel = choice.Exit;
        exitWanted.clear();
    }
    if (!PickChild(found.C, exitWanted, TLevel::Exit, owner, found.D, error))
        return false;

    const QList<TCatalogNode> leaves = TCatalog::Children(found.D);
    QString motorWanted = choice.Motor;
    TLevel motorLevel = TLevel::Motor;
    if (!exitForMotorLevel.isEmpty()) {
        // The moved exit is accepted only if every child on the motor-direction level is a
        // shaft-exit code.
        if (!AreExits(leaves)) {
            error = LevelError(TProblem::NoExitThere, TLevel::Exit, exitForMotorLevel, owner, leaves);
            return false;
        }
        // A motor direction equal to the moved exit is accepted; a different one conflicts with
        // it.
        if (!choice.Motor.isEmpty() && choice.Motor != exitForMotorLevel) {
            error = LevelError(TProblem::ExitAndMotor, TLevel::Exit, exitForMotorLevel, owner, leaves);
            error.Motor = choice.Motor;
            return false;
        }
        motorWanted = exitForMotorLevel;
        motorLevel = TLevel::Exit;
    } else if (AreExits(leaves)) {
        motorLevel = TLevel::ExitOrMotor;
    }
    if (!PickChild(found.D, motorWanted, motorLevel, owner, found.E, error))
        return false;

    // The caller's path is written only on success and is left untouched on any failure.
    path = found;
    return true;
}
