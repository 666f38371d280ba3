// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QSize>
#include <QString>

// The four drive types of the catalog; each has its own accent colour.
enum class DriveFamily { SingleRailScrew, DoubleRailScrew, SingleRailBelt, DoubleRailBelt };

// Rail and guide-block arrangement under the carriage (the model-feature level).
enum class GuideVariant { WideRail, OneBlock, TwoBlocks, FourBlocks };

// Where the motor of a ball-screw module sits: MS, ML, MR, MD.
enum class MotorPosition { Straight, FoldedLeft, FoldedRight, FoldedDown };

// How the module is mounted (the installation drawings).
enum class Mounting { Horizontal, SideHanging, Vertical, UpsideDown };

enum class PictureKind {
    ErrorIcon,
    GoodIcon,
    NotAvailable,
    Placeholder,
    Installation,
    DriveTypeBanner,
    Series,
    Variant,
    MotorDirection,
    ShaftExit,
    Rendering,
    MakerLogo,
    QrCode,
};

// What a module drawing shows; each picture kind reads the fields it needs.
struct ModuleLook
{
    DriveFamily family = DriveFamily::SingleRailScrew;
    GuideVariant guide = GuideVariant::OneBlock;
    MotorPosition motor = MotorPosition::Straight;
    int shaftExit = 1; // D0n: where the driving shaft of a belt module comes out
    Mounting mounting = Mounting::Horizontal;
};

struct PictureEntry
{
    QString name; // resource name as the catalog writes it, e.g. "19s"
    QSize size;
    PictureKind kind = PictureKind::Placeholder;
    QString title;    // the code written large on the picture
    QString subtitle; // what the picture stands for, in small print
    ModuleLook look;
};

bool isBelt(DriveFamily family);
bool isDoubleRail(DriveFamily family);

// Number of guide rails and blocks per rail that a variant means for a family:
// "2P" is two blocks on one rail for a single-rail module, one block on each rail otherwise.
int railCount(const ModuleLook &look);
int blocksPerRail(const ModuleLook &look);

// File name under resources/img: the catalog name with its letter upper-case ("19s" -> "19S.png");
// the named built-in pictures keep their spelling.
QString pictureFileName(const QString &resourceName);
