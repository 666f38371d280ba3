// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

class TCaculate;

// The Word design report (the record's CaculateAllDoc) of the record's last sizing,
// written to its AllDocExportContent; raises IsCaculateResultError by the Word report's
// rules. Refuses, with ErrorMessage, a figure that is not a number.
bool BuildDocReport(TCaculate &record, QString &ErrorMessage);

// Pieces of the Word design report: a web archive
// (MIME multipart/related) whose HTML part is quoted-printable, so every "=" in it is
// written "=3D", and whose status icons travel as base64 image parts.

// Identifiers of the two status icons; they name the image parts.
inline constexpr char16_t DocErrorIconId[] = u"ErrorBitmap";
inline constexpr char16_t DocGoodIconId[] = u"GoodBitmap";

// One report line.
QString DocLine(const QString &text);
// One report line in bold red: the advice of a failed judgement.
QString DocRedLine(const QString &text);
// The icon element of a judgement line. Adds the icon's image part to pngParts unless
// that picture is already among them, so each icon travels once, in order of first use.
QString DocIconSpan(const QString &iconId, QString &pngParts);
