#include "pages/uConfigFrame.h"

#include "calc/uCaculate.h"

#include <QPushButton>
#include <QVBoxLayout>

TConfigFrame::TConfigFrame(TCaculate &record, QWidget *parent)
    : QWidget(parent)
    , FRecord(record)
{
    auto *layout = new QVBoxLayout(this);
    PreSetupButton = new QPushButton(QStringLiteral("上一步"), this);
    CaculateAllButton = new QPushButton(QStringLiteral("计算"), this);
    layout->addStretch();
    layout->addWidget(PreSetupButton);
    layout->addWidget(CaculateAllButton);
}

void TConfigFrame::PrepareForModel() {}

void TConfigFrame::CaculateAllButtonClick() {}

void TConfigFrame::ApplyLanguageLayout(int) {}
