// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The calculation sheet: the recorded chain of a sizing laid out quantity by quantity,
// each with its formula, the formula with the numbers put in, its value and its unit.

#include "report/SizingSheet.h"

#include "calc/uCaculate.h"
#include "common/NumberText.h"
#include "common/TranslatedTexts.h"

#include <QVarLengthArray>

#include <cmath>
#include <cstdint>

namespace {

using TKind = TJudgement::TKind;

// A value as the sheet shows it: six significant digits, the locale's decimal separator.
TNumberText ShownText(double value)
{
    return SignificantNumberText(6, value, DecimalSeparator());
}

QString Shown(double value)
{
    // Copies the digits into a QString of its own, for sheet fields that outlive the temporary
    // TNumberText.
    return ShownText(value).View().toString();
}

// Texts and figures laid end to end in one allocation: "min(5000, 4851.4 / 1.5)".
QString Joined(std::initializer_list<QStringView> parts)
{
    // Sums the part sizes first so that the single reserve covers the whole text and no append
    // reallocates.
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    QString text;
    text.reserve(size);
    for (QStringView part : parts)
        text.append(part);
    return text;
}

// A text of static storage (a symbol or formula literal) without copying it.
QString Static(QStringView text)
{
    // The QString points straight at the argument's characters, so the text must outlive every
    // copy of the result. Symbol literals such as u"Fz" do.
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.utf16()), text.size());
}

// Powers {100, 200, 400} give "100, 200, 400", and an empty span gives an empty text. WriteMotor
// shows its "none" text for that case instead.
QString PowerList(std::span<const int> powers)
{
    QStringList texts;
    for (int power : powers)
        texts << QString::number(power);
    return texts.join(QStringLiteral(", "));
}

// The captions of a table cell: "KBE100 / KBF100".
QString CellText(const TCaptionCell &cell)
{
    // A cell with a null Second shows First alone.
    QString text = cell.First.toString();
    if (!cell.Second.isNull())
        text += QStringLiteral(" / ") + cell.Second.toString();
    return text;
}

// A symbol's name as one number, to find it among a calculation's symbols without comparing
// texts: the names are at most four characters ("Jm2"); 0 for a longer word.
std::uint64_t NameKey(QStringView name)
{
    // Each UTF-16 unit takes 16 bits, so four of them fill the 64-bit key. "Jm2" becomes 'J'<<32 |
    // 'm'<<16 | '2'. The key 0 is never looked up, so a longer word is always left as written.
    if (name.size() > 4)
        return 0;
    std::uint64_t key = 0;
    for (const QChar c : name)
        key = key << 16 | c.unicode();
    return key;
}

// A symbol and its value as shown, written once for its line and every formula using it.
struct TSymbol
{
    std::uint64_t Name; // NameKey
    // Stored once so the symbol's own line and every formula that uses it print the same digits.
    TNumberText Shown;
};

// About the most lines a check's group has, so that they are laid out in one allocation.
constexpr qsizetype MostLines(TKind check)
{
    // This is only a reserve hint, and a group with more lines just reallocates. SingleStroke, and
    // any kind not listed, gets 2, which matches the two lines (ts, s) WriteMotor gives it.
    switch (check) {
    case TKind::BodyLoad:
        return 30;
    case TKind::MotorTorque:
        return 21;
    case TKind::MotorSpeed:
        return 5;
    case TKind::Acceleration:
        return 3;
    case TKind::SingleStroke:
        break;
    }
    return 2;
}

// Lays out one group after the other; each quantity entered becomes a symbol that later
// formulas of the same calculation can use.
class TSheetWriter
{
public:
    // The writer keeps a reference, so the list it fills must outlive it.
    explicit TSheetWriter(QList<TSheetGroup> &groups)
        : FGroups(groups)
    {
    }

    // Every later Source, Given, Computed and Add goes to the group appended last. A group must
    // therefore be opened before any of them, because they call FGroups.last().
    void Group(TKind check, const QString &title, bool passed, const QString &condition)
    {
        TSheetGroup group;
        group.Lines.reserve(MostLines(check));
        group.Check = check;
        group.Title = title;
        group.Passed = passed;
        group.Condition = condition;
        FGroups.append(std::move(group));
    }
    void Source(const QString &text) { FGroups.last().Sources.append(text); }
    // Symbols of one calculation; the next one starts afresh (g is 9.8 in the body load and
    // the force term's acceleration in the motor calculation).
    void NewCalculation() { FSymbols.clear(); }

