// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/ModelLimitTables.h"

#include "calc/ProductCaptions.h"

namespace {

// Scanned top to bottom by FindMaxStroke, so an earlier row whose cells also match a model hides
// every later one. A caption such as "NRE60/NRF60" is a single catalog caption, not two.
constexpr TStrokeLimitRow StrokeLimitRows[] = {
    {{SingleScrew}, {u"KBF50"}, 600},
    {{SingleScrew}, {u"KBF65"}, 600},
    {{DoubleScrew}, {u"KBE110"}, 1050},
    {{DoubleScrew}, {u"KBF110"}, 1050},
    {{SingleScrew}, {u"KBE100", u"KBF100"}, 1000},
    {{DoubleScrew}, {u"KBE135", u"KBF135"}, 1200},
    {{DoubleScrew}, {u"KBF170"}, 1250},
    {{DoubleScrew}, {u"KBE170"}, 1250},
    {{SingleBelt}, {u"NRE40"}, 1500},
    {{SingleBelt}, {u"NRE60/NRF60", u"NRE60-L/NRF60-L"}, 4000},
    {{SingleBelt}, {u"NRE80/NRF80", u"NRE80-L/NRF80-L"}, 4000},
    {{SingleBelt}, {u"NRE100/NRF100", u"NRE100-L/NRF100-L"}, 5000},
    {{}, {u"NRW60"}, 4000},
    {{}, {u"KDE110", u"KDF110"}, 3050},
    {{DoubleBelt}, {u"KDE135", u"KDF135"}, 4000},
    {{DoubleBelt}, {u"KDE170"}, 3050},
    {{DoubleBelt}, {u"KDF170"}, 3050},
    {{}, {u"VGE80/VGF80", u"VGE80-L/VGF80-L"}, 4000},
    {{}, {u"VGE100/VGF100", u"VGE100-L/VGF100-L"}, 5000},
};

// Besides drive type and series, a lead row can require a variant: the two KBE135/KBF135 rows
// differ only in that cell. Each list is comma-separated lead values in mm, so "5,10,16,20" offers
// four leads.
constexpr TLeadRow LeadRows[] = {
    {{}, {u"KBF50", u"KBF65"}, {}, u"5,10"},
    {{}, {u"KBE110", u"KBF110"}, {}, u"5,10,16,20"},
    {{SingleScrew}, {u"KBE100", u"KBF100"}, {}, u"5,10,16"},
    {{DoubleScrew}, {u"KBE135", u"KBF135"}, {TwoBlocks}, u"5,10,16,20"},
    {{DoubleScrew}, {u"KBE135", u"KBF135"}, {FourBlocks}, u"5,10,16,20"},
    {{}, {u"NRE40"}, {}, u"100"},
    {{}, {u"NRE60/NRF60", u"NRE60-L/NRF60-L"}, {}, u"130"},
    {{}, {u"NRE80/NRF80", u"NRE80-L/NRF80-L"}, {}, u"176"},
    {{}, {u"NRE100/NRF100", u"NRE100-L/NRF100-L"}, {}, u"224"},
    {{}, {u"NRW60"}, {}, u"100"},
    {{}, {u"KDE110", u"KDF110"}, {}, u"80"},
    {{}, {u"KDE135", u"KDF135"}, {}, u"110"},
    {{}, {u"KBE170", u"KBF170"}, {}, u"5,10,20,40"},
    {{}, {u"KDE170", u"KDF170"}, {}, u"100"},
    {{}, {u"VGE80/VGF80", u"VGE80-L/VGF80-L"}, {}, u"176"},
    {{}, {u"VGE100/VGF100", u"VGE100-L/VGF100-L"}, {}, u"224"},
};

} // namespace

// Stops at the first matching row and falls back to DefaultMaxStroke, 10000 mm, when none matches.
double FindMaxStroke(const TModelCaptions &model)
{
    for (const TStrokeLimitRow &row : StrokeLimitRows)
        if (row.DriveType.Matches(model.DriveType) && row.Series.Matches(model.Series))
            return row.MaxStroke;
    return DefaultMaxStroke;
}

// Whether a row takes the model is decided by RowTakesModel. The returned view refers to a literal
// in the table, so it stays valid for the program's life.
QStringView FindLeads(const TModelCaptions &model)
{
    for (const TLeadRow &row : LeadRows)
        if (RowTakesModel(row, model))
            return row.Leads;
    // A default QStringView is null, so callers can tell "no row matched" apart from a row's list.
    return {};
}
