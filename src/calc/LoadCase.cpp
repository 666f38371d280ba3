// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/LoadCase.h"

#include <QLocale>
#include <QString>

namespace {

// A millimetre is 10^-3 m: the decimal point moves by this many places.
constexpr int MillimetreDecimals = 3;
constexpr double MillimetresPerMetre = 1000;

} // namespace

double SpeedInMetresPerSecond(double millimetresPerSecond)
{
    return millimetresPerSecond / MillimetresPerMetre;
}

double SpeedInMillimetresPerSecond(double metresPerSecond)
{
    return metresPerSecond * MillimetresPerMetre;
}

double TLoadCase::EnteredSpeed() const
{
    // The entered decimal in mm/s, converted, is the shortest text of the m/s kept, so
    // moving its decimal point back gives the entered number itself.
    QString text = QString::number(ZuiDaSuDu, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    bool ok = false;
    const int exponent = e < 0 ? 0 : text.mid(e + 1).toInt(&ok);
    if (ok) {
        text = text.left(e) + QStringLiteral("e%1").arg(exponent + MillimetreDecimals);
        const double entered = text.toDouble(&ok);
        if (ok && SpeedInMetresPerSecond(entered) == ZuiDaSuDu)
            return entered;
    }
    return SpeedInMillimetresPerSecond(ZuiDaSuDu);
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
