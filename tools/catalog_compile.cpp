// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Compiles the catalog XML into the tables of catalog/CompiledCatalog.h, as C++ source.
//
//   varek_catalog_compile catalog.xml CompiledCatalogData.cpp
//
// Only elements and their attributes are carried (and comments left out): the catalog
// holds nothing else. Text other than white space, CDATA or processing instructions make
// the build fail rather than be dropped without a word.

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {
struct TCompiler
{
    QStringList Texts; // every distinct name and value, emitted once each
    QHash<QString, int> TextIndex;
    QStringList Elements;
    QStringList Attributes;
    QString Error;

    QString Text(const QString &text)
    {
        auto found = TextIndex.constFind(text);
        const int index = found != TextIndex.constEnd() ? *found : int(Texts.size());
        if (found == TextIndex.constEnd()) {
            TextIndex.insert(text, index);
            Texts.append(text);
        }
        return QStringLiteral("{t%1, %2}").arg(index).arg(text.size());
    }

    void Element(const QDomElement &element, int depth)
    {
        const QDomNamedNodeMap attributes = element.attributes();
        Elements.append(QStringLiteral("    {%1, %2, %3, %4},")
                            .arg(depth)
                            .arg(Text(element.tagName()))
                            .arg(Attributes.size())
                            .arg(attributes.count()));
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            Attributes.append(QStringLiteral("    {%1, %2},").arg(Text(attribute.name()), Text(attribute.value())));
        }
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement())
                Element(child.toElement(), depth + 1);
            else if (child.isComment())
                continue;
            else if (!child.isText() || !child.nodeValue().trimmed().isEmpty())
                Error = QStringLiteral("%1 under <%2> (line %3) cannot be compiled")
                            .arg(child.isText() ? QStringLiteral("text") : QStringLiteral("a node"), element.tagName())
                            .arg(child.lineNumber());
        }
    }

    QString Source() const
    {
        QString out;
        QTextStream s(&out);
        s << "// Generated from the catalog XML by varek_catalog_compile. Do not edit.\n\n"
          << "#include \"catalog/CompiledCatalog.h\"\n\nnamespace {\n";
        for (int i = 0; i < Texts.size(); ++i) {
            s << "constexpr char16_t t" << i << "[] = {";
            for (const QChar c : Texts[i])
                s << "0x" << QString::number(c.unicode(), 16) << ", ";
            s << "0};\n";
        }
        s << "} // namespace\n\nconst TCompiledElement CompiledCatalogElements[] = {\n"
          << Elements.join(QLatin1Char('\n')) << "\n};\n"
          << "const int CompiledCatalogElementCount = " << Elements.size() << ";\n"
          << "const TCompiledAttribute CompiledCatalogAttributes[] = {\n"
          << (Attributes.isEmpty() ? QStringLiteral("    {{t0, 0}, {t0, 0}},") : Attributes.join(QLatin1Char('\n')))
          << "\n};\n";
        return out;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s catalog.xml output.cpp\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(QString::fromUtf8(input.readAll()), &message, &line)) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], line, qPrintable(message));
        return 1;
    }
    TCompiler compiler;
    compiler.Text(QString()); // t0: the empty text
    compiler.Element(document.documentElement(), 0);
    if (!compiler.Error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(compiler.Error));
        return 1;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(compiler.Source().toUtf8()) < 0 || !output.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
