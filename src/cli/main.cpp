// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/CliApp.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace {

// A language's translations, read from its file when a text is first translated: most runs
// (recommend, a plain size) print only the language tables' texts and never ask.
class TTranslatorOnDemand final : public QTranslator
{
public:
    explicit TTranslatorOnDemand(QString fileName)
        : FFileName(std::move(fileName))
    {
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        // A file that does not read leaves the source texts, as an absent one does.
        std::call_once(FRead, [this] { (void)const_cast<TTranslatorOnDemand *>(this)->load(FFileName); });
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }

private:
    const QString FFileName;
    mutable std::once_flag FRead;
};

// A standard descriptor the caller closed (">&-") stays taken, by /dev/null opened the
// other way round: a file the run opens never lands on it (an answer written into a
// report), and reading or writing it fails as it would on the closed descriptor.
void HoldClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number is this one, since the lower ones are held.
        ::open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    HoldClosedStandardDescriptors();
    QCoreApplication app(argc, argv);
    TCliApp cli(std::cout, std::cerr);
    // The messages of a bad sizing file come in the language the run prints in; only that
    // language's translations are read. "en" has no file: it prints the source texts.
    std::unique_ptr<TTranslatorOnDemand> translator;
    cli.LanguageChosen = [&translator](const QString &code) {
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
        translator.reset();
        const QString fileName = QStringLiteral(":/i18n/varek_") + code + QStringLiteral(".qm");
        if (!QFile::exists(fileName))
            return;
        translator = std::make_unique<TTranslatorOnDemand>(fileName);
        QCoreApplication::installTranslator(translator.get());
    };
    return cli.Run(QCoreApplication::arguments());
}
