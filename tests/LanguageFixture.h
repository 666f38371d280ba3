// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// The rows of the English and Hungarian tables that the interface tests rely on. The
// tests register the built-in table when it is there and this small one otherwise.

#include "common/uDefVar.h"

#include <QString>

inline const char EnglishFixture[] = "\xEF\xBB\xBF"
                                     "① 选　　型=① Model selection\r\n"
                                     "(A)传动方式=(A)Drive method\r\n"
                                     "(D)出轴方向=(D)Drive journal position\r\n"
                                     "下一步=next\r\n"
                                     "未选择=Not selected\r\n"
                                     "无需输入=No need to input\r\n"
                                     "单轨丝杆型=Single rail screw type\r\n"
                                     "加宽导轨=Wide rail\r\n"
                                     "1P(1个导轨滑块)=1P(1 pc slide block)\r\n"
                                     "2P(2个导轨滑块)=2P(2 pcs slide block)\r\n"
                                     "4P(4个导轨滑块)=4P(4 pcs slide block)\r\n"
                                     "Languages=Languages\r\n";

inline const char HungarianFixture[] = "\xEF\xBB\xBF"
                                       "① 选　　型=① Típusválasztás\r\n"
                                       "(D)出轴方向=(D)Kimenő tengely pozíciója\r\n"
                                       "下一步=Tovább\r\n"
                                       "未选择=Nincs kiválasztva\r\n"
                                       "单轨丝杆型=Egysínes orsós\r\n"
                                       "1P(1个导轨滑块)=1P(1 vezetőkocsi)\r\n";

// Registers the fixture under the code unless the built-in table has been registered.
inline void EnsureLanguage(const char *resource, const char *code, const char *fixture)
{
    if (TResourceRegistry::Instance().Contains(QString::fromLatin1(resource)))
        TLanguageStore::Instance().Register(QString::fromLatin1(code), LoadResourceText(QString::fromLatin1(resource)));
    else
        TLanguageStore::Instance().Register(QString::fromLatin1(code), QString::fromUtf8(fixture));
}

inline void EnsureTestLanguages()
{
    EnsureLanguage("en", "eg", EnglishFixture);
    EnsureLanguage("hu", "hu", HungarianFixture);
}
