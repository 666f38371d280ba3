// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/MotorSeriesTable.h"

#include "calc/ProductCaptions.h"

namespace {

using namespace PositionSets;
// Every position but V. It lets the two VGE100-L/VGF100-L rows split by mounting, with the V row
// carrying the heavier slide (6.73 against 6.72).
constexpr TPositionSet NonVertical = H | S | U;

// Short aliases that keep each table row inside its column layout.
constexpr TTransmission Screw = TTransmission::Screw;
constexpr TTransmission Belt = TTransmission::Belt;

// clang-format off
constexpr TMotorSeriesRow Rows[] = {
//   drive type     series                          variant                  positions    Ms  Ms/S  Jm  L  Jm2  J2  T0  E: offset factor base
    {{SingleScrew}, {u"KBF50"},                     {},                      All,         Screw, 0.5,   0, 3.7e-6,   1.27, 0.000113, 7.5e-6,  0.03, 140, 1.6e-8,  0},
    {{SingleScrew}, {u"KBF65"},                     {},                      All,         Screw, 0.5,   0, 3.7e-6,   1.27, 0.000113, 7.5e-6,  0.03, 184, 1.6e-8,  0},
    {{SingleScrew}, {u"KBE100", u"KBF100"},         {},                      All,         Screw, 1.318, 0, 2.77e-5,  1.27, 0.000113, 9.67e-6, 0.03, 169, 5.05e-8, 0},
    {{DoubleScrew}, {u"KBE110", u"KBF110"},         {},                      All,         Screw, 1.012, 0, 2.77e-5,  1.27, 0.000113, 9.67e-6, 0.03, 227, 5.05e-8, 0},
    {{DoubleScrew}, {u"KBE135", u"KBF135"},         {TwoBlocks},            All,         Screw, 1.4,   0, 2.77e-5,  1.27, 0.000113, 9.67e-6, 0.03, 272, 1.23e-7, 0},
    {{DoubleScrew}, {u"KBE135", u"KBF135"},         {FourBlocks},           All,         Screw, 2.092, 0, 2.77e-5,  1.27, 0.000113, 9.67e-6, 0.03, 272, 1.23e-7, 0},
    {{DoubleScrew}, {u"KBF170", u"KBE170"},         {},                      All,         Screw, 2.86,  0, 0.000113, 1.27, 0.000113, 3.78e-5, 0.03, 377, 3.01e-7, 0},
    {{SingleBelt},  {u"NRE40"},                     {},                      All,         Belt,  0.268, 0, 2.77e-5,  1.27, 0.000113, 3e-6,    0.1,  0,   0,       0.235},
    {{SingleBelt},  {u"NRE60/NRF60"},               {},                      All,         Belt,  0.734, 0, 2.77e-5,  1.27, 0.000113, 5.06e-6, 0.3,  625, 0.103,   0.139},
    {{SingleBelt},  {u"NRE80/NRF80"},               {},                      All,         Belt,  1.788, 0, 2.77e-5,  1.27, 0.000113, 1.83e-5, 0.55, 856, 0.21,    0.305},
    {{SingleBelt},  {u"NRE100/NRF100"},             {},                      All,         Belt,  2.552, 0, 0.000113, 2.38, 0.000265, 7.64e-5, 0.9,  984, 0.334,   0.797},
    {{SingleBelt},  {u"NRE60-L/NRF60-L"},           {},                      All,         Belt,  1.235, 0, 2.77e-5,  1.27, 0.000113, 5.06e-6, 0.3,  625, 0.103,   0.139},
    {{SingleBelt},  {u"NRE80-L/NRF80-L"},           {},                      All,         Belt,  2.58,  0, 2.77e-5,  1.27, 0.000113, 1.83e-5, 0.55, 856, 0.21,    0.305},
    {{SingleBelt},  {u"NRE100-L/NRF100-L"},         {},                      All,         Belt,  4.25,  0, 0.000113, 2.38, 0.000265, 7.64e-5, 0.9,  984, 0.334,   0.797},
    {{SingleBelt},  {u"NRW60"},                     {},                      V,           Belt,  1.4,   5, 2.77e-5,  1.27, 0.000113, 5.06e-6, 0.25, 500, 0.05,    0.139},
    {{DoubleBelt},  {u"KDE110", u"KDF110"},         {},                      All,         Belt,  2.0,   0, 2.77e-5,  1.27, 0.000113, 5.06e-6, 0.2,  658, 0.21,    0.105},
    {{DoubleBelt},  {u"KDE135", u"KDF135"},         {},                      All,         Belt,  1.702, 0, 2.77e-5,  1.27, 0.000113, 0,       0.2,  658, 0.103,   0.105},
    {{DoubleBelt},  {u"KDE170", u"KDF170"},         {},                      All,         Belt,  3.271, 0, 2.77e-5,  1.27, 0.000113, 1.83e-5, 0.5,  850, 0.21,    0.474},
    {{},            {u"VGE80/VGF80"},               {},                      All,         Belt,  2.5,   0, 2.77e-5,  1.27, 0.000113, 1.83e-5, 0.55, 856, 0.21,    0.305},
    {{},            {u"VGE100/VGF100"},             {},                      All,         Belt,  3.92,  0, 0.000113, 2.38, 0.000265, 7.64e-5, 0.9,  984, 0.334,   0.797},
    {{},            {u"VGE80-L/VGF80-L"},           {},                      All,         Belt,  4.26,  0, 2.77e-5,  1.27, 0.000113, 1.83e-5, 0.55, 856, 0.21,    0.305},
    {{},            {u"VGE100-L/VGF100-L"},         {},                      NonVertical, Belt,  6.72,  0, 0.000113, 2.38, 0.000265, 7.64e-5, 0.9,  984, 0.334,   0.797},
    {{},            {u"VGE100-L/VGF100-L"},         {},                      V,           Belt,  6.73,  0, 0.000113, 2.38, 0.000265, 7.64e-5, 0.9,  984, 0.334,   0.797},
};
// clang-format on

struct TSeriesPowers
{
    // Compared exactly against the caption the caller passes, so combined captions such as
    // "NRE60/NRF60" are looked up whole.
    QStringView Series;
    // Only the first Count entries are meaningful; the rest are zero from aggregate
    // initialisation.
    int Powers[3];
    int Count;
};

// Powers per series in ascending watts. Screw series sold under both a KBE and a KBF name are
// listed once per name, while belt series use one combined caption.
constexpr TSeriesPowers SeriesPowers[] = {
    {u"KBF50", {100}, 1},
    {u"KBF65", {100}, 1},
    {u"NRE40", {100}, 1},
    {u"KBE100", {100, 200, 400}, 3},
    {u"KBF100", {100, 200, 400}, 3},
    {u"KBF110", {400}, 1},
    {u"KBE110", {400}, 1},
    {u"NRW60", {400}, 1},
    {u"KDE170", {400}, 1},
    {u"KDF170", {400}, 1},
    {u"KBF135", {200, 400}, 2},
    {u"KBE135", {200, 400}, 2},
    {u"KDE110", {200, 400}, 2},
    {u"KDF110", {200, 400}, 2},
    {u"KDE135", {200, 400}, 2},
    {u"KDF135", {200, 400}, 2},
    {u"KBE170", {400, 750}, 2},
    {u"KBF170", {400, 750}, 2},
    {u"NRE60/NRF60", {200, 400, 750}, 3},
    {u"NRE60-L/NRF60-L", {200, 400, 750}, 3},
    {u"NRE80/NRF80", {400, 750, 1000}, 3},
    {u"NRE80-L/NRF80-L", {400, 750, 1000}, 3},
    {u"VGE80/VGF80", {400, 750, 1000}, 3},
    {u"VGE80-L/VGF80-L", {400, 750, 1000}, 3},
    {u"NRE100/NRF100", {750, 1000}, 2},
    {u"NRE100-L/NRF100-L", {750, 1000}, 2},
    {u"VGE100/VGF100", {750, 1000}, 2},
    {u"VGE100-L/VGF100-L", {750, 1000}, 2},
};

// Listed by ascending power, each size with a larger rated torque than the one before.
constexpr TServoSize ServoSizes[] = {
    {100, 0.32}, {200, 0.64}, {400, 1.27}, {750, 2.38}, {1000, 3.18},
};

} // namespace

