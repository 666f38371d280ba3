#include "calc/LoadCase.h"

#include "common/NumberText.h"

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

void ChooseModel(TCaculate &record, const TCatalogPath &path)
{
    record.ACheckedNode = path.A;
    record.BCheckedNode = path.B;
    record.CCheckedNode = path.C;
    record.DCheckedNode = path.D;
    record.ECheckedNode = path.E;
    record.PXPath = GetNodePXPath(path.E);
}

QList<double> OfferedLeads(const TCaculate &record)
{
    QList<double> leads;
    const QString text = record.GetDaoCheng();
    if (text.isEmpty())
        return leads;
    for (const QString &item : text.split(QLatin1Char(','))) {
        double lead = 0;
        if (ReadNumber(item, &lead))
            leads.append(lead);
    }
    return leads;
}

QStringList OfferedReductionRatioTexts()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2.2"), QStringLiteral("3"),
            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),   QStringLiteral("7"),
            QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
}

QList<double> OfferedReductionRatios()
{
    QList<double> ratios;
    for (const QString &text : OfferedReductionRatioTexts()) {
        double ratio = 0;
        ReadNumber(text, &ratio);
        ratios.append(ratio);
    }
    return ratios;
}

QList<TInstallPosition> OfferedInstallPositions(const TCatalogPath &path)
{
    // The parameter page fixes this series to the vertical mounting.
    if (GetNodeCaption(path.B) == QStringLiteral("NRW60"))
        return {TInstallPosition::Vertical};
    return {TInstallPosition::Horizontal, TInstallPosition::SideHanging, TInstallPosition::Vertical,
            TInstallPosition::UpsideDown};
}
