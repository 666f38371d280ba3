#include "pages/uDataGraphsFrame.h"

#include "calc/uCaculate.h"

#include <QPushButton>
#include <QVBoxLayout>

TDataGraphsFrame::TDataGraphsFrame(TCaculate &record, QWidget *parent)
    : QWidget(parent)
    , FRecord(record)
{
    auto *layout = new QVBoxLayout(this);
    PreSetupButton = new QPushButton(QStringLiteral("上一步"), this);
    layout->addWidget(PreSetupButton);
    layout->addStretch();
}

void TDataGraphsFrame::GenerateGraphs() {}
void TDataGraphsFrame::SetChartVisible(bool) {}