    // A symbol the formulas below use, shown on a line of its own making.
    void Known(QStringView symbol, double value) { FSymbols.append({NameKey(symbol), ShownText(value)}); }
    // A value taken from the load case or a product table.
    void Given(QStringView symbol, QString meaning, double value, const QString &unit)
    {
        // The symbol is appended first so that the line shows its stored text. The line leaves
        // Formula and Numbers empty, which Text() prints as "meaning = value".
        FSymbols.append({NameKey(symbol), ShownText(value)});
        Add({Static(symbol), std::move(meaning), {}, {}, FSymbols.back().Shown.View().toString(), unit});
    }
    // A value worked out by a formula over symbols given before.
    void Computed(QStringView symbol, QString meaning, const QString &formula, double value, const QString &unit)
    {
        // The formula is filled in before the new symbol is appended, so it can never refer to its
        // own value. It only ever sees symbols given earlier in the calculation.
        QString numbers = PutNumbers(formula);
        FSymbols.append({NameKey(symbol), ShownText(value)});
        Add({Static(symbol), std::move(meaning), formula, std::move(numbers), FSymbols.back().Shown.View().toString(),
             unit});
    }
    void Add(TSheetLine line) { FGroups.last().Lines.append(std::move(line)); }

    // The formula with every known symbol replaced by its value as shown; products written
    // with a middle dot become " × ", and the constants keep their digits.
    QString PutNumbers(QStringView formula) const
    {
        const char16_t separator = DecimalSeparator().unicode();
        // 256 characters are held in place, and a longer formula spills to the heap.
        QVarLengthArray<char16_t, 256> out; // made into the text at once
        auto put = [&out](QStringView text) { out.append(text.utf16(), text.size()); };
        qsizetype at = 0;
        // A letter starts a name that runs on over letters and digits ("Jm2", "T0i", "Δm", "μ"). A
        // digit starts a constant. Any other character is copied, except the two operators
        // rewritten below.
        while (at < formula.size()) {
            const QChar c = formula.at(at);
            if (c.isLetter()) {
                qsizetype end = at + 1;
                while (end < formula.size() && formula.at(end).isLetterOrNumber())
                    ++end;
                const QStringView name = formula.mid(at, end - at);
                // An unknown name, and any name longer than four characters such as "min", is kept
                // as written.
                const TSymbol *symbol = Find(name);
                put(symbol ? symbol->Shown.View() : name);
                at = end;
            } else if (c.isDigit()) {
                // A constant as written, with the shown decimal separator, and its exponent
                // ("1.6E-8": the E is no symbol there).
                auto digitAt = [&formula](qsizetype i) { return i < formula.size() && formula.at(i).isDigit(); };
                // "1.6E-8" scans "1.6", then takes E, the minus sign and the 8. An E with no digit
                // after it is left for the next pass, which reads it as the start of a name.
                qsizetype end = at;
                while (digitAt(end) || (end < formula.size() && formula.at(end) == u'.'))
                    ++end;
                if (end < formula.size() && formula.at(end) == u'E') {
                    const qsizetype exponent =
                        end + 1 < formula.size() && formula.at(end + 1) == u'-' ? end + 2 : end + 1;
                    if (digitAt(exponent)) {
                        end = exponent;
                        while (digitAt(end))
                            ++end;
                    }
                }
                // Only '.' counts as a decimal point in a constant, and it is printed with the
                // locale's separator: "0.003" becomes "0,003" under a comma locale.
                for (const QChar digit : formula.mid(at, end - at))
                    out.append(digit == u'.' ? separator : digit.unicode());
                at = end;
            } else {
                if (c == u'·')
                    put(u" × ");
                else if (c == u'/' && at > 0 && formula.at(at - 1) != u' ')
                    put(u" / "); // "dx/My" written compactly, its numbers spaced
                else
                    out.append(c.unicode());
                ++at;
            }
        }
        // The QString copies the buffer, so the inline array can go out of scope.
        return QString(reinterpret_cast<const QChar *>(out.constData()), out.size());
    }

private:
    // The search runs newest first, so a symbol given again shadows its earlier value. A key of 0
    // ends the loop at once and returns null.
    const TSymbol *Find(QStringView name) const
    {
        const std::uint64_t key = NameKey(name);
        for (qsizetype k = FSymbols.size() - 1; k >= 0 && key != 0; --k)
            if (FSymbols.at(k).Name == key)
                return &FSymbols.at(k);
        return nullptr;
    }

    QList<TSheetGroup> &FGroups;
    // 40 symbols are held inline. The motor calculation registers about 30.
    QVarLengthArray<TSymbol, 40> FSymbols;
};

