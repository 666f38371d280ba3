#include "pages/uLoadCaseEntry.h"

#include "common/NumberText.h"
#include "common/uDefVar.h"

#include <iterator>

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
        const char16_t *missing;
    };
    double speed = 0;
    const TField fields[] = {
        {PianXinX, &loadCase.PianXinX, u"请输入偏心x值"},
        {PianXinY, &loadCase.PianXinY, u"请输入偏心y值"},
        {PianXinZ, &loadCase.PianXinZ, u"请输入偏心z值"},
        {ZhiLiang, &loadCase.ZhiLiang, u"请输入质量值"},
        {JiaSuDu, &loadCase.JiaSuDu, u"请输入加速度值"},
        {YouXiaoXingCheng, &loadCase.YouXiaoXingCheng, u"请输入有效行程值"},
        {ZuiDaSuDu, &speed, u"请输入最大速度值"},
    };
    const std::optional<TInstallPosition> position = Position();
    if (!position) {
        message = TranslateText(QStringLiteral("请选择安装方向"));
        return false;
    }
    for (const TField &field : fields) {
        if (field.text.trimmed().isEmpty()) {
            message = TranslateText(QString::fromUtf16(field.missing));
            return false;
        }
        // A lone full stop, or a number beyond what a double holds.
        if (!ReadNumber(field.text.trimmed(), field.value)) {
            message = TranslateText(QStringLiteral("计算错误，请输入正确的参数"));
            return false;
        }
    }
    loadCase.InstallPosition = *position;
    loadCase.ZuiDaSuDu = speed / 1000; // mm/s to m/s, as the parameter page stores it
    loadCase.XianWeiChuanGanQi = SensorIndex < 0 ? 0 : SensorIndex;
    return true;
}
