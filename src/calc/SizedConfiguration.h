// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/FastestMove.h"
#include "calc/Margins.h"
#include "calc/uCaculate.h"
#include "catalog/Catalog.h"

#include <QList>
#include <QString>

// What ranks configurations beyond their sort key, at one move: the recommended motor
// power, then the single-stroke time, then the body-load usage.
struct TRankFigures
{
    int RecommendedMotorPower = -1;    // W, -1 when no motor of the series covers the torque
    double YiGeXingChengShiJian = 0;   // s
    double BenTiFuZaiJiSuanJieGuo = 0; // %
};

// One configuration of a reverse sizing: a catalog path with a lead and a reduction
// ratio, sized for the load case with the rules of the normal calculation.
struct TSizedConfiguration
{
    TCatalogPath Path;
    double DaoCheng = 0; // mm
    double JianSuBi = 1; // the page's default for screw drives, where it does not count

    bool Sized = false;   // the calculation accepted the load case
    QString ErrorMessage; // its message when it did not

    double BenTiFuZaiJiSuanJieGuo = 0; // %
    double DianJiXuYaoNiuJu = 0;       // N·m
    double ZuiDaZhuanSu = 0;           // r/min
    double JiaSuShiJian = 0;           // s
    double JiaSuShiJianJingGao = 0;    // s
    double YiGeXingChengShiJian = 0;   // s
    double YiGeXingCheng = 0;          // mm
    int RecommendedMotorPower = -1;    // W, -1 when no motor of the series covers the torque
    TVerdicts Verdicts;                // the five checks, worded only when a text is asked for
    // How far the mass may move with everything else unchanged (the nearest passing
    // interval when the configuration fails); absent when no mass passes or not sized.
    std::optional<TMarginInterval> MassMargin;
    // The fastest move, where it was asked for and one passes, and the figures it sizes
    // to: equally fast configurations rank by those, whatever move the figures above are for.
    std::optional<TMove> Fastest;
    TRankFigures AtFastest;

    // Sized and every judgement passed.
    bool Passed() const { return Sized && Verdicts.AllPassed(); }
    TRankFigures RankFigures() const { return {RecommendedMotorPower, YiGeXingChengShiJian, BenTiFuZaiJiSuanJieGuo}; }
};
