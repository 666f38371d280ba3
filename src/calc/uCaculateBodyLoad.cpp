// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The guide-load check: weight and inertia of the offset load against the permissible
// forces and moments of the drive, summed into one usage figure in percent.

#include "calc/BodyLoadTable.h"
#include "calc/Gravity.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr double OffsetAllowance = 0.003; // m added to each load offset

// Speed derating of the guide: upper speed bound of each band (m/s, inclusive) and its
// divisor; above the last bound the divisor stays 3.5.
struct TDerateBand
{
    double UpToSpeed;
    double Divisor;
};
constexpr TDerateBand DerateBands[] = {
    {0.25, 1.2}, {0.5, 1.3}, {0.75, 1.4}, {1, 1.5},   {1.2, 1.6}, {1.4, 1.7}, {1.6, 1.8}, {1.8, 1.9},
    {2, 2},      {2.2, 2.1}, {2.4, 2.2},  {2.6, 2.3}, {2.8, 2.4}, {3, 2.5},   {3.2, 2.6}, {3.4, 2.7},
    {3.6, 2.8},  {3.8, 2.9}, {4, 3},      {4.2, 3.1}, {4.4, 3.2}, {4.6, 3.3}, {4.8, 3.4},
};
constexpr double TopDivisor = 3.5;

// The load case and the stored per-model values, in SI units.
struct TGuideLoadTerms
{
    double g, a, m, dx, dy, dz;
    double Z0, DZ, DY;
    double Fz, Fy, Mz, My, Mx;
};

double StandardUsage(const TGuideLoadTerms &c, TInstallPosition position)
{
    const double g = c.g, a = c.a, m = c.m, dx = c.dx, dy = c.dy, dz = c.dz;
    const double Z0 = c.Z0, DZ = c.DZ, Fz = c.Fz, Fy = c.Fy, Mz = c.Mz, My = c.My, Mx = c.Mx;
    switch (position) {
    case TInstallPosition::SideHanging:
        return 100 *
                   (g * m * dx / Mz + g * m * (dz + Z0) / Mx + a * m * dy / Mz + a * m * (dz + Z0) / My + g * m / Fy) -
               100 * a * m * DZ / My;
    case TInstallPosition::Vertical:
        return 100 * (g * m * (dz + Z0 - DZ) / My + g * m * dy / Mz + a * m * dy / Mz + a * m * (dz + Z0 - DZ) / My);
    case TInstallPosition::Horizontal:
    case TInstallPosition::UpsideDown:
        break;
    }
    return 100 * (g * m * dx / My + g * m * dy / Mx + a * m * dy / Mz + a * m * (dz + Z0) / My + g * m / Fz) -
           100 * a * m * DZ / My;
}

// KBE100/KBF100: the screw lies beside the rail, so DY lengthens the Y lever arm of the
// inertia force and DZ adds to the tilting moment instead of relieving it.
double PrimedUsage(const TGuideLoadTerms &c, TInstallPosition position)
{
    const double g = c.g, a = c.a, m = c.m, dx = c.dx, dy = c.dy, dz = c.dz;
    const double Z0 = c.Z0, DZ = c.DZ, DY = c.DY, Fz = c.Fz, Fy = c.Fy, Mz = c.Mz, My = c.My, Mx = c.Mx;
    switch (position) {
    case TInstallPosition::SideHanging:
        return 100 * (g * m * dx / Mz + g * m * (dz + Z0) / Mx + a * m * (dy + DY) / Mz + a * m * (dz + Z0) / My +
                      g * m / Fy) +
               100 * a * m * DZ / My;
    case TInstallPosition::Vertical:
        return 100 * (g * m * (dy + DY) / Mz + g * m * (dz + Z0 + DZ) / My + a * m * (dy + DY) / Mz +
                      a * m * (dz + Z0 + DZ) / My);
    case TInstallPosition::Horizontal:
    case TInstallPosition::UpsideDown:
        break;
    }
    return 100 * (g * m * dx / My + g * m * dy / Mx + a * m * (dy + DY) / Mz + a * m * (dz + Z0) / My + g * m / Fz) +
           100 * a * m * DZ / My;
}

