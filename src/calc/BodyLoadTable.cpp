// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/BodyLoadTable.h"

#include "calc/ProductCaptions.h"

namespace {

using namespace PositionSets;

// Y distances: the KBE100/KBF100 rows carry the screw's offset beside the rail; the
// KBF50, KBF65, KBE/KBF110 and KBE/KBF170 rows leave the fields as they were; all
// others mark them as absent (-1).
constexpr TYDistances BlockY{true, 0.024, 0.045};
// Six rows use this set: 1 and 2 (KBF50, KBF65), 8 and 9 (KBE/KBF110), and 15 and 16 (KBE/KBF170).
// It is the only one of the three sets whose flag is false; BlockY serves rows 3 to 7 and NoY the
// other 32.
constexpr TYDistances KeepY{false, 0, 0};
// This is the set of every other row: the KBE/KBF135 rows 10 to 14 and every row from 17 on
// (belts, KDE/KDF and VGE/VGF alike). A change here reaches all 32 of them at once, so a model
// that needs its own distances takes a set of its own instead.
constexpr TYDistances NoY{true, -1, -1};

// Guide load data per model and position. Forces and moments: {rated, cap}.
// clang-format off
constexpr TBodyLoadRow Rows[] = {
//  row drive type  series  variant  positions  Δm  Z0  DZ  Fz  Fy  Mz  My  Mx  formulas  Y distances
    {1, {SingleScrew}, {u"KBF50"}, {WideRail}, H | S | V | U, 0.16, 0.0477, 0.024, {1193.4, 10000}, {1193.4, 10000}, {9.7, 1000}, {9.7, 1000}, {14.6, 1000}, TBodyLoadFormula::Standard, KeepY},
    {2, {SingleScrew}, {u"KBF65"}, {WideRail}, H | S | V | U, 0.24, 0.0492, 0.028, {1955.4, 10000}, {1955.4, 10000}, {20.1, 1000}, {20.1, 1000}, {41.5, 1000}, TBodyLoadFormula::Standard, KeepY},
    {3, {SingleScrew}, {u"KBE100", u"KBF100"}, {OneBlock}, H | S | V, 0.73, 0.04, 0.0055, {2994.4, 5000}, {2994.4, 1100}, {22.8, 30}, {22.8, 30}, {30.5, 18}, TBodyLoadFormula::Primed, BlockY},
    {4, {SingleScrew}, {u"KBE100", u"KBF100"}, {OneBlock}, U, 0.73, 0.04, 0.0055, {2994.4, 1334}, {2994.4, 1100}, {22.8, 30}, {22.8, 30}, {30.5, 18}, TBodyLoadFormula::Primed, BlockY},
    {5, {SingleScrew}, {u"KBE100", u"KBF100"}, {TwoBlocks}, H, 0.8, 0.04, 0.0055, {3385.2, 5000}, {3385.2, 1100}, {57, 50}, {57, 50}, {33.4, 18.3}, TBodyLoadFormula::Primed, BlockY},
    {6, {SingleScrew}, {u"KBE100", u"KBF100"}, {TwoBlocks}, U, 0.8, 0.04, 0.0055, {3385.2, 1315}, {3385.2, 1180}, {57, 50}, {57, 50}, {33.4, 18.3}, TBodyLoadFormula::Primed, BlockY},
    {7, {SingleScrew}, {u"KBE100", u"KBF100"}, {TwoBlocks}, S | V, 0.8, 0.04, 0.0055, {3385.2, 5000}, {3385.2, 1180}, {57, 50}, {57, 50}, {33.4, 18.3}, TBodyLoadFormula::Primed, BlockY},
    {8, {DoubleScrew}, {u"KBE110", u"KBF110"}, {FourBlocks}, S | V, 0.75, 0.0415, 0.0065, {4455.4, 9045}, {4455.4, 3847}, {116.7, 418}, {47.1, 104}, {126.2, 100}, TBodyLoadFormula::Standard, KeepY},
    {9, {DoubleScrew}, {u"KBE110", u"KBF110"}, {FourBlocks}, H | U, 0.75, 0.0415, 0.0065, {4455.4, 3900}, {4455.4, 3847}, {116.7, 418}, {47.1, 104}, {126.2, 100}, TBodyLoadFormula::Standard, KeepY},
    {10, {DoubleScrew}, {u"KBE135", u"KBF135"}, {FourBlocks}, H, 1, 0.042, 0.006, {6980.5, 10000}, {6980.5, 10000}, {450.4, 485}, {135.6, 150}, {246.2, 142.5}, TBodyLoadFormula::Standard, NoY},
    {11, {DoubleScrew}, {u"KBE135", u"KBF135"}, {TwoBlocks}, H | S | V, 0.8, 0.042, 0.006, {3490.3, 5000}, {3490.3, 3325}, {110.4, 240}, {41.3, 50}, {123.1, 99.75}, TBodyLoadFormula::Standard, NoY},
    {12, {DoubleScrew}, {u"KBE135", u"KBF135"}, {FourBlocks}, U, 1, 0.042, 0.006, {6980.5, 2657}, {6980.5, 10000}, {244.1, 485}, {135.6, 150}, {246.2, 142.5}, TBodyLoadFormula::Standard, NoY},
    {13, {DoubleScrew}, {u"KBE135", u"KBF135"}, {TwoBlocks}, U, 0.8, 0.042, 0.006, {3490.3, 1919}, {3490.3, 3325}, {110.4, 240}, {41.3, 50}, {123.1, 99.75}, TBodyLoadFormula::Standard, NoY},
    {14, {DoubleScrew}, {u"KBE135", u"KBF135"}, {FourBlocks}, S | V, 1, 0.042, 0.006, {6980.5, 10000}, {6980.5, 10000}, {244.1, 485}, {135.6, 150}, {246.2, 142.5}, TBodyLoadFormula::Standard, NoY},
    {15, {DoubleScrew}, {u"KBE170", u"KBF170"}, {FourBlocks}, H | S | V, 2, 0.0544, 0.004, {9702.9, 28807}, {9702.9, 8122.5}, {542, 742}, {231.5, 427.5}, {441.6, 374.3}, TBodyLoadFormula::Standard, KeepY},
    {16, {DoubleScrew}, {u"KBE170", u"KBF170"}, {FourBlocks}, U, 2, 0.0544, 0.004, {9702.9, 6650}, {9702.9, 8122.5}, {542, 742}, {231.5, 427.5}, {441.6, 374.3}, TBodyLoadFormula::Standard, KeepY},
    {17, {SingleBelt}, {u"NRE40"}, {}, H | S | V, 0.3, 0.0355, 0.0163, {1055.1, 4000}, {1055.1, 1045}, {30.4, 70}, {30.4, 70}, {6.5, 14}, TBodyLoadFormula::Standard, NoY},
    {18, {SingleBelt}, {u"NRE40"}, {}, U, 0.3, 0.0355, 0.0163, {1055.1, 931}, {1055.1, 1045}, {30.4, 70}, {30.4, 70}, {6.5, 14}, TBodyLoadFormula::Standard, NoY},
    {19, {SingleBelt}, {u"NRE60/NRF60"}, {}, H | S | V, 0.5, 0.042, 0.019, {3490.3, 5000}, {3490.3, 1440}, {69, 70}, {69, 90}, {26.8, 14}, TBodyLoadFormula::Standard, NoY},
    {20, {SingleBelt}, {u"NRE60/NRF60"}, {}, U, 0.5, 0.042, 0.019, {3490.3, 2453}, {3490.3, 1440}, {69, 70}, {69, 90}, {26.8, 14}, TBodyLoadFormula::Standard, NoY},
    {21, {SingleBelt}, {u"NRE80/NRF80"}, {}, H | S | V | U, 1.4, 0.058, 0.0264, {4851.4, 5000}, {4851.4, 3135}, {117.1, 145}, {117.1, 145}, {49.3, 38}, TBodyLoadFormula::Standard, NoY},
    {22, {SingleBelt}, {u"NRE100/NRF100"}, {}, H | S | V, 2.1, 0.073, 0.038, {7783.3, 10000}, {7783.3, 4375}, {389.4, 400}, {389.4, 400}, {90.7, 90}, TBodyLoadFormula::Standard, NoY},
    {23, {SingleBelt}, {u"NRE100/NRF100"}, {}, U, 2.1, 0.073, 0.038, {7783.3, 5861}, {7783.3, 4375}, {389.4, 400}, {389.4, 400}, {90.7, 90}, TBodyLoadFormula::Standard, NoY},
    {24, {SingleBelt}, {u"NRE60-L/NRF60-L"}, {}, H | S | V | U, 0.755, 0.042, 0.019, {5235.4, 7500}, {5235.4, 2160}, {239.7, 205}, {239.7, 205}, {40.3, 35}, TBodyLoadFormula::Standard, NoY},
    {25, {SingleBelt}, {u"NRE80-L/NRF80-L"}, {}, H | S | V | U, 1.8, 0.058, 0.0264, {7277.2, 7500}, {7277.2, 4702.5}, {334.5, 350}, {334.5, 350}, {74, 59}, TBodyLoadFormula::Standard, NoY},
    {26, {SingleBelt}, {u"NRE100-L/NRF100-L"}, {}, H | S | V, 2.9, 0.073, 0.038, {11674.9, 12000}, {11674.9, 6562.5}, {865.5, 730}, {865.5, 730}, {136, 135}, TBodyLoadFormula::Standard, NoY},
    {27, {SingleBelt}, {u"NRE100-L/NRF100-L"}, {}, U, 2.9, 0.073, 0.038, {11674.9, 8791.5}, {11674.9, 6562.5}, {865.5, 730}, {865.5, 730}, {136, 135}, TBodyLoadFormula::Standard, NoY},
    {28, {SingleBelt}, {u"NRW60"}, {}, V, 0, 0.007, 0, {3490.3, 8000}, {3490.3, 999.4}, {79.4, 79.1}, {79.4, 158.4}, {26.8, 49.1}, TBodyLoadFormula::VerticalAxis, NoY},
    {29, {DoubleBelt}, {u"KDE110", u"KDF110"}, {FourBlocks}, H | S | V, 0.8, 0.0463, 0.012, {4455.4, 9045}, {4455.4, 3847}, {116.7, 418}, {47.1, 104}, {126.2, 100}, TBodyLoadFormula::Standard, NoY},
    {30, {DoubleBelt}, {u"KDE110", u"KDF110"}, {FourBlocks}, U, 0.8, 0.0463, 0.012, {4455.4, 3900}, {4455.4, 3847}, {116.7, 418}, {47.1, 104}, {126.2, 100}, TBodyLoadFormula::Standard, NoY},
    {31, {DoubleBelt}, {u"KDE135", u"KDF135"}, {FourBlocks}, S | V, 1, 0.057, 0.022, {6980.5, 10000}, {6980.5, 10000}, {244.1, 485}, {135.6, 150}, {246.2, 142.5}, TBodyLoadFormula::Standard, NoY},
    {32, {DoubleBelt}, {u"KDE135", u"KDF135"}, {FourBlocks}, H, 1, 0.057, 0.02, {6980.5, 10000}, {6980.5, 10000}, {244.1, 485}, {135.6, 150}, {246.2, 142.5}, TBodyLoadFormula::Standard, NoY},
    {33, {DoubleBelt}, {u"KDE135", u"KDF135"}, {FourBlocks}, U, 1, 0.057, 0.022, {6980.5, 2657}, {6980.5, 10000}, {244.1, 485}, {135.6, 150}, {246.2, 142.5}, TBodyLoadFormula::Standard, NoY},
    {34, {DoubleBelt}, {u"KDE170", u"KDF170"}, {FourBlocks}, S | V, 2, 0.066, 0.022, {9702.9, 28807}, {9702.9, 8122.5}, {542, 742}, {231.5, 427.5}, {441.6, 374.3}, TBodyLoadFormula::Standard, NoY},
    {35, {DoubleBelt}, {u"KDE170", u"KDF170"}, {FourBlocks}, H | U, 2, 0.066, 0.022, {9702.9, 6650}, {9702.9, 8122.5}, {542, 742}, {231.5, 427.5}, {441.6, 374.3}, TBodyLoadFormula::Standard, NoY},
    {36, {}, {u"VGE80/VGF80"}, {}, H | S | V, 1.4, 0.058, 0.0264, {6980.5, 10051}, {6980.5, 6910}, {279, 502}, {185, 333}, {118, 117}, TBodyLoadFormula::Standard, NoY},
    {37, {}, {u"VGE80/VGF80"}, {}, U, 1.4, 0.058, 0.0264, {6980.5, 9423}, {6980.5, 6910}, {279, 502}, {185, 333}, {118, 117}, TBodyLoadFormula::Standard, NoY},
    {38, {}, {u"VGE100/VGF100"}, {}, H | S | V, 2.5, 0.073, 0.038, {9702, 11610}, {9702, 9216}, {830, 950}, {537, 765}, {216, 216}, TBodyLoadFormula::Standard, NoY},
    {39, {}, {u"VGE100/VGF100"}, {}, U, 2.5, 0.073, 0.038, {9702, 5897}, {9702, 9216}, {830, 950}, {537, 765}, {216, 216}, TBodyLoadFormula::Standard, NoY},
    {40, {}, {u"VGE80-L/VGF80-L"}, {}, H | S | V, 3, 0.058, 0.0264, {10470, 12000}, {10470, 10365}, {709.9, 590}, {671.3, 560}, {178.2, 150}, TBodyLoadFormula::Standard, NoY},
    {41, {}, {u"VGE80-L/VGF80-L"}, {}, U, 3, 0.058, 0.0264, {10470, 9500}, {10470, 10365}, {709.9, 590}, {671.3, 560}, {178.2, 150}, TBodyLoadFormula::Standard, NoY},
    {42, {}, {u"VGE100-L/VGF100-L"}, {}, H | S | V, 4.6, 0.073, 0.038, {14554, 11610}, {14554, 13824}, {1215, 1080}, {1177, 990}, {347.5, 280}, TBodyLoadFormula::Standard, NoY},
    {43, {}, {u"VGE100-L/VGF100-L"}, {}, U, 4.6, 0.073, 0.038, {14554, 8818}, {14554, 13824}, {1215, 1080}, {1177, 990}, {347.5, 280}, TBodyLoadFormula::Standard, NoY},
};
// clang-format on

} // namespace

