// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

QChar GSeparatorOverride;

// A finite double as decimal digits (15 significant, or the shortest that read back): the
// digits without trailing zeros, and the decimal exponent of the first digit. Kept in fixed
// buffers: the number texts are built several times per sizing run.
struct TDecimalDigits
{
    bool negative = false;
    char digits[18] = {}; // "1005" for 1.005; up to 17 (a shortest text) and room for a carry
    int count = 0;
    int exponent = 0; // 0 for 1.005, -6 for 0.000001
};

// The digits and exponent of to_chars' scientific text ("-1.005e+00").
TDecimalDigits ParseScientific(const char *p, const char *end)
{
    TDecimalDigits d;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            d.digits[d.count++] = *p;
    ++p; // past the 'e'
    if (p < end && *p == '+')
        ++p;
    std::from_chars(p, end, d.exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// The digits of a whole number of exactly `digits` digits, without trailing zeros.
void PutDigits(std::uint64_t whole, int digits, TDecimalDigits &d)
{
    // Most zeros are cut off the number before its digits are written: a short decimal
    // such as 0.2 comes as fifteen digits, all but one of them trailing zeros.
    if (whole != 0) {
        for (const auto &[power, count] : {std::pair<std::uint64_t, int>{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}})
            if (whole % power == 0) {
                whole /= power;
                digits -= count;
            }
    }
    static constexpr auto Pairs = [] {
        std::array<char, 200> pairs{};
        for (int i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    int at = digits;
    for (; at >= 2; at -= 2) { // two digits a step
        const auto pair = static_cast<std::size_t>(whole % 100);
        whole /= 100;
        d.digits[at - 2] = Pairs[2 * pair];
        d.digits[at - 1] = Pairs[2 * pair + 1];
    }
    if (at == 1)
        d.digits[0] = static_cast<char>('0' + whole);
    d.count = digits;
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
}

#ifdef __SIZEOF_INT128__
using TWide = unsigned __int128;

constexpr auto Powers = [] {
    std::array<TWide, 23> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// A positive normal double as m / 2^s: the 53-bit mantissa with its leading bit, and s.
struct TBinary
{
    std::uint64_t Mantissa = 0;
    int Shift = 0;
    int Biased = 0; // the stored exponent
};

TBinary BinaryOf(double magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    return {(bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52), 1075 - biased, biased};
}

// The decimal of `digits` significant digits nearest m / 2^s, as a whole number at the
// scale 10^k that gives it those digits: m * 10^k / 2^s, rounded on the bits shifted out.
// Distance is how far the whole number lies from m * 10^k / 2^s, in units of 2^-s.
struct TNearestDecimal
{
    std::uint64_t Whole = 0;
    int Exponent = 0; // of the first digit
    int Scale = 0;    // k
    TWide Distance = 0;
    bool Below = false; // the decimal lies below the value
};

// False where m * 10^k would not fit 128 bits (k above 22) or k would be negative, and for
// an exact half, which the callers leave to the library's rounding.
Q_ALWAYS_INLINE bool NearestDecimal(const TBinary &b, int digits, TNearestDecimal &n)
{
    // floor(log10(2^(biased - 1023))) is the decimal exponent or one below it.
    int exponent = ((b.Biased - 1023) * 78913) >> 18;
    int scale = digits - 1 - exponent; // k
    if (scale < 0 || scale >= static_cast<int>(Powers.size()))
        return false;
    TWide product = b.Mantissa * Powers[scale];
    if ((product >> b.Shift) >= Powers[digits]) {
        ++exponent;
        if (--scale < 0)
            return false;
        product = b.Mantissa * Powers[scale];
    }
    const TWide half = TWide(1) << (b.Shift - 1);
    const TWide rest = product & ((TWide(1) << b.Shift) - 1);
    if (rest == half)
        return false;
    const bool up = rest > half;
    auto whole = static_cast<std::uint64_t>(product >> b.Shift) + (up ? 1 : 0);
    if (whole == Powers[digits]) { // 9.99…95 and up carry into the next power
        whole /= 10;
        ++exponent;
    }
    n = {whole, exponent, scale, up ? (TWide(1) << b.Shift) - rest : rest, !up && rest != 0};
    return true;
}

// The value correctly rounded to `digits` significant digits (1 to 15) in exact integer
// arithmetic: the value is m / 2^s, so the value times 10^k, k chosen for `digits` whole
// digits, is m * 10^k / 2^s and the bits shifted out decide its rounding to the nearest
// whole number. False outside 1e-8 <= |value| < 10^digits, where m * 10^k would not fit
// 128 bits or k would be negative, and for an exact half, which printf rounds to even.
// Inlined, so that the 15-digit text of every judgement keeps its constant.
Q_ALWAYS_INLINE bool ToDigitsExactly(double value, int digits, TDecimalDigits &d)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-8 && magnitude < 1e15))
        return false;
    TNearestDecimal n;
    if (!NearestDecimal(BinaryOf(magnitude), digits, n))
        return false;
    d.negative = value < 0;
    d.exponent = n.Exponent;
    PutDigits(n.Whole, digits, d);
    return true;
}

// The shortest digits that read back to the value, the nearest of them where several do, as
// to_chars gives them, in the same exact arithmetic. A decimal reads back when it lies
// closer to the value than half the gap to the neighbouring doubles (a quarter of the gap
// below a power of two, whose lower neighbour is nearer); if any decimal of n digits does,
// the nearest one of n digits does. Fifteen digits are tried first: the doubles lie closer
// together than decimals of 15 digits, so at most one of those reads back, and a shorter
// decimal that reads back is that one with zeros cut off; then 16, then 17. False where the
// arithmetic does not reach (outside 1e-6 <= |value| < 1e15) and where a decimal lies on or
// near the edge of what reads back: the library decides those.
bool ShortestDigitsExactly(double value, TDecimalDigits &d)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-6 && magnitude < 1e15))
        return false;
    const TBinary b = BinaryOf(magnitude);
    const bool powerOfTwo = b.Mantissa == (std::uint64_t(1) << 52);
    for (int digits = 15; digits <= 17; ++digits) {
        TNearestDecimal n;
        if (!NearestDecimal(b, digits, n))
            return false;
        // Twice (or four times) the distance against 10^k: the gap to a neighbour is 10^k
        // units of the scaled value.
        const TWide reach = Powers[n.Scale];
        const TWide twice = 2 * n.Distance;
        if (twice == reach)
            return false;
        if (twice > reach)
            continue;
        if (powerOfTwo && n.Below && 2 * twice >= reach)
            return false;
        d.negative = value < 0;
        d.exponent = n.Exponent;
        PutDigits(n.Whole, digits, d);
        return true;
    }
    return false;
}