// NRW60 standing vertically: the load without the drive's added mass, plus the moving
// part of the axis itself (0.51 kg per 100 mm of stroke and 1.4 kg) on its own lever arms.
double VerticalAxisUsage(const TGuideLoadTerms &c, double stroke)
{
    const double g = c.g, a = c.a, dy = c.dy, dz = c.dz;
    const double Z0 = c.Z0, DZ = c.DZ, Mz = c.Mz, My = c.My;
    const double M = c.m;
    const double mb = stroke / 1000 / 0.1 * 0.51 + 1.4;
    return 100 * (g * M * (dz + Z0 - DZ) / My + g * M * dy / Mz + a * M * dy / Mz + a * M * (dz + Z0 - DZ) / My +
                  (g + a) * 0.015 * mb / Mz + (g + a) * 0.0135 * mb / My);
}

double SpeedDivisor(double v)
{
    for (const TDerateBand &band : DerateBands)
        if (!GreaterThan(v, band.UpToSpeed))
            return band.Divisor;
    return TopDivisor;
}

double Derate(double divisor, const TRatedCap &value)
{
    return std::min(value.Cap, value.Rated / divisor);
}

} // namespace

double TCaculate::DerateBySpeed(double v, double rated, double cap)
{
    return Derate(SpeedDivisor(v), {rated, cap});
}

QList<double> TCaculate::DerateSpeedSteps()
{
    QList<double> steps;
    steps.reserve(std::size(DerateBands));
    for (const TDerateBand &band : DerateBands)
        steps.append(band.UpToSpeed);
    return steps;
}

bool TCaculate::CaculateBenTiFuZai(QString &ErrorMessage)
{
    QString validateMessage;
    if (!Validate(validateMessage)) {
        ErrorMessage = validateMessage;
        return false;
    }
    const TBodyLoadRow *row = ChosenModel().BodyLoadRow(InstallPosition);
    if (!row) {
        ErrorMessage = NoFormulaMessage();
        return false;
    }

    BenTiFuJiaPianXinZ = row->BodyOffsetZ;
    DaoGuiYuPiDai_SiGanPianXinJuZ = row->RailToScrewZ;
    if (row->YDistances.Writes) {
        BenTiFuJiaPianXinY = row->YDistances.BodyOffset;
        DaoGuiYuPiDai_SiGanPianXinJuY = row->YDistances.RailToScrew;
    }
    const double divisor = SpeedDivisor(ZuiDaSuDu);
    Fz = Derate(divisor, row->Fz);
    Fy = Derate(divisor, row->Fy);
    Mz = Derate(divisor, row->Mz);
    My = Derate(divisor, row->My);
    Mx = Derate(divisor, row->Mx);

    const bool verticalAxis = row->Formula == TBodyLoadFormula::VerticalAxis;
    const TGuideLoadTerms load{Gravity,
                               JiaSuDu,
                               verticalAxis ? ZhiLiang : ZhiLiang + row->AddedMass,
                               PianXinX / 1000 + OffsetAllowance,
                               PianXinY / 1000 + OffsetAllowance,
                               PianXinZ / 1000 + OffsetAllowance,
                               BenTiFuJiaPianXinZ,
                               DaoGuiYuPiDai_SiGanPianXinJuZ,
                               DaoGuiYuPiDai_SiGanPianXinJuY,
                               Fz,
                               Fy,
                               Mz,
                               My,
                               Mx};
    double usage = 0;
    switch (row->Formula) {
    case TBodyLoadFormula::Standard:
        usage = StandardUsage(load, InstallPosition);
        break;
    case TBodyLoadFormula::Primed:
        usage = PrimedUsage(load, InstallPosition);
        break;
    case TBodyLoadFormula::VerticalAxis:
        usage = VerticalAxisUsage(load, YouXiaoXingCheng);
        break;
    }
    // The divisors are positive product data, but an absurd load (a mass near the
    // largest double) still overflows; that is a failed calculation, not a figure.
    if (!std::isfinite(usage)) {
        ErrorMessage = BadFigureMessage();
        return false;
    }
    BenTiFuZaiJiSuanJieGuo = usage;
    return true;
}
