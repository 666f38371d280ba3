// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/LoadCase.h"
#include "calc/Sizing.h"
#include "catalog/Catalog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

class TCaculate;

// The sizing file (extension .vsz), a small UTF-8 JSON document:
//
//   {
//     "format": "varek-sizing",
//     "version": 1,
//     "note": "axis 3, gantry",                       (optional)
//     "model": {"drive_type": "单轨丝杆型", "series": "KBF50", "variant": "加宽导轨",
//               "exit": "无需输入", "motor": "MS"},
//     "load_case": {"position": "horizontal", "dx": 0, "dy": 0, "dz": 0, "mass": 5,
//                   "accel": 2, "lead": 10, "stroke": 300, "speed": 500, "ratio": 1,
//                   "sensors": 0}
//   }
//
// Captions are exactly as the catalog stores them, the placeholder "无需输入" included;
// the position is one of the command line's words; numbers are in the command line's
// units (mm, kg, m/s², mm/s). Reading is strict: every field is required, no other field
// is allowed, and the model, position, lead, ratio and sensor count must be ones the
// catalog and the parameter page offer. A file that fails gives one translated message
// naming the problem and no sizing.
class TSizingFile
{
    // Its messages are texts beyond the language tables, in Simplified Chinese like every
    // source text; their translations are switched with the tables.
    Q_DECLARE_TR_FUNCTIONS(TSizingFile)

public:
    static const QString Format;                // "varek-sizing"
    static constexpr int Version = 1;           // the version this program writes and reads
    static constexpr qint64 MaxBytes = 1 << 20; // far above any sizing; refuses hostile sizes
    static const QString Extension;             // "vsz"

    // Reads the file at path against the catalog.
    // `read`, when given, receives the bytes the sizing was read from.
    static bool Load(const QString &path, const TCatalog &catalog, TSizing &sizing, QString &errorMessage,
                     QByteArray *read = nullptr);
    // Reads the bytes of a sizing file.
    static bool Read(const QByteArray &bytes, const TCatalog &catalog, TSizing &sizing, QString &errorMessage);
    // Reads one sizing object, e.g. one line of a batch.
    static bool ReadObject(const QJsonObject &object, const TCatalog &catalog, TSizing &sizing, QString &errorMessage);
    // The JSON object of a sizing file's bytes, or the message saying why there is none.
    static bool ParseObject(const QByteArray &bytes, QJsonObject &object, QString &errorMessage);

    // The file's bytes: UTF-8, one member per line, ending in a line break. Numbers are
    // written so that they read back to the same double.
    static QByteArray Bytes(const TSizing &sizing);
    // The same object on one line, as a batch takes it.
    static QString Line(const TSizing &sizing);
};

// Reads many sizings against one catalog, as TSizingFile does, and remembers each model it
// has found with what it offers: a batch names the same few models again and again.
class TSizingReader
{
public:
    explicit TSizingReader(const TCatalog &catalog);

    bool Read(const QByteArray &bytes, TSizing &sizing, QString &errorMessage);
    bool ReadObject(const QJsonObject &object, TSizing &sizing, QString &errorMessage);

    struct TKnownModel
    {
        TCatalogPath Path;
        QList<TInstallPosition> Positions;
        QList<double> Leads;
        QList<double> Ratios;
    };
    using TKnownModels = QHash<QByteArray, TKnownModel>; // by the five captions, each and a line break, in UTF-8

private:
    const TCatalog &FCatalog;
    TKnownModels FKnown;
};
