#include "catalog/Catalog.h"

#include "common/uDefVar.h"

namespace {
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

QStringList TCatalogPath::Captions() const
{
    return {GetNodeCaption(A), GetNodeCaption(B), GetNodeCaption(C), GetNodeCaption(D), GetNodeCaption(E)};
}

TCatalog::TCatalog()
    : TCatalog(LoadResourceText(QStringLiteral("catalog")))
{
}

TCatalog::TCatalog(const QString &xmlText)
{
    QString message;
    int line = 0;
    int column = 0;
    if (!FDocument.setContent(xmlText, &message, &line, &column)) {
        FParseError = QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
        return;
    }
    FRoot = FDocument.documentElement();
}

QList<TCatalogNode> TCatalog::Children(const TCatalogNode &node)
{
    QList<TCatalogNode> out;
    for (TCatalogNode child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        out.append(child);
    return out;
}

QList<TCatalogPath> TCatalog::Paths() const
{
    QList<TCatalogPath> out;
    for (const TCatalogNode &a : DriveTypes())
        for (const TCatalogNode &b : Children(a))
            for (const TCatalogNode &c : Children(b))
                for (const TCatalogNode &d : Children(c))
                    for (const TCatalogNode &e : Children(d))
                        out.append({a, b, c, d, e});
    return out;
}
