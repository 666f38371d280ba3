// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "catalog/Catalog.h"

#include "catalog/CompiledCatalog.h"

#include <vector>

namespace {
// Checks for a null node first, so each of the four readers below gives the empty text for an
// absent node without asking the element.
QString Attribute(const TCatalogNode &node, const QString &name)
{
    return node.isNull() ? QString() : node.attribute(name);
}
} // namespace

QString GetNodeCaption(const TCatalogNode &node)
{
    return Attribute(node, QStringLiteral("Caption"));
}
QString GetNodeID(const TCatalogNode &node)
{
    return Attribute(node, QStringLiteral("ID"));
}
QString GetNodeImgPath(const TCatalogNode &node)
{
    return Attribute(node, QStringLiteral("ImgPath"));
}
QString GetNodePXPath(const TCatalogNode &node)
{
    return Attribute(node, QStringLiteral("PXPath"));
}

// Always five captions, in level order A to E; a null level adds an empty caption rather than
// shortening the list.
QStringList TCatalogPath::Captions() const
{
    return {GetNodeCaption(A), GetNodeCaption(B), GetNodeCaption(C), GetNodeCaption(D), GetNodeCaption(E)};
}

// A null filter keeps every series, so this is the whole built-in catalog.
TCatalog::TCatalog()
{
    BuildCompiled(nullptr);
}

// Starts from the private TEmpty constructor, which builds nothing; starting from the default
// constructor would leave the whole catalog's document element in FDocument before the filtered
// one was added.
TCatalog TCatalog::BuiltInSeries(const QString &seriesCaption)
{
    TCatalog catalog(TCatalog::TEmpty{});
    catalog.BuildCompiled(&seriesCaption);
    return catalog;
}

void TCatalog::BuildCompiled(const QString *onlySeries)
{
    // Depth counts from the document element at 0, so drive types sit at 1 and series at 2.
    constexpr int SeriesDepth = 2; // document element, drive type, series
    // The compiled form's texts are static: the document refers to them without copies.
    const auto text = [](const TCompiledText &t) {
        // fromRawData wraps the UTF-16 tables in place, so the document's texts depend on those
        // tables living as long as the program.
        return QString::fromRawData(reinterpret_cast<const QChar *>(t.Data), t.Size);
    };
    // Scans only this element's slice of the attribute table for "Caption"; an element without one
    // gives an empty view.
    const auto caption = [](const TCompiledElement &element) {
        for (int a = element.FirstAttribute; a < element.FirstAttribute + element.AttributeCount; ++a)
            if (QStringView(CompiledCatalogAttributes[a].Name.Data, CompiledCatalogAttributes[a].Name.Size) ==
                u"Caption")
                return QStringView(CompiledCatalogAttributes[a].Value.Data, CompiledCatalogAttributes[a].Value.Size);
        return QStringView();
    };
    // open[d] is the last element made at depth d, so after trimming to an element's depth, back()
    // is its parent.
    std::vector<QDomElement> open; // the innermost element at each depth so far
    int skipBelow = -1;            // depth of a left-out series; its subtree is left out too
    for (int i = 0; i < CompiledCatalogElementCount; ++i) {
        const TCompiledElement &compiled = CompiledCatalogElements[i];
        // The table is in document order, so every element deeper than a left-out series that
        // follows it is one of its descendants; the first element back at that depth or shallower
        // ends the skip.
        if (skipBelow >= 0 && compiled.Depth > skipBelow)
            continue;
        skipBelow = -1;
        // Only elements at series depth are tested, so the document element and every drive type
        // are kept even when no series matches.
        if (onlySeries && compiled.Depth == SeriesDepth && caption(compiled) != *onlySeries) {
            skipBelow = compiled.Depth;
            continue;
        }
        QDomElement element = FDocument.createElement(text(compiled.Name));
        for (int a = compiled.FirstAttribute; a < compiled.FirstAttribute + compiled.AttributeCount; ++a)
            element.setAttribute(text(CompiledCatalogAttributes[a].Name), text(CompiledCatalogAttributes[a].Value));
        // Example: after depths 0, 1, 2, 3 an element at depth 2 trims open to three entries, and
        // its parent is the depth-1 drive type. At depth 0, open is emptied and the element
        // becomes the document element.
        open.resize(size_t(compiled.Depth));
        if (open.empty())
            FDocument.appendChild(element);
        else
            open.back().appendChild(element);
        open.push_back(element);
    }
    // With an empty element table this stays null and IsValid() is false.
    FRoot = FDocument.documentElement();
}

TCatalog::TCatalog(const QString &xmlText)
{
    QString message;
    int line = 0;
    int column = 0;
    // On failure FRoot stays null, so IsValid() is false, and ParseError() carries the parser's
    // message with the line and column it stopped at.
    if (!FDocument.setContent(xmlText, &message, &line, &column)) {
        FParseError = QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
        return;
    }
    FRoot = FDocument.documentElement();
}

QList<TCatalogNode> TCatalog::Children(const TCatalogNode &node)
{
    QList<TCatalogNode> out;
    // Walks element siblings only, so text and comment nodes are skipped; a null node gives an
    // empty list.
    for (TCatalogNode child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        out.append(child);
    return out;
}

QList<TCatalogPath> TCatalog::Paths() const
{
    QList<TCatalogPath> out;
    // Only branches that reach the fifth level make a path; a drive type, series, variant or exit
    // with no element children below it adds nothing.
    for (const TCatalogNode &a : DriveTypes())
        for (const TCatalogNode &b : Children(a))
            for (const TCatalogNode &c : Children(b))
                for (const TCatalogNode &d : Children(c))
                    for (const TCatalogNode &e : Children(d))
                        out.append({a, b, c, d, e});
    return out;
}
