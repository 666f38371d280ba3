// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

// Pieces of the on-screen HTML design report built by TCaculate::CaculateAllHtml.

// The status icon in front of a judgement line: the base64 picture as the background
// of a blank span.
QString HtmlIconSpan(const QString &pictureBase64);
// The advice of a failed judgement, in red.
QString HtmlRedSpan(const QString &text);