// The value's fifteen significant digits (printf's "%.14e") rounded half away from zero to
// `decimals` places, as RoundDigits rounds their text, but on the whole number: only the
// kept digits are written, most often three or four where fifteen would be. False where the
// exact digits are not reached (as ToDigitsExactly) or no digit is kept.
bool RoundedDigitsExactly(double value, int decimals, TDecimalDigits &d)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-8 && magnitude < 1e15))
        return false;
    constexpr int Digits = 15;
    TNearestDecimal n;
    if (!NearestDecimal(BinaryOf(magnitude), Digits, n))
        return false;
    const long keep = static_cast<long>(n.Exponent) + 1 + decimals;
    if (keep < 1)
        return false;
    d.negative = value < 0;
    d.exponent = n.Exponent;
    if (keep >= Digits) {
        PutDigits(n.Whole, Digits, d);
        return true;
    }
    const auto cut = static_cast<std::uint64_t>(Powers[static_cast<std::size_t>(Digits - keep)]);
    std::uint64_t kept = n.Whole / cut;
    if (2 * (n.Whole % cut) >= cut) // the first digit cut off is 5 or more
        ++kept;
    int count = static_cast<int>(keep);
    if (kept == static_cast<std::uint64_t>(Powers[static_cast<std::size_t>(keep)])) { // 9.99… carried over
        ++d.exponent;
        ++count;
    }
    PutDigits(kept, count, d);
    return true;
}
#else
bool ToDigitsExactly(double, int, TDecimalDigits &)
{
    return false;
}

bool RoundedDigitsExactly(double, int, TDecimalDigits &)
{
    return false;
}

bool ShortestDigitsExactly(double, TDecimalDigits &)
{
    return false;
}
#endif

