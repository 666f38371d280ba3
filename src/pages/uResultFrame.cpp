#include "pages/uResultFrame.h"

#include "calc/uCaculate.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TResultFrame::TResultFrame(TCaculate &record, QWidget *parent)
    : QWidget(parent)
    , FRecord(record)
{
    auto *layout = new QVBoxLayout(this);
    TopLayout = new QWidget(this);
    auto *bar = new QHBoxLayout(TopLayout);
    PreSetupButton = new QPushButton(QStringLiteral("上一步"), TopLayout);
    ExportReportButton = new QPushButton(QStringLiteral("导出报告"), TopLayout);
    DataGraphsButton = new QPushButton(QStringLiteral("数据分析图"), TopLayout);
    bar->addWidget(PreSetupButton);
    bar->addStretch();
    bar->addWidget(ExportReportButton);
    bar->addWidget(DataGraphsButton);
    layout->addWidget(TopLayout);
    layout->addStretch();
}

void TResultFrame::LoadReport(const QString &) {}
void TResultFrame::SetReportVisible(bool) {}
void TResultFrame::SetDataGraphsButtonShown(bool shown) { DataGraphsButton->setVisible(shown); }
void TResultFrame::ShowRendering(const QString &) {}
void TResultFrame::TranslateSelf() {}
void TResultFrame::ApplyLanguageLayout(int) {}
