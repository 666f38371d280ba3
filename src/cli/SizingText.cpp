// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/SizingText.h"

#include "calc/LoadCaseFields.h"
#include "calc/SizingChain.h"
#include "cli/CliArguments.h"
#include "cli/FigureKeys.h"
#include "common/JsonWriter.h"
#include "common/NumberText.h"

#include <QStringList>

#include <span>

namespace {
// Pads the label to 11 characters so that every value starts in the same column. For example,
// "Model" (5) gets 6 spaces and "Load case" (9) gets 2. A label longer than 11 is kept whole and
// pushes its value right.
QString Line(const QString &label, const QString &text)
{
    return label.leftJustified(11) + text + QLatin1Char('\n');
}
} // namespace

// Maps each kind to the snake_case name the JSON answer uses. The empty string after the switch is
// returned only for a value that is none of the five listed kinds.
QString TSizingText::JudgementName(TJudgement::TKind kind)
{
    switch (kind) {
    case TJudgement::TKind::BodyLoad:
        return QStringLiteral("body_load");
    case TJudgement::TKind::MotorTorque:
        return QStringLiteral("motor_torque");
    case TJudgement::TKind::MotorSpeed:
        return QStringLiteral("motor_speed");
    case TJudgement::TKind::Acceleration:
        return QStringLiteral("acceleration");
    case TJudgement::TKind::SingleStroke:
        return QStringLiteral("single_stroke");
    }
    return {};
}

// A negative power means no motor of the series covers the torque; it is written as null rather
// than as a number. Plain shows the same case as "none of the series".
void TSizingText::WriteRecommendedPower(TJsonWriter &json, int power)
{
    if (power < 0)
        json.Null();
    else
        json.Integer(power);
}

// Writes one object per judgement, in list order. An empty list gives [].
void TSizingText::WriteJudgements(TJsonWriter &json, const QList<TJudgement> &judgements)
{
    json.BeginArray();
    for (const TJudgement &judgement : judgements)
        json.BeginObject()
            .Key("name")
            .String(JudgementName(judgement.Kind))
            .Key("pass")
            .Bool(judgement.Passed)
            .Key("text")
            .String(judgement.Text)
            .EndObject();
    json.EndArray();
}

namespace {

// Each figure pairs a key with a pointer to a member of the record, and record.*figure.Value reads
// that member. The members are written in the span's order into an object the caller has open.
void WriteFigures(TJsonWriter &json, const TCaculate &record, std::span<const TSizedFigure> figures)
{
    for (const TSizedFigure &figure : figures)
        json.Key(figure.Key).Number(record.*figure.Value);
}

// Writes one member per entry of MarginKeys, in that order. A quantity without an interval is
// null, which Plain words as "none passes". Otherwise the quantity gets an object with min and
// max, and an absent bound is null. The object always ends with "passing".
void WriteMargins(TJsonWriter &json, const TMargins &margins)
{
    json.BeginObject();
    for (const TMarginQuantityKey &quantity : MarginKeys) {
        json.Key(quantity.Key);
        const std::optional<TMarginInterval> &interval = margins.*quantity.Interval;
        if (!interval) {
            json.Null();
            continue;
        }
        json.BeginObject();
        // The pair list fixes the order: min first, then max.
        for (const auto &[key, bound] : {std::pair("min", interval->Min), std::pair("max", interval->Max)}) {
            json.Key(key);
            if (bound)
                json.Number(*bound);
            else
                json.Null();
        }
        json.EndObject();
    }
    json.Key("passing").Bool(margins.Passing).EndObject();
}

} // namespace

