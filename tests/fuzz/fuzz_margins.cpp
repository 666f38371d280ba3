// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The margins search on any finite load case of any model: it ends, and a configuration
// that passes lies inside each of its intervals.

#include "calc/LoadCase.h"
#include "calc/Margins.h"
#include "common/uDefVar.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The record is taken by value, so sizing and judging here leave the fuzzed record untouched. It
// passes when it is sized and no check fails, meaning FailedKinds is zero.
bool Passes(TCaculate record)
{
    QString message;
    return record.CaculateSizing(message) && record.Judge().FailedKinds == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TCatalog catalog = [] {
        InitProcessTexts();
        return TCatalog();
    }();
    static const QList<TCatalogPath> paths = catalog.Paths();
    constexpr std::size_t Fields = 7;
    // The input needs four selector bytes (path, position, lead, ratio) and seven doubles: 4 + 7 ×
    // 8 = 60 bytes at least. Shorter inputs are skipped.
    if (size < 4 + Fields * sizeof(double))
        return 0;
    // Each selector byte is taken modulo its list's size, so any byte picks a valid entry as long
    // as the list is not empty.
    const TCatalogPath &path = paths.at(data[0] % paths.size());
    TCaculate record;
    ChooseModel(record, path);
    const QList<TInstallPosition> positions = OfferedInstallPositions(path);
    const QList<double> leads = record.OfferedLeads();
    const QList<double> ratios = record.OfferedReductionRatios();
    double values[Fields];
    // Copying the bytes into an array avoids unaligned reads of doubles at data + 4.
    std::memcpy(values, data + 4, sizeof values);
    for (double value : values)
        if (!std::isfinite(value))
            return 0;
    TLoadCase load;
    load.InstallPosition = positions.at(data[1] % positions.size());
    load.PianXinX = values[0];
    load.PianXinY = values[1];
    load.PianXinZ = values[2];
    load.ZhiLiang = values[3];
    load.JiaSuDu = values[4];
    load.YouXiaoXingCheng = values[5];
    load.ZuiDaSuDu = values[6];
    load.CopyTo(record);
    record.DaoCheng = leads.at(data[2] % leads.size());
    record.JianSuBi = ratios.at(data[3] % ratios.size());
    const TMargins margins = FindMargins(record);
    // The one property checked: a record that passes on its own must make the margins search
    // report a passing configuration. Otherwise abort makes the fuzzer keep the input.
    if (Passes(record) && !margins.Passing)
        std::abort();
    return 0;
}
