#include "common/NumberText.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QChar GSeparatorOverride;

// A finite double as at most 15 significant decimal digits: the digit string without
// trailing zeros, and the decimal exponent of its first digit.
struct TDecimalDigits
{
    bool negative = false;
    std::string digits; // "1005" for 1.005
    int exponent = 0;   // 0 for 1.005, -6 for 0.000001
};

TDecimalDigits ToDigits(double value)
{
    TDecimalDigits d;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value); // "-1.00500000000000e+00"
    const char *p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            d.digits.push_back(*p);
    d.exponent = std::atoi(p + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

QString Layout(const TDecimalDigits &d, QChar separator)
{
    QString out;
    if (d.negative)
        out += QLatin1Char('-');
    const QString digits = QString::fromStdString(d.digits);
    const bool fixed = d.exponent >= -5 && d.exponent < 15;
    if (!fixed) {
        out += digits.at(0);
        if (digits.size() > 1)
            out += separator + digits.mid(1);
        out += QLatin1Char('E') + QString::number(d.exponent);
        return out;
    }
    if (d.exponent < 0) {
        out += QLatin1Char('0') + QString(separator) + QString(-d.exponent - 1, QLatin1Char('0')) + digits;
        return out;
    }
    const int intDigits = d.exponent + 1;
    if (digits.size() <= intDigits) {
        out += digits + QString(intDigits - digits.size(), QLatin1Char('0'));
    } else {
        out += digits.left(intDigits) + separator + digits.mid(intDigits);
    }
    return out;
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
    std::string kept = d.digits.substr(0, static_cast<size_t>(std::min<long>(keep, d.digits.size())));
    int exponent = d.exponent;
    const bool roundUp = keep < static_cast<long>(d.digits.size()) && d.digits[static_cast<size_t>(keep)] >= '5';
    if (roundUp) {
        // Half away from zero on the decimal digits: carry through the kept digits.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') {
            kept[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++exponent;
        }
    }
    if (kept.empty())
        return 0;
    const std::string text = std::string(d.negative ? "-" : "") + "0." + kept + "e" + std::to_string(exponent + 1);
    return std::strtod(text.c_str(), nullptr);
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

QString FormatRoundTrip(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("null");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
