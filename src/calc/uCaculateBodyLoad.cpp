// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The guide-load check: weight and inertia of the offset load against the permissible
// forces and moments of the drive, summed into one usage figure in percent.

#include "calc/BodyLoadTable.h"
#include "calc/Gravity.h"
#include "calc/SizingChain.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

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

// Adds up a usage formula, R = 100 × (s1 + s2 + …) ± 100 × (one summand outside), in the
// written order, so that the figure is the same to the last bit as the formula written
// out in one expression. Each summand goes with its formula to the sink, which records
// them for the calculation sheet or, for a sizing that does not ask, does nothing.
template <class TSink> class TUsageSum
{
public:
    explicit TUsageSum(const TSink &sink)
        : FSink(sink)
    {
    }
    TUsageSum &Add(const char16_t *formula, double summand)
    {
        FSum += summand;
        FSink.Term(formula, 100 * summand);
        return *this;
    }
    double Total() const { return 100 * FSum; }
    // The summand outside the parentheses, already times 100.
    double Plus(const char16_t *formula, double percent) const
    {
        FSink.Term(formula, percent);
        return 100 * FSum + percent;
    }
    double Minus(const char16_t *formula, double percent) const
    {
        FSink.Term(formula, -percent);
        return 100 * FSum - percent;
    }

private:
    const TSink &FSink;
    double FSum = 0;
};

// A sizing that records nothing.
struct TNoBodyLoadRecord
{
    void Term(const char16_t *, double) const {}
    template <class TFill> void Done(TFill &&) const {}
};

// Records the summands in percent, signed, and then the rest of the check.
struct TBodyLoadRecorder
{
    TBodyLoadChain &Chain;
    void Term(const char16_t *formula, double percent) const
    {
        Chain.TermStore[Chain.TermCount++] = {formula, percent};
    }
    template <class TFill> void Done(TFill &&fill) const { fill(Chain); }
};

template <class TSink> double StandardUsage(const TGuideLoadTerms &c, TInstallPosition position, const TSink &terms)
{
    const double g = c.g, a = c.a, m = c.m, dx = c.dx, dy = c.dy, dz = c.dz;
    const double Z0 = c.Z0, DZ = c.DZ, Fz = c.Fz, Fy = c.Fy, Mz = c.Mz, My = c.My, Mx = c.Mx;
    TUsageSum sum(terms);
    switch (position) {
    case TInstallPosition::SideHanging:
        return sum.Add(u"g·m·dx/Mz", g * m * dx / Mz)
            .Add(u"g·m·(dz + Z0)/Mx", g * m * (dz + Z0) / Mx)
            .Add(u"a·m·dy/Mz", a * m * dy / Mz)
            .Add(u"a·m·(dz + Z0)/My", a * m * (dz + Z0) / My)
            .Add(u"g·m/Fy", g * m / Fy)
            .Minus(u"a·m·DZ/My", 100 * a * m * DZ / My);
    case TInstallPosition::Vertical:
        return sum.Add(u"g·m·(dz + Z0 − DZ)/My", g * m * (dz + Z0 - DZ) / My)
            .Add(u"g·m·dy/Mz", g * m * dy / Mz)
            .Add(u"a·m·dy/Mz", a * m * dy / Mz)
            .Add(u"a·m·(dz + Z0 − DZ)/My", a * m * (dz + Z0 - DZ) / My)
            .Total();
    case TInstallPosition::Horizontal:
    case TInstallPosition::UpsideDown:
        break;
    }
    return sum.Add(u"g·m·dx/My", g * m * dx / My)
        .Add(u"g·m·dy/Mx", g * m * dy / Mx)
        .Add(u"a·m·dy/Mz", a * m * dy / Mz)
        .Add(u"a·m·(dz + Z0)/My", a * m * (dz + Z0) / My)
        .Add(u"g·m/Fz", g * m / Fz)
        .Minus(u"a·m·DZ/My", 100 * a * m * DZ / My);
}

// KBE100/KBF100: the screw lies beside the rail, so DY lengthens the Y lever arm of the
// inertia force and DZ adds to the tilting moment instead of relieving it.
template <class TSink> double PrimedUsage(const TGuideLoadTerms &c, TInstallPosition position, const TSink &terms)
{
    const double g = c.g, a = c.a, m = c.m, dx = c.dx, dy = c.dy, dz = c.dz;
    const double Z0 = c.Z0, DZ = c.DZ, DY = c.DY, Fz = c.Fz, Fy = c.Fy, Mz = c.Mz, My = c.My, Mx = c.Mx;
    TUsageSum sum(terms);
    switch (position) {
    case TInstallPosition::SideHanging:
        return sum.Add(u"g·m·dx/Mz", g * m * dx / Mz)
            .Add(u"g·m·(dz + Z0)/Mx", g * m * (dz + Z0) / Mx)
            .Add(u"a·m·(dy + DY)/Mz", a * m * (dy + DY) / Mz)
            .Add(u"a·m·(dz + Z0)/My", a * m * (dz + Z0) / My)
            .Add(u"g·m/Fy", g * m / Fy)
            .Plus(u"a·m·DZ/My", 100 * a * m * DZ / My);
    case TInstallPosition::Vertical:
        return sum.Add(u"g·m·(dy + DY)/Mz", g * m * (dy + DY) / Mz)
            .Add(u"g·m·(dz + Z0 + DZ)/My", g * m * (dz + Z0 + DZ) / My)
            .Add(u"a·m·(dy + DY)/Mz", a * m * (dy + DY) / Mz)
            .Add(u"a·m·(dz + Z0 + DZ)/My", a * m * (dz + Z0 + DZ) / My)
            .Total();
    case TInstallPosition::Horizontal:
    case TInstallPosition::UpsideDown:
        break;
    }
    return sum.Add(u"g·m·dx/My", g * m * dx / My)
        .Add(u"g·m·dy/Mx", g * m * dy / Mx)
        .Add(u"a·m·(dy + DY)/Mz", a * m * (dy + DY) / Mz)
        .Add(u"a·m·(dz + Z0)/My", a * m * (dz + Z0) / My)
        .Add(u"g·m/Fz", g * m / Fz)
        .Plus(u"a·m·DZ/My", 100 * a * m * DZ / My);
}