double TMotorSeriesRow::MovingMass(double stroke) const
{
    // Every row but NRW60 has SlideMassPerStroke 0, so its mass is fixed and the stroke is
    // ignored.
    if (SlideMassPerStroke == 0)
        return SlideMass;
    // NRW60 at a 600 mm stroke gives 5 × 600 / 1000 + 1.4 = 4.4.
    return SlideMassPerStroke * stroke / 1000 + SlideMass;
}

double TMotorSeriesRow::StrokeTerm(double stroke) const
{
    // A row with Factor 0 has a fixed term whatever the stroke and transmission; NRE40 yields
    // 0.235.
    if (Factor == 0)
        return Base;
    if (Transmission == TTransmission::Screw)
        return (stroke + StrokeOffset) * Factor;
    // The belt length counts the stroke twice. NRE60/NRF60 at S = 500 gives (1000 + 625) × 0.103 /
    // 1000 + 0.139 ≈ 0.306.
    return (2 * stroke + StrokeOffset) * Factor / 1000 + Base;
}

std::span<const TMotorSeriesRow> MotorSeriesRows()
{
    // The span views the file-level static array, so it stays valid for the whole run.
    return Rows;
}

const TMotorSeriesRow *FindMotorSeriesRow(const TModelCaptions &model, TInstallPosition position)
{
    // Rows are tried in table order and the first that matches wins, so a row listed earlier
    // shadows any later row it overlaps.
    for (const TMotorSeriesRow &row : Rows)
        if (row.Matches(model, position))
            return &row;
    // A null result means the model has no row for that position; OfferedInstallPositions drops
    // such positions.
    return nullptr;
}

std::span<const int> MotorPowersOfSeries(QStringView series)
{
    // A linear scan with exact comparison. The span length comes from Count, so unused zero slots
    // never reach the caller.
    for (const TSeriesPowers &entry : SeriesPowers)
        if (entry.Series == series)
            return {entry.Powers, static_cast<std::size_t>(entry.Count)};
    // An unknown series yields an empty span, so callers test for emptiness rather than for null.
    return {};
}

std::span<const TServoSize> StandardServoSizes()
{
    // All five standard sizes, from 100 W to 1000 W.
    return ServoSizes;
}
