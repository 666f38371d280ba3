// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <initializer_list>

// Texts joined with one allocation: the judgement lines and designations made for every
// sizing of a batch or a sweep.
inline QString JoinedText(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    QString out(size, Qt::Uninitialized);
    QChar *at = out.data();
    for (QStringView part : parts)
        at = std::copy(part.begin(), part.end(), at);
    return out;
}