// The moving part of the NRW60 axis itself: 0.51 kg per 100 mm of stroke and 1.4 kg.
double AxisMass(double stroke)
{
    return stroke / 1000 / 0.1 * 0.51 + 1.4;
}

// NRW60 standing vertically: the load without the drive's added mass, plus the axis'
// own moving mass mb on its own lever arms.
template <class TSink> double VerticalAxisUsage(const TGuideLoadTerms &c, double mb, const TSink &terms)
{
    const double g = c.g, a = c.a, dy = c.dy, dz = c.dz;
    const double Z0 = c.Z0, DZ = c.DZ, Mz = c.Mz, My = c.My;
    const double M = c.m;
    return TUsageSum(terms)
        .Add(u"g·M·(dz + Z0 − DZ)/My", g * M * (dz + Z0 - DZ) / My)
        .Add(u"g·M·dy/Mz", g * M * dy / Mz)
        .Add(u"a·M·dy/Mz", a * M * dy / Mz)
        .Add(u"a·M·(dz + Z0 − DZ)/My", a * M * (dz + Z0 - DZ) / My)
        .Add(u"(g + a)·0.015·mb/Mz", (g + a) * 0.015 * mb / Mz)
        .Add(u"(g + a)·0.0135·mb/My", (g + a) * 0.0135 * mb / My)
        .Total();
}

// The usage by the row's family of formulas.
template <class TSink>
double Usage(TBodyLoadFormula family, const TGuideLoadTerms &load, TInstallPosition position, double mb,
             const TSink &terms)
{
    switch (family) {
    case TBodyLoadFormula::Primed:
        return PrimedUsage(load, position, terms);
    case TBodyLoadFormula::VerticalAxis:
        return VerticalAxisUsage(load, mb, terms);
    case TBodyLoadFormula::Standard:
        break;
    }
    return StandardUsage(load, position, terms);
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

TPermissibleChain Permissible(const TRatedCap &row, double value)
{
    return {row.Rated, row.Cap, value};
}

// The quantities of a check for the calculation sheet, besides its summands.
void Record(TBodyLoadChain &chain, const TBodyLoadRow &row, const TGuideLoadTerms &load, double divisor, double mb)
{
    chain.Row = &row;
    chain.SpeedDivisor = divisor;
    chain.BandFrom = 0;
    chain.BandTo = std::numeric_limits<double>::infinity();
    for (const TDerateBand &band : DerateBands) {
        if (band.Divisor == divisor) {
            chain.BandTo = band.UpToSpeed;
            break;
        }
        chain.BandFrom = band.UpToSpeed;
    }
    chain.Fz = Permissible(row.Fz, load.Fz);
    chain.Fy = Permissible(row.Fy, load.Fy);
    chain.Mz = Permissible(row.Mz, load.Mz);
    chain.My = Permissible(row.My, load.My);
    chain.Mx = Permissible(row.Mx, load.Mx);
    chain.LoadMass = load.m;
    chain.Dx = load.dx;
    chain.Dy = load.dy;
    chain.Dz = load.dz;
    chain.AxisMass = mb;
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

bool TCaculate::CaculateBenTiFuZai(QString &ErrorMessage, TBodyLoadChain *chain)
{
    if (!chain)
        return BodyLoad(ErrorMessage, TNoBodyLoadRecord{});
    chain->TermCount = 0;
    return BodyLoad(ErrorMessage, TBodyLoadRecorder{*chain});
}

template <class TRecorder> bool TCaculate::BodyLoad(QString &ErrorMessage, const TRecorder &record)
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
    const double mb = verticalAxis ? AxisMass(YouXiaoXingCheng) : 0;
    const double usage = Usage(row->Formula, load, InstallPosition, mb, record);
    // The divisors are positive product data, but an absurd load (a mass near the
    // largest double) still overflows; that is a failed calculation, not a figure.
    if (!std::isfinite(usage)) {
        ErrorMessage = BadFigureMessage();
        return false;
    }
    BenTiFuZaiJiSuanJieGuo = usage;
    record.Done([&](TBodyLoadChain &chain) {
        Record(chain, *row, load, divisor, mb);
        chain.Position = InstallPosition;
        chain.Speed = ZuiDaSuDu;
        chain.Acceleration = JiaSuDu;
        chain.Stroke = YouXiaoXingCheng;
        chain.Usage = usage;
    });
    return true;
}