// The digits of printf's "%.14e" ("-1.00500000000000e+00"), without its locale and
// arbitrary-precision machinery where the value allows.
TDecimalDigits ToDigits(double value)
{
    TDecimalDigits d;
    if (ToDigitsExactly(value, 15, d))
        return d;
    char buffer[40];
    return ParseScientific(buffer,
                           std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr);
}

// The shortest digits that read back to the value (a finite value other than zero).
TDecimalDigits ShortestDigits(double value)
{
    TDecimalDigits d;
    // A whole number below 10^15 is its own shortest digits: its neighbouring doubles lie
    // within an eighth of it, so no decimal of fewer digits reads back to it.
    const double magnitude = std::fabs(value);
    if (magnitude >= 1 && magnitude < 1e15 && magnitude == std::floor(magnitude)) {
        const auto whole = static_cast<std::uint64_t>(magnitude);
        int digits = 1;
        for (std::uint64_t rest = whole; rest >= 10; rest /= 10)
            ++digits;
        d.negative = value < 0;
        d.exponent = digits - 1;
        PutDigits(whole, digits, d);
        return d;
    }
    if (ShortestDigitsExactly(value, d))
        return d;
    char buffer[40];
    return ParseScientific(buffer,
                           std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr);
}

// The digits rounded to `decimals` decimal places, half away from zero on the decimal
// digits, without trailing zeros; no digits when the value rounds to zero.
TDecimalDigits RoundDigits(const TDecimalDigits &d, int decimals)
{
    TDecimalDigits rounded;
    rounded.negative = d.negative;
    rounded.exponent = d.exponent;
    // Position of the last kept digit, counted in d.digits from the first digit.
    const long keep = static_cast<long>(d.exponent) + 1 + decimals;
    if (keep < 0)
        return rounded;
    rounded.count = static_cast<int>(std::min<long>(keep, d.count));
    std::copy(d.digits, d.digits + rounded.count, rounded.digits);
    if (keep < d.count && d.digits[keep] >= '5') {
        // Carry through the kept digits.
        int i = rounded.count - 1;
        while (i >= 0 && rounded.digits[i] == '9') {
            rounded.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++rounded.digits[i];
        } else {
            // All nines (or nothing kept): one digit more in front, "1" then zeros.
            std::copy_backward(rounded.digits, rounded.digits + rounded.count, rounded.digits + rounded.count + 1);
            rounded.digits[0] = '1';
            ++rounded.count;
            ++rounded.exponent;
        }
    }
    while (rounded.count > 0 && rounded.digits[rounded.count - 1] == '0')
        --rounded.count;
    return rounded;
}

// "-0.<digits>e<exponent + 1>" read back as a number.
double ReadBack(const TDecimalDigits &d)
{
    if (d.count == 0)
        return 0;
    char text[40];
    char *p = text;
    if (d.negative)
        *p++ = '-';
    *p++ = '0';
    *p++ = '.';
    p = std::copy(d.digits, d.digits + d.count, p);
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, d.exponent + 1).ptr;
    double value = 0;
    std::from_chars(text, p, value);
    return value;
}

TNumberText Layout(const TDecimalDigits &d, QChar separator)
{
    TNumberText text;
    char16_t *const out = text.Chars;
    qsizetype &n = text.Length;
    auto put = [&](char16_t c) { out[n++] = c; };
    auto putDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            put(static_cast<char16_t>(d.digits[i]));
    };
    if (d.negative)
        put(u'-');
    const bool fixed = d.exponent >= -5 && d.exponent < 15;
    if (!fixed) {
        putDigits(0, 1);
        if (d.count > 1) {
            put(separator.unicode());
            putDigits(1, d.count);
        }
        put(u'E');
        char exponent[8];
        const char *const exponentEnd = std::to_chars(exponent, exponent + sizeof exponent, d.exponent).ptr;
        for (const char *p = exponent; p < exponentEnd; ++p)
            put(static_cast<char16_t>(*p));
    } else if (d.exponent < 0) {
        put(u'0');
        put(separator.unicode());
        for (int i = 0; i < -d.exponent - 1; ++i)
            put(u'0');
        putDigits(0, d.count);
    } else {
        const int intDigits = d.exponent + 1;
        if (d.count <= intDigits) {
            putDigits(0, d.count);
            for (int i = d.count; i < intDigits; ++i)
                put(u'0');
        } else {
            putDigits(0, intDigits);
            put(separator.unicode());
            putDigits(intDigits, d.count);
        }
    }
    return text;
}

