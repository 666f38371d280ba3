// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// A reference to a node of the one catalog document. A null element is an absent node.
using TCatalogNode = QDomElement;

// The attribute readers every consumer goes through; each yields the empty text for an
// absent node or attribute.
QString GetNodeCaption(const TCatalogNode &node);
QString GetNodeID(const TCatalogNode &node);
QString GetNodeImgPath(const TCatalogNode &node);
QString GetNodePXPath(const TCatalogNode &node);

// Caption of the placeholder node that fills a level without a choice.
inline const QString NoInputCaption = QStringLiteral("无需输入");

// One complete pick: drive type, series, variant, shaft exit, motor direction.
struct TCatalogPath
{
    TCatalogNode A, B, C, D, E;
    QStringList Captions() const;
};

// The built-in product catalog: five levels from drive type to motor direction, never
// changed once made.
class TCatalog
{
public:
    // The built-in catalog, from its compiled form (the XML as the build read it).
    TCatalog();
    // The built-in catalog cut down to one series: every drive type, and under them only
    // the series whose caption is `seriesCaption`, with everything below it. For a run
    // that needs one model, not the 440 nodes of the whole catalog.
    static TCatalog BuiltInSeries(const QString &seriesCaption);
    // A catalog parsed from XML text.
    explicit TCatalog(const QString &xmlText);

    bool IsValid() const { return !FRoot.isNull(); }
    QString ParseError() const { return FParseError; }
    TCatalogNode Root() const { return FRoot; }

    // The element children of a node (the drive types for the root), in document order.
    static QList<TCatalogNode> Children(const TCatalogNode &node);
    QList<TCatalogNode> DriveTypes() const { return Children(FRoot); }
    // Every complete path, in document order.
    QList<TCatalogPath> Paths() const;

private:
    struct TEmpty
    {
    };
    explicit TCatalog(TEmpty) {}
    void BuildCompiled(const QString *onlySeries);

    QDomDocument FDocument;
    TCatalogNode FRoot;
    QString FParseError;
};
