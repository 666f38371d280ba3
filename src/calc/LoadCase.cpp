// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/LoadCase.h"

#include <QLocale>
#include <QString>

double TLoadCase::EnteredSpeed() const
{
    // The entered decimal divided by 1000 is the shortest text of the m/s kept, so moving
    // its decimal point back gives the entered number itself.
    QString text = QString::number(ZuiDaSuDu, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    bool ok = false;
    const int exponent = e < 0 ? 0 : text.mid(e + 1).toInt(&ok);
    if (ok) {
        text = text.left(e) + QStringLiteral("e%1").arg(exponent + 3);
        const double entered = text.toDouble(&ok);
        if (ok && entered / 1000 == ZuiDaSuDu)
            return entered;
    }
    return ZuiDaSuDu * 1000;
}

void TLoadCase::CopyTo(TCaculate &record) const
{
    record.InstallPosition = InstallPosition;
    record.PianXinX = PianXinX;
    record.PianXinY = PianXinY;
    record.PianXinZ = PianXinZ;
    record.ZhiLiang = ZhiLiang;
    record.JiaSuDu = JiaSuDu;
    record.XianWeiChuanGanQi = XianWeiChuanGanQi;
    record.YouXiaoXingCheng = YouXiaoXingCheng;
    record.ZuiDaSuDu = ZuiDaSuDu;
}

TLoadCase TLoadCase::FromRecord(const TCaculate &record)
{
    return {.InstallPosition = record.InstallPosition,
            .PianXinX = record.PianXinX,
            .PianXinY = record.PianXinY,
            .PianXinZ = record.PianXinZ,
            .ZhiLiang = record.ZhiLiang,
            .JiaSuDu = record.JiaSuDu,
            .YouXiaoXingCheng = record.YouXiaoXingCheng,
            .ZuiDaSuDu = record.ZuiDaSuDu,
            .XianWeiChuanGanQi = record.XianWeiChuanGanQi};
}

void ChooseModel(TCaculate &record, const TCatalogPath &path)
{
    record.ACheckedNode = path.A;
    record.BCheckedNode = path.B;
    record.CCheckedNode = path.C;
    record.DCheckedNode = path.D;
    record.ECheckedNode = path.E;
    record.PXPath = GetNodePXPath(path.E);
}
