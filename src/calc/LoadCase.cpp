// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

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
