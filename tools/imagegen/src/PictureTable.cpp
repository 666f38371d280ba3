// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "PictureTable.h"

#include <QStringList>

namespace {

// Size classes of the catalog pictures.
constexpr QSize kBannerSize{480, 104};
// The series layout (baselines at 74 and 102, drawing from y 114) is set for this 250 px height.
constexpr QSize kSeriesSize{400, 250};
// The variant and motor-direction cards share the same 200×150 size.
constexpr QSize kVariantSize{200, 150};
constexpr QSize kMotorSize{200, 150};
constexpr QSize kExitStripSize{280, 72};
constexpr QSize kRenderingSize{900, 560};
constexpr QSize kInstallationSize{280, 160};

using F = DriveFamily;
using G = GuideVariant;

// Used as the whole subtitle of a series card and as the first half of a rendering subtitle.
QString familyText(DriveFamily family)
{
    switch (family) {
    case F::SingleRailScrew:
        return QStringLiteral("single-rail ball screw");
    case F::DoubleRailScrew:
        return QStringLiteral("double-rail ball screw");
    case F::SingleRailBelt:
        return QStringLiteral("single-rail belt");
    case F::DoubleRailBelt:
        return QStringLiteral("double-rail belt");
    }
    return {};
}

// Read only for rendering subtitles that have no note.
QString variantText(GuideVariant guide)
{
    switch (guide) {
    case G::WideRail:
        return QStringLiteral("wide rail");
    case G::OneBlock:
        return QStringLiteral("1P · 1 guide block");
    case G::TwoBlocks:
        return QStringLiteral("2P · 2 guide blocks");
    case G::FourBlocks:
        return QStringLiteral("4P · 4 guide blocks");
    }
    return {};
}

PictureEntry picture(const char *name, QSize size, PictureKind kind, QString title = {}, QString subtitle = {},
                     ModuleLook look = {})
{
    // With the defaults, the title and subtitle are empty and the look is a horizontal single-rail
    // screw with one block, a straight motor and shaft exit 1.
    return PictureEntry{QString::fromLatin1(name), size, kind, std::move(title), std::move(subtitle), look};
}

void addNamedPictures(QList<PictureEntry> &out)
{
    // These names go to pictureFileName unchanged apart from ".png", because none of them matches
    // its digit-and-letter pattern.
    out << picture("PngImage_error", {18, 18}, PictureKind::ErrorIcon)
        << picture("PngImage_Good", {18, 18}, PictureKind::GoodIcon)
        << picture("PngImage_fobbiden", {128, 128}, PictureKind::NotAvailable)
        << picture("imgisgone", {200, 125}, PictureKind::Placeholder)
        << picture("MakerLogo", {210, 56}, PictureKind::MakerLogo)
        << picture("QrCode", {280, 280}, PictureKind::QrCode);

    // The drawing follows the list item that loads it: "水平" shows PngImage_vert,
    // "垂直" shows PngImage_hori.
    const struct
    {
        const char *name;
        Mounting mounting;
    } installations[] = {
        {"PngImage_vert", Mounting::Horizontal},
        {"PngImage_slide", Mounting::SideHanging},
        {"PngImage_hori", Mounting::Vertical},
        {"PngImage_upside", Mounting::UpsideDown},
    };
    // Only the mounting is set here, since paintInstallation overrides family and guide anyway.
    for (const auto &inst : installations) {
        ModuleLook look;
        look.mounting = inst.mounting;
        out << picture(inst.name, kInstallationSize, PictureKind::Installation, {}, {}, look);
    }
}

void addDriveTypes(QList<PictureEntry> &out)
{
    const struct
    {
        const char *name;
        DriveFamily family;
        GuideVariant guide;
        const char *title;
        const char *subtitle;
    } types[] = {
        {"19s", F::SingleRailScrew, G::OneBlock, "BALL SCREW", "single rail"},
        {"22s", F::DoubleRailScrew, G::FourBlocks, "BALL SCREW", "double rail"},
        {"20s", F::SingleRailBelt, G::OneBlock, "BELT", "single rail"},
        {"21s", F::DoubleRailBelt, G::FourBlocks, "BELT", "double rail"},
    };
    // The brace list fills ModuleLook in field order: family, guide, a straight motor and
    // shaftExit 2; mounting stays Horizontal.
    for (const auto &t : types)
        out << picture(t.name, kBannerSize, PictureKind::DriveTypeBanner, QString::fromLatin1(t.title),
                       QString::fromLatin1(t.subtitle), {t.family, t.guide, MotorPosition::Straight, 2});
}

void addSeries(QList<PictureEntry> &out)
{
    const struct
    {
        const char *name;
        const char *title;
        DriveFamily family;
        GuideVariant guide;
        const char *note; // for pictures that several series share
    } series[] = {
        {"94s", "KBF50", F::SingleRailScrew, G::WideRail, nullptr},
        {"95s", "KBF65", F::SingleRailScrew, G::WideRail, nullptr},
        {"15s", "KBE100", F::SingleRailScrew, G::OneBlock, nullptr},
        {"16s", "KBF100", F::SingleRailScrew, G::OneBlock, nullptr},
        {"97s", "KBE110", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"102s", "KBF110", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"18s", "KBE135", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"14s", "KBF135", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"98s", "KBE170", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"96s", "KBF170", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"69s", "NRE40", F::SingleRailBelt, G::OneBlock, nullptr},
        {"9s", "NRE60/NRF60", F::SingleRailBelt, G::OneBlock, "belt · also the -L versions"},
        {"11s", "NRE80/VGE80", F::SingleRailBelt, G::OneBlock, "belt · NRE/NRF80, VGE/VGF80, -L versions"},
        {"10s", "NRE100/VGE100", F::SingleRailBelt, G::OneBlock, "belt · NRE/NRF100, VGE/VGF100, -L versions"},
        {"101s", "NRW60", F::SingleRailBelt, G::OneBlock, nullptr},
        {"104s", "KDE110", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"103s", "KDF110", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"17s", "KDE135", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"13s", "KDF135", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"100s", "KDE170", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"99s", "KDF170", F::DoubleRailBelt, G::FourBlocks, nullptr},
    };
    // Names and titles are plain ASCII and read as Latin-1. Notes contain "·" and are read as
    // UTF-8.
    for (const auto &s : series) {
        // The note replaces the family text only where one picture serves several series; KBE110,
        // for example, gets "double-rail ball screw".
        const QString subtitle = s.note ? QString::fromUtf8(s.note) : familyText(s.family);
        out << picture(s.name, kSeriesSize, PictureKind::Series, QString::fromLatin1(s.title), subtitle,
                       {s.family, s.guide, MotorPosition::Straight, 2});
    }
}

void addVariants(QList<PictureEntry> &out)
{
    const struct
    {
        const char *name;
        const char *title;
        DriveFamily family;
        GuideVariant guide;
    } variants[] = {
        {"35s", "WIDE", F::SingleRailScrew, G::WideRail}, {"36s", "1P", F::SingleRailScrew, G::OneBlock},
        {"37s", "2P", F::SingleRailScrew, G::TwoBlocks},  {"38s", "2P", F::DoubleRailScrew, G::TwoBlocks},
        {"39s", "4P", F::DoubleRailScrew, G::FourBlocks}, {"41s", "4P", F::DoubleRailBelt, G::FourBlocks},
    };
    for (const auto &v : variants) {
        // railCount reads only the family, so family and guide are enough here. "2P" therefore
        // gets "1 rail" for 37s and "2 rails" for 38s.
        const QString subtitle =
            railCount({v.family, v.guide}) == 2 ? QStringLiteral("2 rails") : QStringLiteral("1 rail");
        out << picture(v.name, kVariantSize, PictureKind::Variant, QString::fromLatin1(v.title), subtitle,
                       {v.family, v.guide});
    }
}

void addMotorDirections(QList<PictureEntry> &out)
{
    // Pictures in the order MS, ML, MR, MD.
    const struct
    {
        const char *names[4];
        const char *subtitle;
        DriveFamily family;
        GuideVariant guide;
    } sets[] = {
        {{"89s", "87s", "88s", "86s"}, "KBF50", F::SingleRailScrew, G::WideRail},
        {{"93s", "91s", "92s", "90s"}, "KBF65", F::SingleRailScrew, G::WideRail},
        {{"77s", "75s", "76s", "74s"}, "KBE100", F::SingleRailScrew, G::OneBlock},
        {{"73s", "71s", "72s", "70s"}, "KBF100", F::SingleRailScrew, G::OneBlock},
        {{"85s", "83s", "84s", "82s"}, "double rail", F::DoubleRailScrew, G::FourBlocks},
        {{"81s", "79s", "80s", "78s"}, "KBF135/170", F::DoubleRailScrew, G::FourBlocks},
    };
    const struct
    {
        const char *code;
        MotorPosition position;
    } motors[] = {
        {"MS", MotorPosition::Straight},
        {"ML", MotorPosition::FoldedLeft},
        {"MR", MotorPosition::FoldedRight},
        {"MD", MotorPosition::FoldedDown},
    };
    // The names are listed MS, ML, MR, MD, matching the motors array index by index. The same i
    // picks the name, the title code and the position, so 87s becomes "ML" on KBF50 with
    // FoldedLeft.
    for (const auto &set : sets)
        for (int i = 0; i < 4; ++i)
            out << picture(set.names[i], kMotorSize, PictureKind::MotorDirection, QString::fromLatin1(motors[i].code),
                           QString::fromLatin1(set.subtitle), {set.family, set.guide, motors[i].position});
}

void addShaftExits(QList<PictureEntry> &out)
{
    const struct
    {
        QStringList names; // D01, D02, ...
        DriveFamily family;
        GuideVariant guide;
    } strips[] = {
        {{"66s", "67s", "68s"}, F::SingleRailBelt, G::OneBlock},
        {{"29s", "30s", "31s", "32s", "33s"}, F::SingleRailBelt, G::OneBlock},
        {{"105s", "106s"}, F::SingleRailBelt, G::OneBlock},
        {{"107s", "108s", "109s", "110s", "111s", "112s"}, F::DoubleRailBelt, G::TwoBlocks},
        // KDE/KDF offer their exits in the motor-direction column; same picture kind.
        {{"60s", "61s", "62s", "63s", "64s", "65s"}, F::DoubleRailBelt, G::FourBlocks},
    };
    // The names are already QStrings, so the entry is built directly. The index gives both the
    // title and the exit code: a third name such as 68s becomes "D03" with shaftExit 3, which
    // draws the drive at the left end with the shaft out of both sides.
    for (const auto &strip : strips)
        for (int i = 0; i < strip.names.size(); ++i)
            out << PictureEntry{strip.names[i],
                                kExitStripSize,
                                PictureKind::ShaftExit,
                                QStringLiteral("D0%1").arg(i + 1),
                                {},
                                {strip.family, strip.guide, MotorPosition::Straight, i + 1}};
}

void addRenderings(QList<PictureEntry> &out)
{
    const struct
    {
        const char *name;
        const char *title;
        DriveFamily family;
        GuideVariant guide;
        const char *note; // replaces the variant line where the picture stands for several choices
    } renderings[] = {
        {"9x", "NRE60 · NRE80 · VGE80", F::SingleRailBelt, G::OneBlock,
         "belt · NRE/NRF60, NRE/NRF80, VGE/VGF80 and their -L versions"},
        {"10x", "NRE100 · VGE100", F::SingleRailBelt, G::OneBlock,
         "belt · NRE/NRF100, VGE/VGF100 and their -L versions"},
        {"12x", "KBE135", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"13x", "KDF135", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"14x", "KBF135", F::DoubleRailScrew, G::FourBlocks, "double-rail ball screw · 2P / 4P"},
        {"15x", "KBE100", F::SingleRailScrew, G::OneBlock, "single-rail ball screw · 1P / 2P"},
        {"16x", "KBF100", F::SingleRailScrew, G::OneBlock, "single-rail ball screw · 1P / 2P"},
        {"17x", "KDE135", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"18x", "KBE135", F::DoubleRailScrew, G::TwoBlocks, nullptr},
        {"19x", "NRE40", F::SingleRailBelt, G::OneBlock, nullptr},
        {"20x", "KBF50", F::SingleRailScrew, G::WideRail, nullptr},
        {"21x", "KBF65", F::SingleRailScrew, G::WideRail, nullptr},
        {"22x", "KBF170", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"23x", "KBE110", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"24x", "KBE170", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"25x", "KDF170", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"26x", "KDE170", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"27x", "NRW60", F::SingleRailBelt, G::OneBlock, nullptr},
        {"28x", "KBF110", F::DoubleRailScrew, G::FourBlocks, nullptr},
        {"29x", "KDF110", F::DoubleRailBelt, G::FourBlocks, nullptr},
        {"30x", "KDE110", F::DoubleRailBelt, G::FourBlocks, nullptr},
    };
    for (const auto &r : renderings) {
        // Without a note, the subtitle joins the family and variant texts, so 12x gets
        // "double-rail ball screw · 4P · 4 guide blocks". Titles here contain "·" and are read as
        // UTF-8.
        const QString subtitle =
            r.note ? QString::fromUtf8(r.note) : familyText(r.family) + QStringLiteral(" · ") + variantText(r.guide);
        out << picture(r.name, kRenderingSize, PictureKind::Rendering, QString::fromUtf8(r.title), subtitle,
                       {r.family, r.guide, MotorPosition::Straight, 2});
    }
}

} // namespace

QList<PictureEntry> pictureTable()
{
    // Each helper appends to out, so the table lists the named pictures first and the renderings
    // last. No resource name repeats across the tables above.
    QList<PictureEntry> out;
    addNamedPictures(out);
    addDriveTypes(out);
    addSeries(out);
    addVariants(out);
    addMotorDirections(out);
    addShaftExits(out);
    addRenderings(out);
    return out;
}