// anyFailed becomes true as soon as one judgement has failed; an empty list leaves it false. The
// keys go in this order: ok, error, fastest (if given), designation, body_load, motor, judgements,
// any_failed, margins (if given), explain (if a chain is given). The caller opens and closes the
// surrounding object.
void TSizingText::WriteMembers(TJsonWriter &json, const TCaculate &record, const QString &designation,
                               const QList<TJudgement> &judgements, const std::optional<TMargins> &margins,
                               const std::optional<TMove> &fastest, const TSizingChain *chain)
{
    bool anyFailed = false;
    for (const TJudgement &judgement : judgements)
        anyFailed = anyFailed || !judgement.Passed;
    // A success still carries "ok" and an empty "error", so it starts with the same two keys as
    // WriteRefusal.
    json.Key("ok").Bool(true).Key("error").String(u"");
    if (fastest) {
        json.Key("fastest");
        WriteFastest(json, *fastest);
    }
    json.Key("designation").String(designation);
    json.Key("body_load").BeginObject();
    WriteFigures(json, record, BodyLoadFigures);
    json.EndObject().Key("motor").BeginObject();
    WriteFigures(json, record, MotorFigures);
    // The recommended power is computed from the record's required torque and written last inside
    // the motor object, after the motor figures.
    json.Key(FigureKey::RecommendedPowerW);
    WriteRecommendedPower(json, record.GetRecommendedMotorPower(record.DianJiXuYaoNiuJu));
    json.EndObject().Key("judgements");
    WriteJudgements(json, judgements);
    json.Key("any_failed").Bool(anyFailed);
    if (margins) {
        json.Key("margins");
        WriteMargins(json, *margins);
    }
    if (chain) {
        json.Key("explain");
        WriteExplain(json, *chain);
    }
}

// Uses the same first two keys as a success, so a reader can test "ok" before looking for anything
// else.
void TSizingText::WriteRefusal(TJsonWriter &json, const QString &message)
{
    json.Key("ok").Bool(false).Key("error").String(message);
}

void TSizingText::WriteFastest(TJsonWriter &json, const TMove &move)
{
    json.BeginObject().Key("accel").Number(move.Acceleration).Key("speed_mm_s").Number(move.Speed);
    json.Key(FigureKey::StrokeTimeS).Number(move.StrokeTime).EndObject();
}

// Builds the whole answer in a std::string through the writer and takes the designation from the
// record. Margins are passed on as an optional that always holds a value, so "margins" is always
// present here. A line break is appended after the closing brace.
std::string TSizingText::Json(const TCaculate &record, const QList<TJudgement> &judgements, const TMargins &margins,
                              const std::optional<TMove> &fastest, const TSizingChain *chain)
{
    std::string out;
    TJsonWriter json(out);
    json.BeginObject();
    WriteMembers(json, record, record.GetModelDesignation(), judgements, margins, fastest, chain);
    json.EndObject();
    return out += '\n';
}

QString TSizingText::MarginsLine(const TMargins &margins)
{
    // Each quantity reads in one of three ways: "none passes" when there is no interval,
    // "unlimited" when the interval's text comes out empty, and otherwise the name, the interval
    // text and the unit.
    auto part = [](const QString &name, const std::optional<TMarginInterval> &interval, const QString &unit) {
        if (!interval)
            return name + QStringLiteral(" none passes");
        const QString text = MarginIntervalText(*interval, DecimalSeparator());
        return text.isEmpty() ? name + QStringLiteral(" unlimited") : name + QLatin1Char(' ') + text + unit;
    };
    // The three parts always appear as mass, acceleration, speed, separated by ", ".
    const QString parts =
        QStringList{part(QStringLiteral("mass"), margins.Mass, QStringLiteral(" kg")),
                    part(QStringLiteral("acceleration"), margins.Acceleration, QStringLiteral(" m/s²")),
                    part(QStringLiteral("speed"), margins.Speed, QStringLiteral(" mm/s"))}
            .join(QStringLiteral(", "));
    // Outside its intervals the load case fails: they are what would make it pass.
    return margins.Passing ? parts : QStringLiteral("to pass: ") + parts;
}

