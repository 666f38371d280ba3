// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/uDefVar.h"

#include <QStringList>

#include <algorithm>

QString InterfaceFontName = QStringLiteral("Microsoft YaHei");
const QString BrandName = QStringLiteral("Varek");
const QString ProductTitle = QStringLiteral("Varek ZirovedozozIzozov");
const QString ProgramVersion = QStringLiteral("V4.1.2");

QString LoadResourceText(const QString &name)
{
    QString text = QString::fromUtf8(TResourceRegistry::Instance().Bytes(name));
    // A byte-order mark is an encoding mark of the file, not the first character of its text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString LoadResourceBase64(const QString &name)
{
    // QByteArray::toBase64 never breaks lines, which is the one-line form wanted.
    return QString::fromLatin1(TResourceRegistry::Instance().Bytes(name).toBase64());
}

QString TranslateText(const QString &text)
{
    return TLanguageStore::Instance().Translate(text);
}

namespace {
// Hands each piece of the filled message to `take` in order: the runs of the pattern,
// "%" for "%%", and the arguments for "%s" (none for a place without an argument).
template <typename TArg, typename TTake>
void WalkMessage(QStringView pattern, const TArg *args, qsizetype argCount, TTake take)
{
    qsizetype next = 0;
    qsizetype runStart = 0; // first character not yet taken
    qsizetype i = pattern.indexOf(QLatin1Char('%'));
    while (i >= 0 && i + 1 < pattern.size()) {
        const QChar k = pattern[i + 1];
        if (k != QLatin1Char('%') && k != QLatin1Char('s')) {
            i = pattern.indexOf(QLatin1Char('%'), i + 1);
            continue;
        }
        take(pattern.sliced(runStart, i - runStart));
        if (k == QLatin1Char('%')) {
            take(QStringView(u"%"));
        } else {
            if (next < argCount)
                take(QStringView(args[next]));
            ++next;
        }
        runStart = i + 2;
        i = pattern.indexOf(QLatin1Char('%'), runStart);
    }
    take(pattern.sliced(runStart));
}

// Measured first, then written in place: one allocation per message, as the judgement
// texts of every sizing are built this way.
template <typename TArg> QString FillMessage(const QString &sourceText, const TArg *args, qsizetype argCount)
{
    const QString pattern = TranslateText(sourceText);
    qsizetype size = 0;
    WalkMessage(QStringView(pattern), args, argCount, [&size](QStringView piece) { size += piece.size(); });
    QString out(size, Qt::Uninitialized);
    QChar *at = out.data();
    WalkMessage(QStringView(pattern), args, argCount,
                [&at](QStringView piece) { at = std::copy(piece.begin(), piece.end(), at); });
    return out;
}
} // namespace

QString FormatMessage(const QString &sourceText, std::initializer_list<QStringView> args)
{
    return FillMessage(sourceText, args.begin(), static_cast<qsizetype>(args.size()));
}

QString FormatMessage(const QString &sourceText, const QStringList &args)
{
    return FillMessage(sourceText, args.constData(), args.size());
}

const QString &ErrorIconBase64()
{
    static const QString icon = LoadResourceBase64(QStringLiteral("PngImage_error"));
    return icon;
}

const QString &GoodIconBase64()
{
    static const QString icon = LoadResourceBase64(QStringLiteral("PngImage_Good"));
    return icon;
}

const QString &ReportHtmlTemplate()
{
    static const QString page = LoadResourceText(QStringLiteral("reporthtml"));
    return page;
}

const QString &ReportMhtTemplate()
{
    static const QString document = LoadResourceText(QStringLiteral("reportmht"));
    return document;
}

void InitProcessTexts()
{
    InterfaceFontName = QStringLiteral("Microsoft YaHei");
}

QStringList CommandLineLanguageCodes()
{
    QStringList codes;
    for (const TLanguageResource &language : BuiltInLanguages)
        codes << QString::fromLatin1(language.code);
    return codes << QStringLiteral("en");
}

QString InterfaceFontForLanguage(const QString &code)
{
    if (code == QLatin1String("cn"))
        return QStringLiteral("Microsoft YaHei");
    if (code == QLatin1String("tw"))
        return QStringLiteral("Microsoft JhengHei");
    return QStringLiteral("Verdana");
}

void RegisterBuiltInLanguages()
{
    for (const TLanguageResource &lang : BuiltInLanguages)
        RegisterBuiltInLanguage(QString::fromLatin1(lang.code));
}

void ChooseBuiltInLanguage(const QString &code)
{
    TLanguageStore &store = TLanguageStore::Instance();
    if (!store.HasTable(code))
        RegisterBuiltInLanguage(code);
    store.Choose(code);
}

bool RegisterBuiltInLanguage(const QString &code)
{
    for (const TLanguageResource &lang : BuiltInLanguages)
        if (code == QLatin1String(lang.code)) {
            TLanguageStore::Instance().Register(code, LoadResourceText(QString::fromLatin1(lang.resource)));
            return true;
        }
    return false;
}