// Standard, and any value outside the three listed, reads as the standard formula.
QString FamilyText(TBodyLoadFormula family)
{
    switch (family) {
    case TBodyLoadFormula::Standard:
        break;
    case TBodyLoadFormula::Primed:
        return TSizingSheet::tr("侧置丝杆公式");
    case TBodyLoadFormula::VerticalAxis:
        return TSizingSheet::tr("竖直轴公式");
    }
    return TSizingSheet::tr("标准公式");
}

// The speed band of the derating divisor, in symbols: "0.75 < v ≤ 1".
QString BandText(const TBodyLoadChain &c)
{
    // BandFrom ≤ 0 marks the lowest band and an infinite BandTo the highest. For example, 0.75 and
    // 1 give "0.75 < v ≤ 1".
    if (c.BandFrom <= 0)
        return Joined({u"v ≤ ", ShownText(c.BandTo).View()});
    if (std::isinf(c.BandTo))
        return Joined({u"v > ", ShownText(c.BandFrom).View()});
    return Joined({ShownText(c.BandFrom).View(), u" < v ≤ ", ShownText(c.BandTo).View()});
}

void WriteBodyLoad(TSheetWriter &w, const TCaculate &record, const TBodyLoadChain &c, bool passed)
{
    // Row must be set. Of returns before this point when it is not.
    const TBodyLoadRow &row = *c.Row;
    const bool verticalAxis = row.Formula == TBodyLoadFormula::VerticalAxis;
    const bool primed = row.Formula == TBodyLoadFormula::Primed;
    const QString m_s2 = QStringLiteral("m/s²"), m = QStringLiteral("m"), mm = QStringLiteral("mm"),
                  kg = QStringLiteral("kg"), N = QStringLiteral("N"), Nm = QStringLiteral("N·m");

    // The symbols start afresh here so that g means 9.8 throughout this calculation.
    w.NewCalculation();
    w.Group(TKind::BodyLoad, TSizingSheet::tr("本体负载"), passed, QStringLiteral("R ≤ 100 %"));
    w.Source(TSizingSheet::tr("本体负载表第 %1 行（%2，%3）：%4")
                 .arg(row.Number)
                 .arg(CellText(row.Series), TCaculate::GetInstallPositionName(c.Position), FamilyText(row.Formula)));
    const QString band = BandText(c);
    const TNumberText divisor = ShownText(c.SpeedDivisor);
    w.Source(TSizingSheet::tr("速度档 %1 m/s：除数 k = %2").arg(band, divisor.View()));

    w.Given(u"v", TSizingSheet::tr("最大速度"), c.Speed, QStringLiteral("m/s"));
    w.Given(u"a", TSizingSheet::tr("加速度"), c.Acceleration, m_s2);
    w.Given(u"g", TSizingSheet::tr("重力加速度"), 9.8, m_s2);
    // The band goes in the formula column and Numbers stays empty, so Text() prints "k meaning
    // (band) = divisor", a value read from a table by its condition.
    w.Add({QStringLiteral("k"), TSizingSheet::tr("速度折减除数"), band, {}, divisor.View().toString(), {}});
    // Meaning holds an untranslated source text marked by QT_TRANSLATE_NOOP and is translated
    // through tr inside the loop. Value and Unit refer to c's members and the locals N and Nm,
    // which live until the function returns.
    const struct
    {
        QStringView Symbol;
        const char *Meaning;
        const TPermissibleChain &Value;
        const QString &Unit;
    } permissible[] = {{u"Fz", QT_TRANSLATE_NOOP("TSizingSheet", "Z 向许用力"), c.Fz, N},
                       {u"Fy", QT_TRANSLATE_NOOP("TSizingSheet", "Y 向许用力"), c.Fy, N},
                       {u"Mz", QT_TRANSLATE_NOOP("TSizingSheet", "绕 Z 轴许用力矩"), c.Mz, Nm},
                       {u"My", QT_TRANSLATE_NOOP("TSizingSheet", "绕 Y 轴许用力矩"), c.My, Nm},
                       {u"Mx", QT_TRANSLATE_NOOP("TSizingSheet", "绕 X 轴许用力矩"), c.Mx, Nm}};
    // The smaller of the row's cap and its rated value derated by the band's divisor.
    const QString derated = TSizingSheet::tr("min(上限, 额定值 / k)");
    // Each line shows the filled-in min(cap, rated / k). Known then registers the result so the
    // usage terms below show it too, without adding a second line.
    for (const auto &p : permissible) {
        w.Add({Static(p.Symbol), TSizingSheet::tr(p.Meaning), derated,
               Joined({u"min(", ShownText(p.Value.Cap).View(), u", ", ShownText(p.Value.Rated).View(), u" / ",
                       divisor.View(), u")"}),
               Shown(p.Value.Value), p.Unit});
        w.Known(p.Symbol, p.Value.Value);
    }

    w.Given(u"M", TSizingSheet::tr("负载质量"), record.ZhiLiang, kg);
    // A vertical axis counts the axis's own moving mass from the stroke: S = 500 mm gives 500 /
    // 1000 / 0.1 × 0.51 + 1.4 = 3.95 kg. The other families add the row's Δm to M instead.
    if (verticalAxis) {
        w.Given(u"S", TSizingSheet::tr("有效行程"), c.Stroke, mm);
        w.Computed(u"mb", TSizingSheet::tr("轴自身的运动质量"), QStringLiteral("S / 1000 / 0.1 × 0.51 + 1.4"),
                   c.AxisMass, kg);
    } else {
        w.Given(u"Δm", TSizingSheet::tr("滑台附加质量"), row.AddedMass, kg);
        w.Computed(u"m", TSizingSheet::tr("计算质量"), QStringLiteral("M + Δm"), c.LoadMass, kg);
    }
    w.Given(u"Dx", TSizingSheet::tr("负载偏心 Dx"), record.PianXinX, mm);
    w.Given(u"Dy", TSizingSheet::tr("负载偏心 Dy"), record.PianXinY, mm);
    w.Given(u"Dz", TSizingSheet::tr("负载偏心 Dz"), record.PianXinZ, mm);
    const QString lever = TSizingSheet::tr("力臂（含 3 mm 余量）");
    // A 50 mm offset gives 50 / 1000 + 0.003 = 0.053 m.
    w.Computed(u"dx", lever, QStringLiteral("Dx / 1000 + 0.003"), c.Dx, m);
    w.Computed(u"dy", lever, QStringLiteral("Dy / 1000 + 0.003"), c.Dy, m);
    w.Computed(u"dz", lever, QStringLiteral("Dz / 1000 + 0.003"), c.Dz, m);
    w.Given(u"Z0", TSizingSheet::tr("本体附加偏心 Z"), row.BodyOffsetZ, m);
    w.Given(u"DZ", TSizingSheet::tr("导轨至丝杆或皮带中心 Z 向距离"), row.RailToScrewZ, m);
    // Only the primed family uses the Y distance DY.
    if (primed)
        w.Given(u"DY", TSizingSheet::tr("导轨至丝杆或皮带中心 Y 向距离"), row.YDistances.RailToScrew, m);

    // The summands, each in percent and signed as it enters the usage.
    static const QStringView TermSymbols[] = {u"R1", u"R2", u"R3", u"R4", u"R5", u"R6"};
    // There are six term symbols, so terms may hold at most six entries.
    const auto terms = c.Terms();
    QString sumFormula, sumNumbers;
    sumFormula.reserve(6 * std::ssize(TermSymbols));
    sumNumbers.reserve(12 * std::ssize(TermSymbols));
    // Each term's formula gets a "100 × " or "−100 × " prefix. The sum lists R1 + R2 + …, and the
    // numbers carry each sign as their operator: 40, −5 and 12 give "40 − 5 + 12". A negative
    // first term gets a leading "−".
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const TUsageTerm &term = terms[k];
        const bool negative = term.Percent < 0;
        w.Computed(TermSymbols[k], TSizingSheet::tr("使用率分项"),
                   Joined({negative ? u"−100 × " : u"100 × ", term.Formula}), term.Percent, QStringLiteral("%"));
        if (k > 0)
            sumFormula += u" + ";
        sumFormula += TermSymbols[k];
        sumNumbers += k == 0 ? (negative ? u"−" : u"") : (negative ? u" − " : u" + ");
        sumNumbers += ShownText(std::fabs(term.Percent)).View();
    }
    // The value shown is c.Usage as given, not a sum taken here.
    w.Add({QStringLiteral("R"), TSizingSheet::tr("本体负载使用率"), sumFormula, sumNumbers, Shown(c.Usage),
           QStringLiteral("%")});
}

