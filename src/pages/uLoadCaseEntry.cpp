// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uLoadCaseEntry.h"

#include "calc/LoadCaseFields.h"
#include "common/NumberText.h"
#include "common/uDefVar.h"

#include <iterator>

QString MissingInputMessage(TLoadCaseInput input)
{
    switch (input) {
    case TLoadCaseInput::Position:
        return TranslateText(QStringLiteral("请选择安装方向"));
    case TLoadCaseInput::PianXinX:
        return TranslateText(QStringLiteral("请输入偏心x值"));
    case TLoadCaseInput::PianXinY:
        return TranslateText(QStringLiteral("请输入偏心y值"));
    case TLoadCaseInput::PianXinZ:
        return TranslateText(QStringLiteral("请输入偏心z值"));
    case TLoadCaseInput::ZhiLiang:
        return TranslateText(QStringLiteral("请输入质量值"));
    case TLoadCaseInput::JiaSuDu:
        return TranslateText(QStringLiteral("请输入加速度值"));
    case TLoadCaseInput::YouXiaoXingCheng:
        return TranslateText(QStringLiteral("请输入有效行程值"));
    case TLoadCaseInput::ZuiDaSuDu:
        return TranslateText(QStringLiteral("请输入最大速度值"));
    }
    return {};
}

std::optional<TInstallPosition> TLoadCaseEntry::Position() const
{
    if (PositionIndex < 0 || PositionIndex >= static_cast<int>(std::size(AllInstallPositions)))
        return std::nullopt;
    return AllInstallPositions[PositionIndex];
}

bool TLoadCaseEntry::ToLoadCase(TLoadCase &loadCase, QString &message) const
{
    struct TField
    {
        const QString &text;
        double *value;
        TLoadCaseInput input;
    };
    double speed = 0;
    const TField fields[] = {
        {PianXinX, &loadCase.PianXinX, TLoadCaseInput::PianXinX},
        {PianXinY, &loadCase.PianXinY, TLoadCaseInput::PianXinY},
        {PianXinZ, &loadCase.PianXinZ, TLoadCaseInput::PianXinZ},
        {ZhiLiang, &loadCase.ZhiLiang, TLoadCaseInput::ZhiLiang},
        {JiaSuDu, &loadCase.JiaSuDu, TLoadCaseInput::JiaSuDu},
        {YouXiaoXingCheng, &loadCase.YouXiaoXingCheng, TLoadCaseInput::YouXiaoXingCheng},
        {ZuiDaSuDu, &speed, TLoadCaseInput::ZuiDaSuDu},
    };
    const std::optional<TInstallPosition> position = Position();
    if (!position) {
        message = MissingInputMessage(TLoadCaseInput::Position);
        return false;
    }
    for (const TField &field : fields) {
        if (field.text.trimmed().isEmpty()) {
            message = MissingInputMessage(field.input);
            return false;
        }
        // A lone full stop, or a number beyond what a double holds.
        if (!ReadNumber(field.text.trimmed(), field.value)) {
            message = TCaculate::BadFigureMessage();
            return false;
        }
    }
    loadCase.InstallPosition = *position;
    loadCase.ZuiDaSuDu = SpeedInMetresPerSecond(speed);
    loadCase.XianWeiChuanGanQi = SensorIndex < 0 ? 0 : SensorIndex;
    return true;
}
