// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QHash>
#include <QString>

// The translations of one context, each looked up once per language: for texts worded many
// times over, such as the calculation sheet's ninety, where asking the translators and
// converting the source from UTF-8 each time costs more than the rest of the work. They are
// dropped when the application announces a change of language (a translator installed or
// removed), so they always read as QCoreApplication::translate would.
class TTranslatedTexts
{
public:
    explicit TTranslatedTexts(const char *context)
        : FContext(context)
    {
    }

    // QCoreApplication::translate(context, source). The source is a literal of static
    // storage, as every text the translation tools read is, and is known by its address.
    // Kept on the application's thread, where the language is switched; looked up each
    // time on another thread or before there is an application.
    QString Translate(const char *source);

private:
    const char *FContext;
    QHash<const char *, QString> FTexts;
    int FGeneration = -1; // of the language the texts are in
};