namespace {

// Standard breaks out of the switch to the final return. Any value other than Primed or
// VerticalAxis therefore yields "standard".
const char *FamilyKey(TBodyLoadFormula family)
{
    switch (family) {
    case TBodyLoadFormula::Primed:
        return "primed";
    case TBodyLoadFormula::VerticalAxis:
        return "vertical_axis";
    case TBodyLoadFormula::Standard:
        break;
    }
    return "standard";
}

// Dereferences c.Row, so the chain must hold a row. Each of the five permissible quantities is
// written with rated, cap and value, always in the order Fz, Fy, Mz, My, Mx. The pairs hold
// pointers into the chain, so the loop reads its members directly.
void WriteBodyLoadChain(TJsonWriter &json, const TBodyLoadChain &c)
{
    json.BeginObject().Key("family").String(QString::fromLatin1(FamilyKey(c.Row->Formula)));
    json.Key("speed_factor").Number(c.SpeedDivisor).Key("permissible").BeginObject();
    for (const auto &[key, value] : {std::pair("Fz", &c.Fz), std::pair("Fy", &c.Fy), std::pair("Mz", &c.Mz),
                                     std::pair("My", &c.My), std::pair("Mx", &c.Mx)}) {
        json.Key(key).BeginObject().Key("rated").Number(value->Rated).Key("cap").Number(value->Cap);
        json.Key("value").Number(value->Value).EndObject();
    }
    json.EndObject().Key("load_mass_kg").Number(c.LoadMass);
    json.Key("lever_m").BeginObject().Key("dx").Number(c.Dx).Key("dy").Number(c.Dy).Key("dz").Number(c.Dz);
    json.EndObject().Key("terms").BeginArray();
    // Writes one object per usage term, in the order Terms() returns them, before the overall
    // usage percent.
    for (const TUsageTerm &term : c.Terms())
        json.BeginObject().Key("formula").String(term.Formula).Key("percent").Number(term.Percent).EndObject();
    json.EndArray().Key(FigureKey::UsagePercent).Number(c.Usage).EndObject();
}

// Writes the motor chain's recorded steps as one object in a fixed key order. The powers are
// written as integers, the series powers as an array, and the recommended power comes last.
void WriteMotorChain(TJsonWriter &json, const TMotorChain &c)
{
    json.BeginObject()
        .Key("moving_mass_kg")
        .Number(c.MovingMass)
        .Key("rotor_inertia_kg_m2")
        .Number(c.RotorInertia)
        .Key("torque_limit_nm")
        .Number(c.TorqueLimit)
        .Key("rotor_inertia_above_limit_kg_m2")
        .Number(c.BigRotorInertia)
        .Key("gear_or_coupling_inertia_kg_m2")
        .Number(c.CouplingInertia)
        .Key("no_load_torque_nm")
        .Number(c.NoLoadTorque)
        .Key("friction")
        .Number(c.Friction)
        .Key("screw_inertia_or_belt_mass")
        .Number(c.StrokeTerm)
        .Key("effective_lead_mm")
        .Number(c.EffectiveLead)
        .Key(FigureKey::AccelTimeS)
        .Number(c.AccelTime)
        .Key("motor_speed_rpm")
        .Number(c.MotorSpeed)
        .Key("accel_revolutions")
        .Number(c.Revolutions)
        .Key("angular_accel_rad_s2")
        .Number(c.AngularAccel)
        .Key("force_accel_m_s2")
        .Number(c.ForceAccel)
        .Key("torque_first_nm")
        .Number(c.FirstTorque)
        .Key("second_pass")
        .Bool(c.SecondPass)
        .Key(FigureKey::TorqueNm)
        .Number(c.Torque)
        .Key("warning_time_s")
        .Number(c.WarningTime)
        .Key(FigureKey::StrokeTimeS)
        .Number(c.StrokeTime)
        .Key("travel_mm")
        .Number(c.Travel)
        .Key("servo_w")
        .Integer(c.ServoPower)
        .Key("series_powers_w")
        .BeginArray();
    // The series powers appear in their stored order; an empty series gives [].
    for (int power : c.SeriesPowers)
        json.Integer(power);
    json.EndArray().Key("recommended_w").Integer(c.RecommendedPower).EndObject();
}

} // namespace

// Puts the two recorded chains under "body_load" and "motor" in one object, which WriteMembers
// places under "explain".
void TSizingText::WriteExplain(TJsonWriter &json, const TSizingChain &chain)
{
    json.BeginObject().Key("body_load");
    WriteBodyLoadChain(json, chain.BodyLoad);
    json.Key("motor");
    WriteMotorChain(json, chain.Motor);
    json.EndObject();
}

// The plain text uses the locale's decimal separator through DecimalSeparator. JSON numbers go
// through the writer's round-trip text instead.
QString TSizingText::Figure(double value)
{
    return SignificantNumberText(6, value, DecimalSeparator()).View().toString();
}

