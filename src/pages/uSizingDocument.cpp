// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uSizingDocument.h"

TSizingDocument::TSizingDocument(QObject *parent)
    : QObject(parent)
{
}

void TSizingDocument::SetInputs(const TSizingInputs &inputs)
{
    // Equal inputs return before anything changes, so setting the same inputs again emits no
    // Changed.
    if (inputs == FInputs)
        return;
    FInputs = inputs;
    emit Changed();
}

bool TSizingDocument::Sizing(TSizing &sizing, QString &reason) const
{
    if (!FInputs.ToSizing(sizing, reason))
        return false;
    // The note is not part of the inputs: it comes from the opened file and is carried into every
    // sizing made here.
    sizing.Note = FNote;
    return true;
}

bool TSizingDocument::IsModified() const
{
    return !FFilePath.isEmpty() && !(FInputs == FKeptInputs);
}

void TSizingDocument::Opened(const QString &path, const QString &note, const QByteArray &bytes)
{
    FFilePath = path;
    FNote = note;
    FKeptBytes = bytes;
    // From here IsModified stays false until SetInputs brings inputs that differ from these.
    FKeptInputs = FInputs;
    emit Changed();
}

QByteArray TSizingDocument::FileBytes(const TSizing &sizing) const
{
    // Inputs changed since open or save, or no bytes kept, give fresh bytes from the sizing;
    // otherwise the kept bytes go out as they are.
    return IsModified() || FKeptBytes.isEmpty() ? TSizingFile::Bytes(sizing) : FKeptBytes;
}

void TSizingDocument::Saved(const QString &path, const QByteArray &bytes)
{
    FFilePath = path;
    FKeptBytes = bytes;
    FKeptInputs = FInputs;
    emit Changed();
}