// E by the row's rule, in the symbols of the sheet.
QString StrokeTermFormula(const TMotorSeriesRow &row)
{
    // A Factor of 0 means the row has no rule, so E is shown as a given value.
    if (row.Factor == 0)
        return {};
    // The constants are written with '.' because PutNumbers only reads '.' as part of a number and
    // then prints the locale's separator. A comma here would split a constant in two.
    const QChar point = QLatin1Char('.');
    if (row.Transmission == TTransmission::Screw)
        return QStringLiteral("(S + %1) × %2")
            .arg(FormatGeneral(row.StrokeOffset, point), FormatGeneral(row.Factor, point));
    return QStringLiteral("(2 × S + %1) × %2 / 1000 + %3")
        .arg(FormatGeneral(row.StrokeOffset, point), FormatGeneral(row.Factor, point), FormatGeneral(row.Base, point));
}

void WriteMotor(TSheetWriter &w, const TCaculate &record, const TMotorChain &c, const TVerdicts &verdicts)
{
    // Row must be set. Of checks this before calling.
    const TMotorSeriesRow &row = *c.Row;
    const QString m_s2 = QStringLiteral("m/s²"), mm = QStringLiteral("mm"), s = QStringLiteral("s"),
                  kg = QStringLiteral("kg"), kgm2 = QStringLiteral("kg·m²"), Nm = QStringLiteral("N·m"),
                  rpm = QStringLiteral("r/min"), W = QStringLiteral("W");
    // The body-load symbols are dropped here, so M, S, v, a and g below take the motor
    // calculation's values.
    w.NewCalculation();

    w.Group(TKind::MotorSpeed, TSizingSheet::tr("电机转速"), verdicts.Passed(TKind::MotorSpeed),
            QStringLiteral("n ≤ 3000 r/min"));
    w.Given(u"P", TSizingSheet::tr("导程"), c.Lead, mm);
    // With a 10 mm lead and a ratio of 2, Le is 5 mm. A screw uses the lead itself.
    if (c.Belt) {
        w.Given(u"i", TSizingSheet::tr("减速比"), c.Ratio, {});
        w.Computed(u"Le", TSizingSheet::tr("有效导程（电机每转的行程）"), QStringLiteral("P / i"), c.EffectiveLead, mm);
    } else {
        w.Computed(u"Le", TSizingSheet::tr("有效导程（电机每转的行程）"), QStringLiteral("P"), c.EffectiveLead, mm);
    }
    w.Given(u"v", TSizingSheet::tr("最大速度"), c.Speed, QStringLiteral("m/s"));
    // With v = 0.5 m/s and Le = 10 mm: 0.5 × 60 / 10 × 1000 = 3000 r/min.
    w.Computed(u"n", TSizingSheet::tr("电机最高转速"), QStringLiteral("v × 60 / Le × 1000"), c.MotorSpeed, rpm);

    w.Group(TKind::Acceleration, TSizingSheet::tr("加速时间"), verdicts.Passed(TKind::Acceleration),
            QStringLiteral("tw ≥ 0.1 s"));
    w.Given(u"a", TSizingSheet::tr("加速度"), c.Acceleration, m_s2);
    w.Computed(u"t", TSizingSheet::tr("加速时间"), QStringLiteral("v / a"), c.AccelTime, s);
    // With n = 1500 r/min and t = 0.1 s, tw = 3000 / 1500 × 0.1 = 0.2 s.
    w.Computed(u"tw", TSizingSheet::tr("加速时间警告值：以同样的角加速度达到 3000 r/min 的时间"),
               QStringLiteral("3000 / n × t"), c.WarningTime, s);

    w.Group(TKind::MotorTorque, TSizingSheet::tr("电机扭矩"), verdicts.Passed(TKind::MotorTorque),
            TSizingSheet::tr("系列中有电机的功率不小于 Ps"));
    // The variant's captions are added only when the row is not for any variant.
    QString rowText = CellText(row.Series);
    if (!row.Variant.IsAny())
        rowText += QStringLiteral("，") + CellText(row.Variant);
    w.Source(TSizingSheet::tr("电机系列表：%1（%2）")
                 .arg(rowText, c.Belt ? TSizingSheet::tr("皮带传动") : TSizingSheet::tr("丝杆传动")));
    w.Given(u"M", TSizingSheet::tr("负载质量"), c.LoadMass, kg);
    w.Given(u"S", TSizingSheet::tr("有效行程"), c.Stroke, mm);
    // When the row has a per-stroke slide mass, the sheet shows its formula, written with '.' for
    // the same reason as in StrokeTermFormula. Otherwise Ms is shown as given.
    if (row.SlideMassPerStroke != 0)
        w.Computed(u"Ms", TSizingSheet::tr("滑台与滑块质量"),
                   QStringLiteral("%1 × S / 1000 + %2")
                       .arg(FormatGeneral(row.SlideMassPerStroke, QLatin1Char('.')),
                            FormatGeneral(row.SlideMass, QLatin1Char('.'))),
                   c.MovingMass, kg);
    else
        w.Given(u"Ms", TSizingSheet::tr("滑台与滑块质量"), c.MovingMass, kg);
    const QString strokeTermMeaning = c.Belt ? TSizingSheet::tr("皮带与皮带轮质量") : TSizingSheet::tr("丝杆惯量");
    const QString strokeTermFormula = StrokeTermFormula(row);
    // E is in kg for a belt, where it adds to the moving mass, and in kg·m² for a screw, where it
    // adds to the inertia.
    if (strokeTermFormula.isEmpty())
        w.Given(u"E", strokeTermMeaning, c.StrokeTerm, c.Belt ? kg : kgm2);
    else
        w.Computed(u"E", strokeTermMeaning, strokeTermFormula, c.StrokeTerm, c.Belt ? kg : kgm2);
    w.Given(u"Jm", TSizingSheet::tr("电机转子惯量"), c.RotorInertia, kgm2);
    w.Given(u"L", TSizingSheet::tr("扭矩界限"), c.TorqueLimit, Nm);
    w.Given(u"Jm2", TSizingSheet::tr("超过界限时假定的电机转子惯量"), c.BigRotorInertia, kgm2);
    w.Given(u"J2", c.Belt ? TSizingSheet::tr("减速机惯量") : TSizingSheet::tr("联轴器惯量"), c.CouplingInertia, kgm2);
    w.Given(u"T0", TSizingSheet::tr("空载扭矩"), c.RowNoLoadTorque, Nm);
    // Only a belt gets T0i, matching the belt torque formula. The screw formula uses T0 directly.
    if (c.Belt)
        w.Computed(u"T0i", TSizingSheet::tr("空载扭矩除以减速比"), QStringLiteral("T0 / i"), c.NoLoadTorque, Nm);
    w.Given(u"μ", TSizingSheet::tr("电缸整体摩擦系数"), c.Friction, {});
    // With t = 0.2 s and n = 3000 r/min, r = 0.5 × 0.2 × 3000 / 60 = 5 revolutions, and α = 2 × 5
    // × 3.1415926 × 2 / 0.04 ≈ 1570.8 rad/s².
    w.Computed(u"r", TSizingSheet::tr("加速阶段电机转动的圈数"), QStringLiteral("0.5 × t × n / 60"), c.Revolutions, {});
    w.Computed(u"α", TSizingSheet::tr("电机角加速度"), QStringLiteral("2 × r × 3.1415926 × 2 / (t × t)"),
               c.AngularAccel, QStringLiteral("rad/s²"));
    const bool vertical = record.InstallPosition == TInstallPosition::Vertical;
    // A vertical installation adds 9.8 to a. Every other position uses a alone.
    w.Computed(u"g", TSizingSheet::tr("力项的加速度"), vertical ? QStringLiteral("a + 9.8") : QStringLiteral("a"),
               c.ForceAccel, m_s2);
    // Both passes share one formula, and only the rotor inertia symbol changes (Jm, then Jm2).
    auto torqueFormula = [&c](QStringView inertia) {
        return c.Belt ? QStringLiteral("((M + E + Ms) × g × Le / 1000 / 6.2831852 + (%1 + J2) × α) / (1 − μ) + T0i")
                            .arg(inertia)
                      : QStringLiteral("((M + Ms) × g × Le / 1000 / 6.2831852 + (%1 + E + J2) × α) / (1 − μ) + T0")
                            .arg(inertia);
    };
    w.Computed(u"T1", TSizingSheet::tr("电机需要的扭矩，第一次计算"), torqueFormula(u"Jm"), c.FirstTorque, Nm);
    // This line has no symbol. Its Numbers show T1 and L filled in, so Text() lays it out as a
    // worked step with the answer as its value.
    w.Add({{},
           TSizingSheet::tr("超过扭矩界限时以 Jm2 再算一次"),
           QStringLiteral("T1 > L"),
           w.PutNumbers(u"T1 > L"),
           c.SecondPass ? TSizingSheet::tr("是") : TSizingSheet::tr("否"),
           {}});
    if (c.SecondPass) {
        w.Computed(u"T2", TSizingSheet::tr("电机需要的扭矩，第二次计算"), torqueFormula(u"Jm2"), c.Torque, Nm);
        // The formula "T2" fills in to T2's own shown value, which equals this line's value, so
        // Text() drops the repeated numbers step.
        w.Computed(u"T", TSizingSheet::tr("电机需要的扭矩"), QStringLiteral("T2"), c.Torque, Nm);
    } else {
        w.Computed(u"T", TSizingSheet::tr("电机需要的扭矩"), QStringLiteral("T1"), c.Torque, Nm);
    }
    const QString none = TSizingSheet::tr("无");
    QString servoFormula, servoNumbers;
    // If several sizes share the power, the last match wins. When ServoPower matches no size and
    // is not negative, the formula and numbers stay empty.
    for (const TServoSize &size : StandardServoSizes())
        if (size.Power == c.ServoPower) {
            const TNumberText rated = ShownText(size.RatedTorque);
            servoFormula = Joined({u"T ≤ ", rated.View(), u" N·m"});
            servoNumbers = Joined({ShownText(c.Torque).View(), u" ≤ ", rated.View()});
        }
    // A negative ServoPower means no standard size is large enough. The line then compares T with
    // the largest size's rated torque, which requires StandardServoSizes to be non-empty.
    if (c.ServoPower < 0) {
        const double largest = StandardServoSizes().back().RatedTorque;
        servoFormula = Joined({u"T > ", ShownText(largest).View(), u" N·m"});
        servoNumbers = Joined({ShownText(c.Torque).View(), u" > ", ShownText(largest).View()});
    }
    // The W unit appears only when there is a power to show.
    w.Add({QStringLiteral("Ps"), TSizingSheet::tr("标准伺服规格：额定扭矩不小于 T 的最小者"), servoFormula,
           servoNumbers, c.ServoPower < 0 ? none : QString::number(c.ServoPower), c.ServoPower < 0 ? QString() : W});
    w.Add(
        {{}, TSizingSheet::tr("系列的电机功率"), {}, {}, c.SeriesPowers.empty() ? none : PowerList(c.SeriesPowers), W});
    w.Add({QStringLiteral("P"),
           TSizingSheet::tr("推荐伺服电机：系列中不小于 Ps 的最小功率"),
           {},
           {},
           c.RecommendedPower < 0 ? none : QString::number(c.RecommendedPower),
           c.RecommendedPower < 0 ? QString() : W});

    w.Group(TKind::SingleStroke, TSizingSheet::tr("单行程时间"), verdicts.Passed(TKind::SingleStroke),
            QStringLiteral("s ≤ S"));
    w.Computed(u"ts", TSizingSheet::tr("单行程时间"), QStringLiteral("(S / 1000 − a × t × t) / v + 2 × t"),
               c.StrokeTime, s);
    // The condition compares s with the stroke S entered above.
    w.Computed(u"s", TSizingSheet::tr("加速与减速所用的行程"), QStringLiteral("a × t × t × 1000"), c.Travel, mm);
}

} // namespace

