// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "report/ReportLines.h"

#include "calc/LoadCaseFields.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"

namespace {

// Translates the label as a whole, colon included, and appends the value untranslated, so the
// figures and units stay exactly as they were formatted.
QString Line(const char16_t *label, const QString &value)
{
    return TranslateText(QString::fromUtf16(label)) + value;
}

} // namespace

// The list's order is the order both reports print. The acceleration unit comes from the caller
// because each report writes it its own way: the HTML report passes "m/s² " with a trailing space.
QStringList LoadCaseLines(const TCaculate &record, const QString &accelerationUnit)
{
    QStringList lines{
        Line(u"型号：", record.GetModelDesignation()),
        Line(u"负载位置：", TCaculate::GetInstallPositionName(record.InstallPosition)),
        Line(u"Dx：", FormatGeneral(record.PianXinX) + QStringLiteral("mm")),
        Line(u"Dy：", FormatGeneral(record.PianXinY) + QStringLiteral("mm")),
        Line(u"Dz：", FormatGeneral(record.PianXinZ) + QStringLiteral("mm")),
        Line(u"质量：", FormatGeneral(record.ZhiLiang) + QStringLiteral("kg")),
        Line(u"导程：", FormatGeneral(record.DaoCheng) + QStringLiteral("mm")),
        Line(u"加速度：", FormatGeneral(record.JiaSuDu) + accelerationUnit),
        Line(u"有效行程：", FormatGeneral(record.YouXiaoXingCheng) + QStringLiteral("mm")),
    };
    // Only a belt drive gets the ratio line, so a screw drive's list has ten lines and a belt
    // drive's eleven.
    if (record.IsBeltDrive())
        lines << Line(u"减速比：", FormatGeneral(record.JianSuBi));
    // The stored maximum speed goes through SpeedInMillimetresPerSecond before it is formatted, so
    // the line always reads in mm/s.
    lines << Line(u"最大速度：", FormatGeneral(SpeedInMillimetresPerSecond(record.ZuiDaSuDu)) + QStringLiteral("mm/s"));
    return lines;
}

QString ReportTitle()
{
    return BrandName + QLatin1Char(' ') + TranslateText(QStringLiteral("设计报告"));
}

QString RepeatAccuracyText(const TCaculate &record)
{
    return TranslateText(QStringLiteral("重复定位精度：±")) + record.GetRepeatAccuracy();
}