// Returns the whole table, 43 rows numbered 1 to 43 in array order, for callers that go over every
// row rather than look one up. The span points into the constant array, so it stays valid for the
// life of the program and no row is copied.
std::span<const TBodyLoadRow> BodyLoadRows()
{
    // The array converts to a span of size 43, and adding a row changes that size with no other
    // edit here. Rows come in pairs such as 22 and 23 (NRE100/NRF100), which differ only in Fz's
    // cap: 10000 in H, S and V, and 5861 in U. An edit to a rated value therefore usually belongs
    // in both rows.
    return Rows;
}

// The rows of one series and variant split the four positions between them without overlap, so the
// table holds at most one row for each position of them. For example, KBE/KBF135 with two blocks
// has row 11 for H, S and V and row 13 for U, so the same load in U meets an Fz cap of 1919
// instead of 5000. Likewise rows 3 and 4 (KBE/KBF100, one block) differ only in that cap, 5000
// against 1334.
const TBodyLoadRow *FindBodyLoadRow(const TModelCaptions &model, TInstallPosition position)
{
    // This is a linear scan in array order that returns the first row whose Matches accepts the
    // model and position, so if rows ever overlapped, the earlier one would win. The pointer
    // refers into the constant table: the caller neither owns nor frees it, and it stays valid
    // after the call.
    for (const TBodyLoadRow &row : Rows)
        if (row.Matches(model, position))
            return &row;
    // When no row fits this model and position, the result is null, which callers must handle.
    // NRW60, for one, has a single row (28) whose mask holds V alone, so the table has no NRW60
    // row for any other position. Its Δm of 0 and its VerticalAxis formula appear in no other row.
    return nullptr;
}