TSizingSheet TSizingSheet::Of(const TCaculate &record, const TSizingChain &chain)
{
    TSizingSheet sheet;
    // If either table row is missing, the result is an empty sheet with no groups.
    if (!chain.BodyLoad.Row || !chain.Motor.Row)
        return sheet;
    // The verdicts come from this record, so it must be the one the chain was sized from. Explain
    // passes its own sized copy.
    const TVerdicts verdicts = record.Judge();
    // Five groups are written: the body load, then the motor's speed, acceleration, torque and
    // single stroke.
    sheet.Groups.reserve(5);
    TSheetWriter writer(sheet.Groups);
    WriteBodyLoad(writer, record, chain.BodyLoad, verdicts.Passed(TKind::BodyLoad));
    WriteMotor(writer, record, chain.Motor, verdicts);
    return sheet;
}

bool TSizingSheet::Explain(const TCaculate &record, TSizingSheet &sheet, QString &errorMessage)
{
    // Sizing runs on a copy, so the caller's record is never changed. On failure the sheet is left
    // as it was and errorMessage holds the reason.
    TCaculate sized = record;
    TSizingChain chain;
    if (!sized.CaculateSizing(errorMessage, &chain))
        return false;
    sheet = Of(sized, chain);
    return true;
}

QString TSizingSheet::tr(const char *source)
{
    // The translation table is built on the first call and shared by every later one.
    static TTranslatedTexts texts("TSizingSheet");
    return texts.Translate(source);
}

