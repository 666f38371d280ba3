#include "common/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

QChar GSeparatorOverride;

// A finite double as at most 15 significant decimal digits: the digits without trailing
// zeros, and the decimal exponent of the first digit. Kept in fixed buffers: the number
// texts are built several times per sizing run.
struct TDecimalDigits
{
    bool negative = false;
    char digits[16] = {}; // "1005" for 1.005
    int count = 0;
    int exponent = 0; // 0 for 1.005, -6 for 0.000001
};

TDecimalDigits ToDigits(double value)
{
    TDecimalDigits d;
    // The digits of printf's "%.14e" ("-1.00500000000000e+00"), without its locale and
    // arbitrary-precision machinery.
    char buffer[32];
    const char *const end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    const char *p = buffer;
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

QString Layout(const TDecimalDigits &d, QChar separator)
{
    char16_t out[48];
    int n = 0;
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
    return QString(reinterpret_cast<const QChar *>(out), n);
}

} // namespace

QChar DecimalSeparator()
{
    if (!GSeparatorOverride.isNull())
        return GSeparatorOverride;
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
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
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    return Layout(ToDigits(value), separator);
}

double RoundToDecimals(int decimals, double value)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? 0 : value;
    const TDecimalDigits d = ToDigits(value);
    // Position of the last kept digit, counted in d.digits from the first digit.
    const long keep = static_cast<long>(d.exponent) + 1 + decimals;
    if (keep < 0)
        return 0;
    char kept[20];
    int keptCount = static_cast<int>(std::min<long>(keep, d.count));
    std::copy(d.digits, d.digits + keptCount, kept);
    int exponent = d.exponent;
    const bool roundUp = keep < d.count && d.digits[keep] >= '5';
    if (roundUp) {
        // Half away from zero on the decimal digits: carry through the kept digits.
        int i = keptCount - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[i];
        } else {
            std::copy_backward(kept, kept + keptCount, kept + keptCount + 1);
            kept[0] = '1';
            ++keptCount;
            ++exponent;
        }
    }
    if (keptCount == 0)
        return 0;
    // "-0.<kept>e<exponent + 1>" read back as a number.
    char text[40];
    char *p = text;
    if (d.negative)
        *p++ = '-';
    *p++ = '0';
    *p++ = '.';
    p = std::copy(kept, kept + keptCount, p);
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, exponent + 1).ptr;
    double rounded = 0;
    std::from_chars(text, p, rounded);
    return rounded;
}

bool ReadNumber(const QString &text, double *value)
{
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
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    return decimal.match(trimmed).hasMatch() && !ReadNumber(trimmed, nullptr);
}

QString FormatRoundTrip(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("null");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
