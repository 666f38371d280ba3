// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Finds a built-in resource by its name, without regard to letter case.
// A resource's name is its file name without the extension ("19s" for img/19S.png,
// "reporthtml" for templates/reporthtml.html), so catalog names resolve directly.
class TResourceRegistry
{
public:
    static const TResourceRegistry &Instance();

    // The Qt resource path of the named resource, or an empty text.
    QString PathOf(const QString &name) const;
    bool Contains(const QString &name) const { return !PathOf(name).isEmpty(); }
    QByteArray Bytes(const QString &name) const;
    QStringList Names() const;

private:
    TResourceRegistry();
    void AddFolder(const QString &folder);
    QHash<QString, QString> FPaths; // lower-case name -> ":/..." path
};
