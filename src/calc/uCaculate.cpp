// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/uCaculate.h"

#include "calc/ProductRules.h"
#include "common/uDefVar.h"

const TChosenModel &TCaculate::ChosenModel() const
{
    // Looks up the cached model by the drive type, series and variant nodes only, so the shaft
    // exit and motor nodes never change the result; the cache is mutable so const queries can fill
    // it.
    return FChosenModel.Get(ACheckedNode, BCheckedNode, CCheckedNode);
}

bool TCaculate::Validate(QString &ErrorMessage) const
{
    // Every rule is checked; a later failing rule overwrites an earlier message.
    bool valid = true;
    auto fail = [&](const QString &message) {
        ErrorMessage = message;
        valid = false;
    };

    // The upper limit comes from the chosen model, so it changes whenever the A, B or C node
    // changes.
    const double maxStroke = GetYouXiaoXingChengMaxValue();
    // The stroke must be above zero and at most the maximum: with a maximum of 1000, a stroke of
    // 1000 passes and a stroke of 0 fails.
    if (GreaterThan(YouXiaoXingCheng, maxStroke) || !GreaterThan(YouXiaoXingCheng, 0))
        // Translated as one text: only limits the language tables hold get translated.
        fail(TranslateText(QStringLiteral("有效行程需大于0，小于等于") + FormatGeneral(maxStroke)));
    // Mass and the three offsets may be zero, but acceleration, lead and speed below must be
    // strictly positive.
    if (LessThan(ZhiLiang, 0))
        fail(TranslateText(QStringLiteral("质量必须大于等于0")));
    if (LessThan(PianXinX, 0))
        fail(TranslateText(QStringLiteral("偏心x必须大于等于0")));
    if (LessThan(PianXinY, 0))
        fail(TranslateText(QStringLiteral("偏心y必须大于等于0")));
    if (LessThan(PianXinZ, 0))
        fail(TranslateText(QStringLiteral("偏心z必须大于等于0")));
    if (!GreaterThan(JiaSuDu, 0))
        fail(TranslateText(QStringLiteral("加速度必须大于0")));
    if (!GreaterThan(DaoCheng, 0))
        fail(TranslateText(QStringLiteral("导程必须大于0")));
    if (!GreaterThan(ZuiDaSuDu, 0))
        fail(TranslateText(QStringLiteral("最大速度必须大于0")));
    return valid;
}

QString TCaculate::GetDaoCheng() const
{
    return ChosenModel().Leads.toString();
}

double TCaculate::GetYouXiaoXingChengMaxValue() const
{
    return ChosenModel().MaxStroke;
}

QString TCaculate::GetRepeatAccuracy() const
{
    // Decided only by the chosen model's belt-drive flag.
    return IsBeltDrive() ? QStringLiteral("0.05") : QStringLiteral("0.01");
}

QString TCaculate::InstallPositionSourceName(TInstallPosition position)
{
    switch (position) {
    case TInstallPosition::Horizontal:
        return QStringLiteral("水平");
    case TInstallPosition::SideHanging:
        return QStringLiteral("侧挂");
    case TInstallPosition::Vertical:
        return QStringLiteral("垂直");
    case TInstallPosition::UpsideDown:
        return QStringLiteral("倒挂");
    }
    // Reached only for a value outside the four enumerators; the empty result is passed through
    // untranslated below.
    return QString();
}

QString TCaculate::GetInstallPositionName(TInstallPosition position)
{
    const QString source = InstallPositionSourceName(position);
    return source.isEmpty() ? source : TranslateText(source);
}

bool TCaculate::IsBeltDrive() const
{
    return ChosenModel().BeltDrive;
}

bool TCaculate::HasSeveralLeads() const
{
    // A comma in the lead list means several leads: "5,10" gives true and "10" gives false.
    return ChosenModel().Leads.contains(u',');
}

TModelCaptions TCaculate::ModelCaptions() const
{
    return ChosenModel().Captions;
}

QList<TInstallPosition> TCaculate::OfferedInstallPositions() const
{
    return ChosenModel().InstallPositions;
}

QList<double> TCaculate::OfferedLeads() const
{
    return ChosenModel().LeadValues;
}

QList<double> TCaculate::OfferedReductionRatios() const
{
    // The offered ratios depend only on whether the chosen model is belt-driven.
    return ::OfferedReductionRatios(ChosenModel().BeltDrive);
}

QString TCaculate::BadFigureMessage()
{
    return TranslateText(QStringLiteral("计算错误，请输入正确的参数"));
}

QString TCaculate::NoFormulaMessage()
{
    return TranslateText(QStringLiteral("未找到计算公式"));
}

// Motor capability runs only if the body load succeeds, so ErrorMessage holds the first failing
// stage's message; with no chain, both stages get null.
bool TCaculate::CaculateSizing(QString &ErrorMessage, TSizingChain *chain)
{
    // The body load validates the inputs first.
    return CaculateBenTiFuZai(ErrorMessage, chain ? &chain->BodyLoad : nullptr) &&
           CaculateMotorCapability(ErrorMessage, chain ? &chain->Motor : nullptr);
}