QString TSizingSheet::Heading() const
{
    return tr("计算过程");
}

QString TSizingSheet::VerdictText(bool passed)
{
    return passed ? tr("通过") : tr("不通过");
}

QStringList TSizingSheet::ColumnCaptions()
{
    return {tr("符号"), tr("含义"), tr("公式"), tr("代入数值"), tr("结果"), tr("单位")};
}

QString TSizingSheet::Text() const
{
    // A quantity worked out reads "= formula = numbers = value unit", on one line when
    // short, otherwise one step a line.
    constexpr qsizetype LongLine = 100;
    const QString indent(8, QLatin1Char(' '));
    QString out = Heading() + QLatin1Char('\n');
    // Each group opens with its verdict, title and condition, followed by its indented sources.
    for (const TSheetGroup &group : Groups) {
        out += QStringLiteral("\n[%1] %2    %3\n").arg(VerdictText(group.Passed), group.Title, group.Condition);
        for (const QString &source : group.Sources)
            out += QStringLiteral("  ") + source + QLatin1Char('\n');
        for (const TSheetLine &line : group.Lines) {
            const QString value = line.Unit.isEmpty() ? line.Value : line.Value + QLatin1Char(' ') + line.Unit;
            out += QStringLiteral("  ") + line.Symbol.leftJustified(5) + QLatin1Char(' ') + line.Meaning;
            // For example, "  v     meaning = 0.5 m/s".
            if (line.Numbers.isEmpty()) {
                // Given, or read from a table by the condition in the formula column.
                if (!line.Formula.isEmpty())
                    out += QStringLiteral(" (") + line.Formula + QLatin1Char(')');
                out += QStringLiteral(" = ") + value + QLatin1Char('\n');
                continue;
            }
            QStringList steps{line.Formula};
            // The numbers step is skipped when it equals the formula, which happens when nothing
            // was filled in, or when it equals the value, as for T = T2.
            if (line.Numbers != line.Formula && line.Numbers != line.Value)
                steps << line.Numbers;
            steps << value;
            const QString oneLine = QStringLiteral("= ") + steps.join(QStringLiteral(" = "));
            out += QLatin1Char('\n') + indent;
            // A result over 100 characters, such as the torque formula, is split into one "= "
            // step per indented line.
            out += oneLine.size() <= LongLine
                       ? oneLine
                       : QStringLiteral("= ") + steps.join(QLatin1Char('\n') + indent + QStringLiteral("= "));
            out += QLatin1Char('\n');
        }
    }
    return out;
}

