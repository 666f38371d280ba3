// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Margins: each of mass, acceleration and speed moved alone until a rule fails.
//
// Along each of the three values every rule is monotone: it passes either below some
// value or above it (more mass or acceleration means more guide load and torque; more
// acceleration means a shorter ramp but a higher motor acceleration; more speed means a
// longer ramp, a faster motor and a stronger guide derating). So the rules that fail at the
// upper search limit bound the interval from above, those that fail at the lower limit
// from below, and a rule failing at both limits passes nowhere in between. Each bound is
// then a bisection on the rules that set it, which finds the nearest passing interval of a
// failing configuration as well as the interval around a passing one.

#include "calc/Margins.h"

#include "calc/LoadCaseFields.h"
#include "common/NumberText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

namespace {

constexpr double SearchFactor = 1000; // the search reaches 1/1000 and 1000 times the entered value
constexpr double ZeroUnit = 1;        // kg, m/s² or mm/s around an entered 0
constexpr double Precision = 1.001;   // a bound and its failing neighbour differ by at most 0.1 %
const double LogPrecision = std::log(Precision);
// More than the search ever needs: from the smallest to the largest double takes 21 steps.
constexpr int MaxBisectionSteps = 64;

using TRuleMask = std::uint32_t;
constexpr TRuleMask Refused = 1;     // the calculation refused the load case
constexpr TRuleMask AllRules = 0x3f; // refusal and the five checks

// The rules that fail for the probe's current values.
TRuleMask FailingRules(TCaculate &probe)
{
    QString message;
    if (!probe.CaculateSizing(message))
        return AllRules;
    // The checks' verdicts without their texts, one bit per check above the refusal.
    return TRuleMask(probe.Judge().FailedKinds) << 1;
}

struct TSearch
{
    TCaculate &Probe;
    TMarginQuantity Quantity;

    TRuleMask FailingAt(double value)
    {
        EnterValue(Probe, Quantity, value);
        return FailingRules(Probe);
    }

    // The boundary of `rules` between `failing` (where some of them fail) and `passing`
    // (where all pass), on a logarithmic scale; returns the passing end. Both ends are
    // finite and positive; each step halves the distance of their logarithms, which is at
    // most that of the smallest and the largest double, so the search ends after a few
    // dozen steps whatever the load case.
    double Bisect(double failing, double passing, TRuleMask rules)
    {
        for (int step = 0; step < MaxBisectionSteps && LogDistance(failing, passing) > LogPrecision; ++step) {
            // The geometric mean without the product, which would leave the range of doubles.
            const double middle = std::sqrt(failing) * std::sqrt(passing);
            if (middle == failing || middle == passing)
                break; // no double lies between them
            if (FailingAt(middle) & rules)
                failing = middle;
            else
                passing = middle;
        }
        return passing;
    }

    static double LogDistance(double a, double b) { return std::fabs(std::log(a) - std::log(b)); }
};

} // namespace

bool TMarginInterval::Contains(double value) const
{
    return (!Min || *Min <= value) && (!Max || value <= *Max);
}

const std::optional<TMarginInterval> &TMargins::Of(TMarginQuantity quantity) const
{
    switch (quantity) {
    case TMarginQuantity::Mass:
        return Mass;
    case TMarginQuantity::Acceleration:
        return Acceleration;
    case TMarginQuantity::Speed:
        break;
    }
    return Speed;
}

double EnteredValue(const TCaculate &record, TMarginQuantity quantity)
{
    switch (quantity) {
    case TMarginQuantity::Mass:
        return record.ZhiLiang;
    case TMarginQuantity::Acceleration:
        return record.JiaSuDu;
    case TMarginQuantity::Speed:
        break;
    }
    return SpeedInMillimetresPerSecond(record.ZuiDaSuDu);
}

void EnterValue(TCaculate &record, TMarginQuantity quantity, double value)
{
    switch (quantity) {
    case TMarginQuantity::Mass:
        record.ZhiLiang = value;
        return;
    case TMarginQuantity::Acceleration:
        record.JiaSuDu = value;
        return;
    case TMarginQuantity::Speed:
        record.ZuiDaSuDu = SpeedInMetresPerSecond(value);
        return;
    }
}

double MarginSearchLimit(double entered, bool upper)
{
    const double base = entered > 0 ? entered : ZeroUnit;
    // Within the positive doubles, so that every probe is a number the rules can judge.
    return upper ? std::fmin(base * SearchFactor, std::numeric_limits<double>::max())
                 : std::fmax(base / SearchFactor, std::numeric_limits<double>::denorm_min());
}

