// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uInterfaceTranslators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The toolkit texts its save and open dialogs and message boxes show. Listed so that lupdate keeps
// them, with the toolkit's own contexts, in every translation file; only varek_ru.ts and
// varek_rs.ts translate them (the other languages take Qt's).
[[maybe_unused]] const char *const ToolkitDialogTexts[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "Save As"),
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Choose"),
    QT_TRANSLATE_NOOP("QFileDialog", "Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"),
    QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"),
    QT_TRANSLATE_NOOP("QFileDialog", "My Computer"),
    QT_TRANSLATE_NOOP("QFileDialog", "Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "File Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "File"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1 File"),
    QT_TRANSLATE_NOOP("QFileDialog", "Unknown"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given."),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."),
    QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"),
    QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory."),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Type"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "%1 bytes"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "%1 KB"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "%1 MB"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "%1 GB"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "My Computer"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Invalid filename"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QMessageBox", "OK"),
    QT_TRANSLATE_NOOP("QMessageBox", "Show Details..."),
    QT_TRANSLATE_NOOP("QMessageBox", "Hide Details..."),
};

struct TToolkitLocale
{
    const char *code;
    const char *locale;
};
// Four entries only: every other code, including "en", "eg", "ru" and "rs", gets no toolkit
// translator. For example, "ua" gives "uk", which loads qtbase_uk.
constexpr TToolkitLocale ToolkitLocales[] = {{"cn", "zh_CN"}, {"tw", "zh_TW"}, {"hu", "hu"}, {"ua", "uk"}};

// The translators installed now, owned here so that Choose can take them out again before
// installing others; each is null while none of its kind is installed.
std::unique_ptr<QTranslator> ToolkitTranslator;
std::unique_ptr<QTranslator> ProgramTranslator;

// Uninstalls before destroying, so the application never keeps a pointer to a deleted translator;
// a null pointer only stays null.
void Remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

namespace InterfaceTranslators {

// Linear, case-sensitive search; the empty result is what tells Choose to skip the toolkit
// translation.
QString ToolkitLocaleName(const QString &code)
{
    for (const TToolkitLocale &entry : ToolkitLocales)
        if (code == QLatin1String(entry.code))
            return QString::fromLatin1(entry.locale);
    return {};
}

bool Choose(const QString &code)
{
    // Both are removed before anything loads, so a failed load below leaves no translator of that
    // kind rather than the previous language's.
    Remove(ProgramTranslator);
    Remove(ToolkitTranslator);

    // The toolkit's first, the program's last: the translator installed last is asked first.
    const QString toolkitLocale = ToolkitLocaleName(code);
    if (!toolkitLocale.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        // QTranslator::load also tries the name with ".qm" appended. A missing file leaves the
        // toolkit in its source texts, and Choose carries on: this failure does not change the
        // return value.
        if (translator->load(QStringLiteral("qtbase_") + toolkitLocale,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator.get());
            // Ownership moves here only after installation; on a failed load the local pointer
            // deletes the unused translator at the end of the block.
            ToolkitTranslator = std::move(translator);
        }
    }
    // English needs no program translation, and it has no toolkit locale either, so it ends with
    // no translators installed and returns true.
    if (code == QLatin1String("en"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    // Any other code, listed or not, tries the resource :/i18n/varek_<code>. An unknown code such
    // as "xx" finds none and returns false, with both translators already removed.
    if (!translator->load(QStringLiteral(":/i18n/varek_") + code))
        return false;
    // Installed after the toolkit's, so the program's texts are looked up first, ahead of the
    // toolkit's.
    QCoreApplication::installTranslator(translator.get());
    ProgramTranslator = std::move(translator);
    return true;
}

} // namespace InterfaceTranslators
