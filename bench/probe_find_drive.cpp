// The search by load case under a display server: a committed field to the refreshed
// table.
//
//   probe_find_drive [--rounds N] [--lang CODE]   types a new mass into the window and
//       presses Enter, N times, alternating between two masses that both give a full
//       table: the commit, the sweep of the whole catalog with the margins, the new rows,
//       their sort and filter, and the repaint of the window that follows, up to the
//       pixels in its back buffer. Medians in ms, the first round left out.

#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uFindDriveWindow.h"
#include "pages/uLabelEditFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

double ProcessCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

void PressEnter(QLineEdit *edit)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InitProcessTexts();
    int rounds = 41;
    QString lang = QStringLiteral("cn");
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds"))
            rounds = std::max(2, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--lang"))
            lang = arguments[i + 1];
    }
    RegisterBuiltInLanguages();
    TLanguageStore::Instance().Choose(lang);

    const TCatalog catalog;
    TFindDriveWindow window(catalog);
    window.resize(1180, 640);
    window.show();
    Settle();
    // The load case of the recommend example: 20 kg, 50 mm above the carriage, 5 m/s²,
    // 800 mm at 1000 mm/s, horizontal.
    window.InstallPositionComboBox->setCurrentIndex(0);
    const QList<QPair<TLabelEditFrame *, const char *>> fields{
        {window.PianXinXLabelEditFrame, "0"},    {window.PianXinYLabelEditFrame, "0"},
        {window.PianXinZLabelEditFrame, "50"},   {window.ZhiLiangLabelEditFrame, "20"},
        {window.JiaSuDuLabelEditFrame, "5"},     {window.YouXiaoXingChengLabelEditFrame, "800"},
        {window.ZuiDaSuDuLabelEditFrame, "1000"}};
    for (const auto &[row, text] : fields) {
        Type(row->Edit, QString::fromLatin1(text));
        PressEnter(row->Edit);
    }
    Settle();

    QLineEdit *mass = window.ZhiLiangLabelEditFrame->Edit;
    std::vector<double> wall, cpu, commitWall;
    int rows = 0;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        Type(mass, i % 2 ? QStringLiteral("20") : QStringLiteral("21"));
        const double cpuStart = ProcessCpuMs();
        timer.start();
        PressEnter(mass);
        const double committed = timer.nsecsElapsed() / 1e6;
        // The repaint the new rows cause (the update requests they posted), drawn into the
        // window's back buffer and flushed to the display server.
        QCoreApplication::sendPostedEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (i > 0) {
            wall.push_back(ms);
            commitWall.push_back(committed);
            cpu.push_back(ProcessCpuMs() - cpuStart);
        }
        rows = window.ResultView->model()->rowCount();
        Settle();
    }

    QTextStream out(stdout);
    out << "platform " << QGuiApplication::platformName() << ", window " << window.width() << "x" << window.height()
        << ", " << rows << " rows shown (" << window.CountLabel->text() << "), " << wall.size() << " commits\n";
    out << "committed field to refreshed table: median " << Median(wall) << " ms wall, " << Median(cpu)
        << " ms cpu; slowest " << *std::max_element(wall.begin(), wall.end()) << " ms wall\n";
    out << "of which the commit, the sweep and the new rows: median " << Median(commitWall) << " ms wall\n";
    return 0;
}
