// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/Sizing.h"

#include "calc/uCaculate.h"

TSizing TSizing::FromRecord(const TCaculate &record)
{
    TSizing sizing;
    // The path is taken from the record's five checked nodes; Note stays empty.
    sizing.Path = {record.ACheckedNode, record.BCheckedNode, record.CCheckedNode, record.DCheckedNode,
                   record.ECheckedNode};
    sizing.LoadCase = TLoadCase::FromRecord(record);
    sizing.DaoCheng = record.DaoCheng;
    sizing.JianSuBi = record.JianSuBi;
    return sizing;
}

void TSizing::ApplyTo(TCaculate &record) const
{
    // The model goes in before the load case; the lead and ratio are written last, and Note is
    // never passed on.
    ChooseModel(record, Path);
    LoadCase.CopyTo(record);
    record.DaoCheng = DaoCheng;
    record.JianSuBi = JianSuBi;
}
