// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/SizingFile.h"
#include "pages/uLoadCaseEntry.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The sizing the main window stands for: the model and the load case as the parameter page
// shows them, the lead and ratio, the file it came from or was saved to, whether it changed
// since, and whether the last calculation of it succeeded. The pages, the search window,
// open, save, PDF, print and the caption read and change this one object.
class TSizingDocument : public QObject
{
    Q_OBJECT

public:
    explicit TSizingDocument(QObject *parent = nullptr);

    const TSizingInputs &Inputs() const { return FInputs; }
    // What the parameter page shows now; emits Changed when it differs from before.
    void SetInputs(const TSizingInputs &inputs);

    // The sizing the inputs give, or false with the reason, translated.
    bool Sizing(TSizing &sizing, QString &reason) const;

    // The file the sizing came from or was last saved to; empty for one that never touched a file.
    QString FilePath() const { return FFilePath; }
    QString Note() const { return FNote; }
    // Since it was opened or saved; a sizing that never touched a file is never modified.
    bool IsModified() const;

    // A file was opened and its sizing is now what the pages show: the bytes are kept, so
    // that saving it unchanged writes it back byte for byte.
    void Opened(const QString &path, const QString &note, const QByteArray &bytes);
    // The bytes a save writes for this sizing: the opened file's own while unchanged.
    QByteArray FileBytes(const TSizing &sizing) const;
    // The sizing was written to the file.
    void Saved(const QString &path, const QByteArray &bytes);

    // Whether the last calculation produced a report: PDF and print need one.
    bool HasResult() const { return FHasResult; }
    void SetHasResult(bool hasResult) { FHasResult = hasResult; }

signals:
    // The inputs, the file or the modified state changed.
    void Changed();

private:
    TSizingInputs FInputs;
    TSizingInputs FKeptInputs; // as opened or saved
    QString FFilePath;
    QString FNote;
    QByteArray FKeptBytes; // the file's bytes as read or written
    bool FHasResult = false;
};