QString TSizingSheet::Html() const
{
    // Every text goes through toHtmlEscaped, so symbols such as "<" or "&" in formulas and
    // conditions print literally.
    auto cell = [](const QString &text) {
        return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
    };
    QString out = QStringLiteral("<div class=\"sheet\" style=\"page-break-before: always\">"
                                 "<style>.sheet table { border-collapse: collapse; width: 100%; font-size: 9pt; }"
                                 " .sheet th, .sheet td { border-bottom: 1px solid #ccc; padding: 2px 6px;"
                                 " text-align: left; vertical-align: top; }"
                                 " .sheet p { margin: 2px 0; color: #555; font-size: 9pt; }</style><h2>") +
                  Heading().toHtmlEscaped() + QStringLiteral("</h2>");
    QString captions;
    for (const QString &caption : ColumnCaptions())
        captions += QStringLiteral("<th>") + caption.toHtmlEscaped() + QStringLiteral("</th>");
    for (const TSheetGroup &group : Groups) {
        // A group that passes is titled in green with ✓, and one that fails in red with ✗.
        out += QStringLiteral("<h3 style=\"color: %1\">%2 %3 &nbsp; %4</h3>")
                   .arg(group.Passed ? QStringLiteral("#208030") : QStringLiteral("#d02020"),
                        group.Passed ? QStringLiteral("✓") : QStringLiteral("✗"), group.Title.toHtmlEscaped(),
                        (VerdictText(group.Passed) + QStringLiteral("  ") + group.Condition).toHtmlEscaped());
        for (const QString &source : group.Sources)
            out += QStringLiteral("<p>") + source.toHtmlEscaped() + QStringLiteral("</p>");
        // Each group's table repeats the same caption row, built once above the loop.
        out += QStringLiteral("<table><tr>") + captions + QStringLiteral("</tr>");
        for (const TSheetLine &line : group.Lines)
            out += QStringLiteral("<tr>") + cell(line.Symbol) + cell(line.Meaning) + cell(line.Formula) +
                   cell(line.Numbers) + cell(line.Value) + cell(line.Unit) + QStringLiteral("</tr>");
        out += QStringLiteral("</table>");
    }
    return out + QStringLiteral("</div>");
}
