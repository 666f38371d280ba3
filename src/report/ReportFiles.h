// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the saved reports, shared by the desktop export and the command line so
// that both write the same files (through WriteFilesWhole, common/WholeFiles.h).

// The Word report file: the text split into lines at every CR LF, lone CR or lone LF,
// written as UTF-8 behind one byte-order mark, every line ended by CR LF (the last one
// too). A line break at the very end of the text ends the last line; it adds no empty one.
QByteArray DocFileBytes(const QString &content);

// The HTML report file: the page text as it is shown, in UTF-8.
QByteArray HtmlFileBytes(const QString &content);
