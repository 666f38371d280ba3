// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <string_view>

// The general number text: shortest form with at most 15 significant digits, fixed
// notation for 0.00001 <= |x| < 1e15, scientific otherwise ("1E-6"), no trailing
// zeros, no thousands separator.
//
// Shown numbers use the decimal separator of the user's regional settings; text read
// from a user or a file, and JSON, use the full stop.
QChar DecimalSeparator();                          // of the system locale, unless overridden
void SetDecimalSeparatorOverride(QChar separator); // QChar() clears; for tests
QString FormatGeneral(double value);               // with DecimalSeparator()
QString FormatGeneral(double value, QChar separator);

// Rounds for display: the value's 15-digit text rounded to Decimals decimal digits,
// half away from zero, read back as a number (1.005 -> 1.01, 2.675 -> 2.68).
double RoundToDecimals(int decimals, double value);

// A number text held in place rather than on the heap: the judgement texts of one sizing
// write several, and a sweep words thousands of sizings.
struct TNumberText
{
    char16_t Chars[32] = {};
    qsizetype Length = 0;

    QStringView View() const { return QStringView(Chars, Length); }
};

// The general number text of a value rounded for display: the text of
// FormatGeneral(RoundToDecimals(decimals, value), separator), from one pass over the digits.
TNumberText RoundedNumberText(int decimals, double value, QChar separator);
QString FormatRounded(int decimals, double value); // with DecimalSeparator()

// The general number text of a value rounded to `digits` (1 to 15) significant digits: a
// figure for reading, as the command line's text and the calculation sheet show them.
TNumberText SignificantNumberText(int digits, double value, QChar separator);

// A decimal of at most fifteen digits with an optional leading minus and at most one point,
// and nothing else ("125", "-0.5", "007"), read as its digits over a power of ten: both are
// exact doubles, so their quotient is the correctly rounded value, the one any general
// conversion gives. False for every other text, which is left to such a conversion.
bool ReadShortDecimal(std::string_view text, double &value);
bool ReadShortDecimal(QStringView text, double &value);

// Reads a number written with the full stop as decimal separator. Accepts what the
// number text writes (including "1E-6"); rejects empty text, NaN and infinities.
bool ReadNumber(const QString &text, double *value);

// True for a text written as a decimal number (full stop, optional exponent) whose value a
// double cannot hold, so that ReadNumber refuses it: 1e309, a number of 309 or more
// digits, 1e-400. Such a text is out of range rather than not a number.
bool IsNumberOutOfRange(const QString &text);

// The shortest text that reads back to the same double (for JSON and scripts): its shortest
// digits in the decimal or the exponent form, whichever is shorter, the decimal on a tie
// ("1e+05", "0.001", "816505200000"); "null" for NaN and the infinities, "0" for either zero.
QString FormatRoundTrip(double value);

// The same text held in place: a batch answer writes a dozen numbers per line.
struct TRoundTripText
{
    char Chars[32] = {};
    qsizetype Length = 0;

    std::string_view View() const { return std::string_view(Chars, static_cast<std::size_t>(Length)); }
};
TRoundTripText RoundTripText(double value);