TNumberText Ascii(const char *text)
{
    TNumberText out;
    while (*text)
        out.Chars[out.Length++] = static_cast<char16_t>(*text++);
    return out;
}

TNumberText GeneralText(double value, QChar separator)
{
    if (std::isnan(value))
        return Ascii("NAN");
    if (std::isinf(value))
        return Ascii(value > 0 ? "INF" : "-INF");
    if (value == 0)
        return Ascii("0");
    return Layout(ToDigits(value), separator);
}

} // namespace

QChar DecimalSeparator()
{
    if (!GSeparatorOverride.isNull())
        return GSeparatorOverride;
    // Asked once: the system locale is read at start, and every shown number asks.
    static const QChar systemSeparator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.isEmpty() ? QLatin1Char('.') : point.at(0);
    }();
    return systemSeparator;
}

void SetDecimalSeparatorOverride(QChar separator)
{
    GSeparatorOverride = separator;
}

QString FormatGeneral(double value)
{
    return FormatGeneral(value, DecimalSeparator());
}

QString FormatGeneral(double value, QChar separator)
{
    return GeneralText(value, separator).View().toString();
}

double RoundToDecimals(int decimals, double value)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? 0 : value;
    return ReadBack(RoundDigits(ToDigits(value), decimals));
}

TNumberText RoundedNumberText(int decimals, double value, QChar separator)
{
    if (value == 0 || !std::isfinite(value))
        return GeneralText(value, separator);
    TDecimalDigits rounded;
    if (!RoundedDigitsExactly(value, decimals, rounded))
        rounded = RoundDigits(ToDigits(value), decimals);
    // Up to 15 significant digits read back to themselves within the normal range of a
    // double, so the rounded digits are the text of the rounded value. At the ends of the
    // range the value read back is what is shown.
    if (rounded.count == 0 || rounded.exponent < -300 || rounded.exponent > 300)
        return GeneralText(ReadBack(rounded), separator);
    return Layout(rounded, separator);
}

QString FormatRounded(int decimals, double value)
{
    return RoundedNumberText(decimals, value, DecimalSeparator()).View().toString();
}

TNumberText SignificantNumberText(int digits, double value, QChar separator)
{
    if (value == 0 || !std::isfinite(value))
        return GeneralText(value, separator);
    digits = std::clamp(digits, 1, 15);
    TDecimalDigits exact;
    if (ToDigitsExactly(value, digits, exact))
        return Layout(exact, separator);
    // The shortest digits that read back to the value, rounded at the last kept digit, give
    // the value correctly rounded, unless what is cut off reads exactly half: then the
    // binary value decides which side of the half it lies, and printf's rounding is asked.
    char buffer[40];
    const TDecimalDigits d = ParseScientific(
        buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr);
    const bool exactHalf = d.count == digits + 1 && d.digits[digits] == '5';
    if (!exactHalf)
        return Layout(RoundDigits(d, digits - 1 - d.exponent), separator);
    const char *const end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1).ptr;
    return Layout(ParseScientific(buffer, end), separator);
}

namespace {
// Written as a decimal number: an optional sign, digits with at most one full stop among or
// around them (at least one digit), and an optional exponent of sign and digits. Checked by
// hand: a pattern would be compiled at the first number a command line reads.
bool IsDecimalNumberText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto isDigit = [&text](qsizetype at) { return text[at] >= u'0' && text[at] <= u'9'; };
    const auto skipSign = [&] {
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
    };
    const auto skipDigits = [&] {
        const qsizetype from = i;
        while (i < n && isDigit(i))
            ++i;
        return i - from;
    };
    skipSign();
    qsizetype digits = skipDigits();
    if (i < n && text[i] == u'.') {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        skipSign();
        if (skipDigits() == 0)
            return false;
    }
    return i == n;
}

