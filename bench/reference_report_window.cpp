// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The first-report probe's reference: a bare window of the main window's size whose
// browser libraries are loaded at start and whose browser view is made at the click,
// as a program that links the browser would show its first report.
//
//   reference_report_window MS [FILE]
//                 waits MS after showing the window, then makes the view, gives it the
//                 probe's report and prints report_ms=… (click to the report's title on the
//                 screen) and resident_kb=… (before the click); saves the strip it decided
//                 on as FILE where given

#include "ReportPixelWatch.h"
#include "calc/LoadCase.h"
#include "common/uDefVar.h"
#include "report/ReportLines.h"

#include <QApplication>
#include <QFontInfo>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {
// The probe's load case, as probe_report enters it through the pages.
QString ProbeReport()
{
    RegisterBuiltInLanguages();
    TLanguageStore::Instance().Choose(QStringLiteral("cn"));
    InterfaceFontName = QStringLiteral("Microsoft YaHei");
    const TCatalog catalog;
    TCaculate record;
    for (const TCatalogPath &path : catalog.Paths())
        if (GetNodeCaption(path.B) == u"KBF50" && GetNodeCaption(path.C) == u"加宽导轨" &&
            GetNodeCaption(path.E) == u"MS") {
            ChooseModel(record, path);
            break;
        }
    TLoadCase load;
    load.PianXinZ = 10;
    load.ZhiLiang = 5;
    load.JiaSuDu = 3;
    load.YouXiaoXingCheng = 300;
    load.ZuiDaSuDu = 0.5;
    load.CopyTo(record);
    record.DaoCheng = 10;
    record.JianSuBi = 1;
    QString error;
    return record.CaculateAllHtml(error) ? record.AllHtmlExportContent : QString();
}
} // namespace

int main(int argc, char *argv[])
{
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Drawn in software, as the program draws without -d2d.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    InitProcessTexts();
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Microsoft YaHei"), QStringLiteral("Noto Sans CJK SC"));
    const int idleMs = argc > 1 ? std::atoi(argv[1]) : 3000;
    const QString html = ProbeReport();
    if (html.isEmpty())
        return 1;

    QWidget window;
    window.resize(1280, 800);
    QWebEngineView *view = nullptr;
    std::unique_ptr<TReportPixelWatch> watch;
    bool shown = false;
    TStallMeter stalls([&shown] { return shown; });
    QTimer::singleShot(0, [&shown] { shown = true; });
    QTimer::singleShot(idleMs, [&] {
        stalls.Stop();
        const double stall = stalls.LongestMs();
        const long residentKb = ProbeResidentKb();
        const double clicked = ProbeNowMs();
        view = new QWebEngineView(&window);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        const QString family = QFontInfo(QFont(InterfaceFontName)).family();
        view->settings()->setFontFamily(QWebEngineSettings::StandardFont, family);
        view->settings()->setFontFamily(QWebEngineSettings::SansSerifFont, family);
        view->setGeometry(0, 160, 640, 600);
        view->setHtml(html);
        view->show();
        const QString stripPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
        watch = std::make_unique<TReportPixelWatch>(
            view, ReportTitle(), family,
            [=](double seen) {
                std::printf("report_ms=%.3f resident_kb=%ld stall_ms=%.3f\n", seen - clicked, residentKb, stall);
                std::fflush(stdout);
                QApplication::quit();
            },
            stripPath);
    });
    QTimer::singleShot(idleMs + 30000, [] { QApplication::exit(2); });
    window.show();
    return application.exec();
}
