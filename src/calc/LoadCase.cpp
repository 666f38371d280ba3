#include "calc/LoadCase.h"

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