template <typename TChar> Q_ALWAYS_INLINE bool ReadShortDecimalOf(const TChar *p, const TChar *end, double &value)
{
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto isDigit = [](TChar c) { return c >= '0' && c <= '9'; };
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    // The digits run whole: more than fifteen of them are refused below, whatever they made.
    std::uint64_t digits = 0;
    const TChar *const first = p;
    for (; p < end && isDigit(*p); ++p)
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    std::ptrdiff_t count = p - first;
    std::ptrdiff_t decimals = 0;
    if (p < end && *p == '.') {
        const TChar *const point = ++p;
        for (; p < end && isDigit(*p); ++p)
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        decimals = p - point;
        count += decimals;
    }
    if (p != end || count == 0 || count > 15)
        return false;
    const double magnitude =
        decimals == 0 ? static_cast<double>(digits) : static_cast<double>(digits) / PowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// The plain decimal texts that scripts and files write, read without the locale machinery:
// the result is the locale's wherever it is a normal number or a written zero; anything
// else is left to the locale.
std::optional<double> ReadPlainDecimal(QStringView text)
{
    // Most texts are short decimals ("500", "2.5"), read without the general conversion.
    if (double value = 0; ReadShortDecimalOf(text.utf16(), text.utf16() + text.size(), value))
        return value;
    char buffer[48];
    if (text.size() >= qsizetype(sizeof buffer) || !IsDecimalNumberText(text))
        return std::nullopt;
    qsizetype length = 0;
    bool nonZeroDigit = false;
    for (const QChar c : text.sliced(text.startsWith(u'+') ? 1 : 0)) {
        buffer[length++] = static_cast<char>(c.unicode());
        nonZeroDigit = nonZeroDigit || (c >= u'1' && c <= u'9');
    }
    double value = 0;
    const std::from_chars_result read = std::from_chars(buffer, buffer + length, value);
    if (read.ec != std::errc() || read.ptr != buffer + length)
        return std::nullopt;
    if (std::isnormal(value) || (value == 0 && !nonZeroDigit))
        return value;
    return std::nullopt;
}

} // namespace

bool ReadShortDecimal(std::string_view text, double &value)
{
    return ReadShortDecimalOf(text.data(), text.data() + text.size(), value);
}

bool ReadShortDecimal(QStringView text, double &value)
{
    return ReadShortDecimalOf(text.utf16(), text.utf16() + text.size(), value);
}

bool ReadNumber(const QString &text, double *value)
{
    // Most numbers come without blanks around them, and are not searched for any.
    const QStringView view(text);
    const bool plainEnds = !view.isEmpty() && !view.front().isSpace() && !view.back().isSpace();
    if (const std::optional<double> plain = ReadPlainDecimal(plainEnds ? view : view.trimmed())) {
        if (value)
            *value = *plain;
        return true;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

bool IsNumberOutOfRange(const QString &text)
{
    const QString trimmed = text.trimmed();
    return IsDecimalNumberText(trimmed) && !ReadNumber(trimmed, nullptr);
}

TRoundTripText RoundTripText(double value)
{
    TRoundTripText text;
    char *out = text.Chars;
    const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    if (!std::isfinite(value)) {
        put("null");
    } else if (value == 0) {
        put("0");
    } else {
        // The shortest digits that read back, written as the decimal or the exponent form,
        // whichever is shorter. (to_chars' own choice writes every digit of a large whole
        // number where this writes zeros.)
        const TDecimalDigits d = ShortestDigits(value);
        if (d.negative)
            put("-");
        const int count = d.count;
        const int exponent = d.exponent;
        const std::string_view all(d.digits, static_cast<std::size_t>(count));
        const int point = exponent + 1; // digits before the decimal point
        const int magnitude = std::abs(exponent);
        const int exponentLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
        const int decimalLength = point <= 0 ? 2 - point + count : point < count ? count + 1 : point;
        if (decimalLength <= exponentLength) {
            if (point <= 0) {
                put("0.");
                out = std::fill_n(out, -point, '0');
                put(all);
            } else if (point >= count) {
                put(all);
                out = std::fill_n(out, point - count, '0');
            } else {
                put(all.substr(0, static_cast<std::size_t>(point)));
                put(".");
                put(all.substr(static_cast<std::size_t>(point)));
            }
        } else {
            put(all.substr(0, 1));
            if (count > 1) {
                put(".");
                put(all.substr(1));
            }
            put(exponent < 0 ? "e-" : "e+");
            if (magnitude < 10)
                put("0");
            out = std::to_chars(out, text.Chars + sizeof text.Chars, magnitude).ptr;
        }
    }
    text.Length = out - text.Chars;
    return text;
}

QString FormatRoundTrip(double value)
{
    const TRoundTripText text = RoundTripText(value);
    return QString::fromLatin1(text.Chars, text.Length);
}