namespace {

// The interval of one quantity, searched on a probe that holds the record's values; the probe
// is left at the search's last value.
std::optional<TMarginInterval> SearchMargin(TCaculate &probe, TMarginQuantity quantity)
{
    TSearch search{probe, quantity};
    const double entered = EnteredValue(probe, quantity);
    const double lowest = MarginSearchLimit(entered, false);
    const double highest = MarginSearchLimit(entered, true);

    const TRuleMask failingEntered = search.FailingAt(entered);
    const TRuleMask failingLow = search.FailingAt(lowest);
    const TRuleMask failingHigh = search.FailingAt(highest);

    TMarginInterval interval;
    if (entered > 0 && failingEntered == 0) {
        // A value that passes lies in its own interval, whatever the rules do far from it
        // (at absurd values a calculation may be refused at both ends): each bound is
        // searched between the entered value and a limit where something fails.
        if (failingLow)
            interval.Min = search.Bisect(lowest, entered, AllRules);
        if (failingHigh)
            interval.Max = search.Bisect(highest, entered, AllRules);
        return interval;
    }
    if (failingLow & failingHigh)
        return std::nullopt;
    // Inside the search range the entered value, where it passes a group of rules, is a
    // closer start for the bisection than the far limit.
    const bool enteredInside = lowest < entered && entered < highest;
    const TRuleMask failingNear = enteredInside ? failingEntered : AllRules;
    if (failingLow)
        interval.Min = search.Bisect(lowest, (failingNear & failingLow) ? highest : entered, failingLow);
    if (failingHigh)
        interval.Max = search.Bisect(highest, (failingNear & failingHigh) ? lowest : entered, failingHigh);
    if (interval.Min && interval.Max && *interval.Min > *interval.Max)
        return std::nullopt;
    return interval;
}

} // namespace

std::optional<TMarginInterval> FindMargin(const TCaculate &record, TMarginQuantity quantity)
{
    TCaculate probe = record;
    return SearchMargin(probe, quantity);
}

TMargins FindMargins(const TCaculate &record)
{
    // One probe for the three searches, each starting from the values as entered: a batch
    // finds the margins of every line.
    TCaculate probe = record;
    const auto entered = std::tuple(record.ZhiLiang, record.JiaSuDu, record.ZuiDaSuDu);
    const auto search = [&](TMarginQuantity quantity) {
        std::tie(probe.ZhiLiang, probe.JiaSuDu, probe.ZuiDaSuDu) = entered;
        return SearchMargin(probe, quantity);
    };
    TMargins margins;
    margins.Mass = search(TMarginQuantity::Mass);
    margins.Acceleration = search(TMarginQuantity::Acceleration);
    margins.Speed = search(TMarginQuantity::Speed);
    margins.Passing = true;
    for (TMarginQuantity quantity : {TMarginQuantity::Mass, TMarginQuantity::Acceleration, TMarginQuantity::Speed}) {
        const std::optional<TMarginInterval> &interval = margins.Of(quantity);
        if (!interval || !interval->Contains(EnteredValue(record, quantity)))
            margins.Passing = false;
    }
    return margins;
}

double ShownMarginBound(double bound, bool isMin, int digits)
{
    if (!(bound > 0) || !std::isfinite(bound))
        return bound;
    const double step = std::pow(10.0, std::floor(std::log10(bound)) - (digits - 1));
    double steps = isMin ? std::ceil(bound / step) : std::floor(bound / step);
    // The product of the digits and the step may land a hair outside the bound.
    if (isMin ? steps * step < bound : steps * step > bound)
        steps += isMin ? 1 : -1;
    return steps * step;
}

QString MarginIntervalText(const TMarginInterval &interval, QChar decimalSeparator)
{
    auto shown = [decimalSeparator](double bound, bool isMin, int digits = 3) {
        return FormatGeneral(ShownMarginBound(bound, isMin, digits), decimalSeparator);
    };
    if (interval.Min && interval.Max) {
        // An interval narrower than three digits can tell apart is shown with six.
        const int digits = ShownMarginBound(*interval.Min, true) <= ShownMarginBound(*interval.Max, false) ? 3 : 6;
        return shown(*interval.Min, true, digits) + QChar(0x2013) + shown(*interval.Max, false, digits);
    }
    if (interval.Max)
        return QStringLiteral("≤ ") + shown(*interval.Max, false);
    if (interval.Min)
        return QStringLiteral("≥ ") + shown(*interval.Min, true);
    return QString();
}
