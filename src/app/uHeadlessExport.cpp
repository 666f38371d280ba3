// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uHeadlessExport.h"

#include "app/uMain.h"
#include "app/uSizingActions.h"
#include "calc/SizingFile.h"
#include "calc/uCaculate.h"
#include "common/EchoedValue.h"
#include "common/uDefVar.h"
#include "pages/uSizingDocument.h"
#include "pages/uTypeFrame.h"
#include "pages/uUserDialogs.h"

#include <QApplication>

#include <iostream>

namespace {

// Shared by IsHeadlessPdfExport and RunHeadlessPdfExport, so both agree on which argument starts
// an export.
const QString ExportSwitch = QStringLiteral("--export-pdf");

// Without a screen, every message goes to the standard error stream.
class TStandardErrorDialogs : public TUserDialogs
{
public:
    // Every save prompt is answered with an empty name, because no one is there to choose a file.
    QString AskSaveFileName(QWidget *, const TSaveFileRequest &) override { return {}; }
    void ShowInformation(QWidget *, const QString &text) override
    {
        std::cerr << "varek-sizer: " << text.toStdString() << '\n';
    }
};

} // namespace

bool IsHeadlessPdfExport(const QStringList &arguments)
{
    // Needs an exact element match anywhere in the list; main uses it to choose the offscreen
    // platform before the QApplication is made.
    return arguments.contains(ExportSwitch);
}

int RunHeadlessPdfExport(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(ExportSwitch);
    // The PDF name and the sizing file are taken by position after the switch. With {prog,
    // --export-pdf, out.pdf}, the switch is at 1, and 1 + 2 = 3 is not below the size 3, so the
    // status is 2.
    if (at < 0 || at + 2 >= arguments.size()) {
        std::cerr << "varek-sizer: --export-pdf needs the PDF's name and a sizing file\n";
        return 2;
    }
    const QString pdfPath = arguments.at(at + 1);
    const QString sizingPath = arguments.at(at + 2);
    // The language codes of the command line, refused alike.
    const qsizetype lang = arguments.indexOf(QStringLiteral("--lang"));
    const QStringList codes = CommandLineLanguageCodes();
    // A --lang with no value, or with a value outside CommandLineLanguageCodes, also ends with
    // status 2; the value is echoed only when there is one.
    if (lang >= 0 && (lang + 1 >= arguments.size() || !codes.contains(arguments.at(lang + 1)))) {
        std::cerr << "varek-sizer: --lang "
                  << (lang + 1 < arguments.size() ? EchoedValue(arguments.at(lang + 1)) + QLatin1Char(' ') : QString())
                         .toStdString()
                  << "is not a language; use " << codes.join(QStringLiteral(", ")).toStdString() << '\n';
        return 2;
    }

    // Only the program path is passed, so the form sees none of the export's arguments. The
    // language is chosen before the step pages are built.
    TMainForm form(QLocale::system(), {arguments.first()});
    if (lang >= 0)
        form.ChooseLanguageCode(arguments.at(lang + 1));
    form.BuildStepPages();
    TSizingActions &actions = *form.SizingActions();
    actions.SetUserDialogs(std::make_unique<TStandardErrorDialogs>());
    actions.SheetInDocument = arguments.contains(QStringLiteral("--explain"));

    // The record is filled from the file directly: the report needs no page to be typed in.
    TSizing sizing;
    QString error;
    if (!TSizingFile::Load(sizingPath, form.TypeFrame->Catalog(), sizing, error)) {
        std::cerr << "varek-sizer: " << sizingPath.toStdString() << ": " << error.toStdString() << '\n';
        return 2;
    }
    TCaculate &record = form.Caculate();
    sizing.ApplyTo(record);
    record.CaculateAllHtmlResult = record.CaculateAllHtml(error);
    if (!record.CaculateAllHtmlResult) {
        std::cerr << "varek-sizer: " << error.toStdString() << '\n';
        return 1;
    }
    form.SizingDocument().SetHasResult(true);
    // Status 3 stays if the loop ends without the callback running. The finished flag covers a
    // callback that runs inside ExportPdfTo: QCoreApplication::exit does nothing while no event
    // loop runs, so exec is entered only when the export is still pending.
    int status = 3;
    bool finished = false;
    actions.ExportPdfTo(pdfPath, [&status, &finished](bool written) {
        status = written ? 0 : 3;
        finished = true;
        QCoreApplication::exit(status);
    });
    if (!finished)
        QApplication::exec();
    return status;
}
