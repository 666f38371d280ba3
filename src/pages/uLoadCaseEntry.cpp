// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uLoadCaseEntry.h"

#include "calc/LoadCaseFields.h"
#include "calc/ProductRules.h"
#include "calc/SizingFile.h"
#include "common/NumberText.h"
#include "common/uDefVar.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

// Each input maps to a fixed source text, translated when asked for.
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
    // Reached only for a value outside the enumerators.
    return {};
}

QString LeadMissingMessage()
{
    return TranslateText(QStringLiteral("导程数据获取失败"));
}

QString RatioMissingMessage()
{
    return TranslateText(QStringLiteral("请选择减速比"));
}

std::optional<TInstallPosition> TLoadCaseEntry::Position() const
{
    // Any index outside the table, such as the default -1, gives no position.
    if (PositionIndex < 0 || PositionIndex >= static_cast<int>(std::size(AllInstallPositions)))
        return std::nullopt;
    return AllInstallPositions[PositionIndex];
}

bool TLoadCaseEntry::ToLoadCase(TLoadCase &loadCase, QString &message) const
{
    // Each entry ties a text to its destination and its message. The pointers aim into loadCase or
    // the local speed, so the array is valid only within this call.
    struct TField
    {
        const QString &text;
        double *value;
        TLoadCaseInput input;
    };
    // The speed is read into a local first because it is stored only after SpeedInMetresPerSecond
    // converts it.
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
    // The position is checked before any text, the first input in the order of TLoadCaseInput.
    if (!position) {
        message = MissingInputMessage(TLoadCaseInput::Position);
        return false;
    }
    // The fields are checked in table order; the first empty or unreadable one stops the loop with
    // its message.
    for (const TField &field : fields) {
        // A text of blanks alone counts as empty.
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
    // A negative sensor index is stored as 0.
    loadCase.XianWeiChuanGanQi = SensorIndex < 0 ? 0 : SensorIndex;
    return true;
}

bool TSizingInputs::ToSizing(TSizing &sizing, QString &message) const
{
    // Without a chosen model no field is read.
    if (!HasModel()) {
        message = QCoreApplication::translate("TSizingInputs", "请先选择型号。");
        return false;
    }
    // Reading into a local and moving it only on success leaves sizing untouched by a failed call.
    TSizing read;
    read.Path = Path;
    if (!Entry.ToLoadCase(read.LoadCase, message))
        return false;
    if (!ReadNumber(DaoCheng.trimmed(), &read.DaoCheng)) {
        message = LeadMissingMessage();
        return false;
    }
    // A model with one ratio (a screw drive: 1) takes it whatever the hidden list holds.
    const QList<double> ratios = OfferedReductionRatios(Path);
    // The first offered ratio, or 1 when none is offered. Only with two or more ratios is the
    // JianSuBi text read; for example, offered 5 and 10 with text "10" gives 10.
    read.JianSuBi = ratios.value(0, 1);
    if (ratios.size() > 1 && !ReadNumber(JianSuBi, &read.JianSuBi)) {
        message = RatioMissingMessage();
        return false;
    }
    sizing = std::move(read);
    return true;
}

bool TSizingInputs::operator==(const TSizingInputs &other) const
{
    // Only the nodes A to E decide whether two paths match here.
    const auto nodes = [](const TCatalogPath &path) { return std::array{path.A, path.B, path.C, path.D, path.E}; };
    return nodes(Path) == nodes(other.Path) && Entry == other.Entry && DaoCheng == other.DaoCheng &&
           JianSuBi == other.JianSuBi;
}
