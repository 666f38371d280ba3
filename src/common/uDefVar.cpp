#include "common/uDefVar.h"

#include <QStringList>

QString ErrorIconBase64;
QString GoodIconBase64;
QString ReportHtmlTemplate;
QString ReportMhtTemplate;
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

QString FormatMessage(const QString &sourceText, const QStringList &args)
{
    const QString pattern = TranslateText(sourceText);
    const QStringView view(pattern);
    QString out;
    out.reserve(pattern.size() + 16);
    qsizetype next = 0;
    qsizetype runStart = 0; // first character not yet copied
    for (qsizetype i = 0; i + 1 < view.size(); ++i) {
        if (view[i] != QLatin1Char('%'))
            continue;
        const QChar k = view[i + 1];
        if (k != QLatin1Char('%') && k != QLatin1Char('s'))
            continue;
        out += view.sliced(runStart, i - runStart);
        if (k == QLatin1Char('%')) {
            out += QLatin1Char('%');
        } else {
            if (next < args.size())
                out += args.at(next);
            ++next;
        }
        ++i;
        runStart = i + 1;
    }
    out += view.sliced(runStart);
    return out;
}

void InitProcessTexts()
{
    ErrorIconBase64 = LoadResourceBase64(QStringLiteral("PngImage_error"));
    GoodIconBase64 = LoadResourceBase64(QStringLiteral("PngImage_Good"));
    ReportHtmlTemplate = LoadResourceText(QStringLiteral("reporthtml"));
    ReportMhtTemplate = LoadResourceText(QStringLiteral("reportmht"));
    InterfaceFontName = QStringLiteral("Microsoft YaHei");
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

bool RegisterBuiltInLanguage(const QString &code)
{
    for (const TLanguageResource &lang : BuiltInLanguages)
        if (code == QLatin1String(lang.code)) {
            TLanguageStore::Instance().Register(code, LoadResourceText(QString::fromLatin1(lang.resource)));
            return true;
        }
    return false;
}