// The lines come in a fixed order: Fastest (if given), Model, Path, Load case, Body load, Motor,
// Motion and Margins. A blank line follows, then one line per judgement, then a summary.
QString TSizingText::Plain(const TCaculate &record, const QList<TJudgement> &judgements, const TMargins &margins,
                           const std::optional<TMove> &fastest)
{
    QString out;
    if (fastest)
        out += Line(QStringLiteral("Fastest"), QStringLiteral("acceleration %1 m/s², speed %2 mm/s, single stroke %3 s")
                                                   .arg(FormatGeneral(fastest->Acceleration),
                                                        FormatGeneral(fastest->Speed), Figure(fastest->StrokeTime)));
    // The path is built from the record's five checked nodes, and its captions are joined with " /
    // ".
    const TCatalogPath path{record.ACheckedNode, record.BCheckedNode, record.CCheckedNode, record.DCheckedNode,
                            record.ECheckedNode};
    out += Line(QStringLiteral("Model"), record.GetModelDesignation());
    out += Line(QStringLiteral("Path"), path.Captions().join(QStringLiteral(" / ")));

    // The maximum speed is converted with SpeedInMillimetresPerSecond before it is shown in mm/s.
    QString loadCase =
        QStringLiteral("%1, Dx %2 mm, Dy %3 mm, Dz %4 mm, mass %5 kg, acceleration %6 m/s², "
                       "lead %7 mm, stroke %8 mm, speed %9 mm/s")
            .arg(TCliArguments::PositionName(record.InstallPosition), FormatGeneral(record.PianXinX),
                 FormatGeneral(record.PianXinY), FormatGeneral(record.PianXinZ), FormatGeneral(record.ZhiLiang),
                 FormatGeneral(record.JiaSuDu), FormatGeneral(record.DaoCheng), FormatGeneral(record.YouXiaoXingCheng),
                 FormatGeneral(SpeedInMillimetresPerSecond(record.ZuiDaSuDu)));
    // The ratio is shown only for a belt drive.
    if (record.IsBeltDrive())
        loadCase += QStringLiteral(", ratio ") + FormatGeneral(record.JianSuBi);
    loadCase += QStringLiteral(", sensors ") + QString::number(record.XianWeiChuanGanQi);
    out += Line(QStringLiteral("Load case"), loadCase);

    out += Line(QStringLiteral("Body load"),
                QStringLiteral("usage %1 %  (permissible Fz %2 N, Fy %3 N, Mz %4 N·m, My %5 N·m, Mx %6 N·m)")
                    .arg(Figure(record.BenTiFuZaiJiSuanJieGuo), Figure(record.Fz), Figure(record.Fy), Figure(record.Mz),
                         Figure(record.My), Figure(record.Mx)));
    // The power is computed once. A negative value prints "none of the series" instead of a
    // wattage.
    const int power = record.GetRecommendedMotorPower(record.DianJiXuYaoNiuJu);
    out += Line(QStringLiteral("Motor"), QStringLiteral("torque %1 N·m, speed %2 r/min, recommended %3")
                                             .arg(Figure(record.DianJiXuYaoNiuJu), Figure(record.ZuiDaZhuanSu),
                                                  power < 0 ? QStringLiteral("none of the series")
                                                            : QString::number(power) + QStringLiteral(" W")));
    out += Line(QStringLiteral("Motion"), QStringLiteral("acceleration time %1 s (warning time %2 s), single stroke "
                                                         "%3 s, acceleration and deceleration travel %4 mm")
                                              .arg(Figure(record.JiaSuShiJian), Figure(record.JiaSuShiJianJingGao),
                                                   Figure(record.YiGeXingChengShiJian), Figure(record.YiGeXingCheng)));
    out += Line(QStringLiteral("Margins"), MarginsLine(margins));
    out += QLatin1Char('\n');

    // Counts the failed judgements for the summary. For example, 5 judgements with 1 failure give
    // "1 of 5 checks fail."; with no failures, or an empty list, the summary reads "All N checks
    // pass.".
    int failed = 0;
    for (const TJudgement &judgement : judgements) {
        out += (judgement.Passed ? QStringLiteral("  pass  ") : QStringLiteral("  FAIL  ")) + judgement.Text +
               QLatin1Char('\n');
        failed += judgement.Passed ? 0 : 1;
    }
    out += failed == 0 ? QStringLiteral("\nAll %1 checks pass.\n").arg(judgements.size())
                       : QStringLiteral("\n%1 of %2 checks fail.\n").arg(failed).arg(judgements.size());
    return out;
}
