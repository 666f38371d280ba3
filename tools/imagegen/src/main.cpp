// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// imagegen: draws the stand-in pictures of the sizing tool into a folder.
//
//   imagegen [--check CATALOG.xml] [--only NAME]... [--sheet FILE.png] OUTDIR
//   imagegen --app-icon NAME OUTDIR
//
// Every picture of the table is written as OUTDIR/<file name>.png; --only limits the run
// to some names, --check first compares the table with the names a catalog uses, --sheet
// also writes an overview of all pictures as the program shows them. --app-icon writes only
// the desktop program's icon, as OUTDIR/<N>x<N>/apps/NAME.png for each size of the icon theme.

#include "CatalogCheck.h"
#include "ContactSheet.h"
#include "PaletteQuantizer.h"
#include "PictureRenderer.h"
#include "PictureTable.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>
#include <QTextStream>

#include <iterator>

namespace {

// Names are compared in lower case, so "Logo" and "logo" count as the same picture. The check
// stops at the first repeat and reports only that one; an empty table passes.
bool namesAreUnique(const QList<PictureEntry> &table, QTextStream &err)
{
    QSet<QString> seen;
    for (const PictureEntry &entry : table) {
        if (seen.contains(entry.name.toLower())) {
            err << "picture drawn twice: " << entry.name << Qt::endl;
            return false;
        }
        seen.insert(entry.name.toLower());
    }
    return true;
}

// On failure this prints the writer's own error text and returns false, and every caller then ends
// the run with 1.
bool writePng(const QImage &image, const QString &path, QTextStream &err)
{
    QImageWriter writer(path, "png");
    writer.setQuality(0); // strongest zlib compression; the pictures ship inside the program
    if (!writer.write(image)) {
        err << "cannot write " << path << ": " << writer.errorString() << Qt::endl;
        return false;
    }
    return true;
}

// The square sizes of the hicolor icon theme that desktops and software centres look up.
constexpr int AppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Writes one icon per theme size, each into its own folder under dir, so 48 gives
// dir/48x48/apps/NAME.png. It returns 1 at the first folder or file that fails, leaving the sizes
// already written on disk, and returns 0 after all of them succeed.
int writeAppIcons(const QString &name, const QDir &dir, QTextStream &out, QTextStream &err)
{
    const PictureRenderer renderer;
    for (const int pixels : AppIconSizes) {
        // The same argument fills both %1 places, so 22 becomes "22x22/apps".
        const QString folder = QStringLiteral("%1x%1/apps").arg(pixels);
        // mkpath also creates missing parents, including dir itself, so the output folder need not
        // exist beforehand.
        if (!dir.mkpath(folder)) {
            err << "cannot create " << dir.filePath(folder) << Qt::endl;
            return 1;
        }
        if (!writePng(renderer.renderAppIcon(pixels), dir.filePath(folder + QLatin1Char('/') + name + ".png"), err))
            return 1;
    }
    // std::size counts the entries of AppIconSizes, so the count follows the array if sizes are
    // added.
    out << "wrote " << std::size(AppIconSizes) << " icons to " << dir.path() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform is chosen only when the user has set none, so drawing works without a
    // display while an explicit setting still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("imagegen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the built-in pictures of the sizing tool."));
    parser.addHelpOption();
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Compare the picture table with a catalog document first."),
                                         QStringLiteral("catalog"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Draw only this picture (repeatable)."),
                                        QStringLiteral("name"));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"),
                                         QStringLiteral("Also write an overview of all pictures to this PNG file."),
                                         QStringLiteral("file"));
    const QCommandLineOption appIconOption(
        QStringLiteral("app-icon"), QStringLiteral("Write only the program's icon, in every size of the icon theme."),
        QStringLiteral("name"));
    parser.addOption(checkOption);
    parser.addOption(appIconOption);
    parser.addOption(onlyOption);
    parser.addOption(sheetOption);
    parser.addPositionalArgument(QStringLiteral("outdir"), QStringLiteral("Folder that receives the PNG files."));
    // process() prints and exits by itself on --help or an unknown option, so the code below sees
    // only valid options.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList positional = parser.positionalArguments();
    // Usage errors return 2, apart from the 1 used for failures during the run.
    if (positional.size() != 1) {
        err << "expected exactly one output folder" << Qt::endl;
        return 2;
    }

    // --app-icon ends the run here, so the uniqueness check, --check, --only and --sheet have no
    // effect with it.
    if (parser.isSet(appIconOption))
        return writeAppIcons(parser.value(appIconOption), QDir(positional.first()), out, err);

    const QList<PictureEntry> table = pictureTable();
    // A duplicate name stops the run before any folder is made or file written.
    if (!namesAreUnique(table, err))
        return 1;

    if (parser.isSet(checkOption)) {
        const CatalogCheckResult check = checkAgainstCatalog(parser.value(checkOption), table);
        // A catalog that cannot be read stops at once; mismatches are all printed first so one run
        // shows both lists.
        if (!check.error.isEmpty()) {
            err << check.error << Qt::endl;
            return 1;
        }
        if (!check.missing.isEmpty())
            err << "catalog names without a picture: " << check.missing.join(QStringLiteral(", ")) << Qt::endl;
        if (!check.unused.isEmpty())
            err << "pictures the catalog does not use: " << check.unused.join(QStringLiteral(", ")) << Qt::endl;
        // Whether mismatches fail the run is left to check.ok(); they are printed either way.
        if (!check.ok())
            return 1;
        out << "catalog and picture table agree" << Qt::endl;
    }

    const QDir dir(positional.first());
    // "." makes mkpath create the folder itself with any missing parents; an existing folder
    // counts as success.
    if (!dir.mkpath(QStringLiteral("."))) {
        err << "cannot create " << dir.path() << Qt::endl;
        return 1;
    }
    // --only names are lower-cased like the table names, so "--only LOGO" matches "logo". A name
    // that matches no entry is skipped silently and only lowers the final count.
    QSet<QString> only;
    for (const QString &name : parser.values(onlyOption))
        only.insert(name.toLower());

    const PictureRenderer renderer;
    const PaletteQuantizer quantizer;
    int written = 0;
    for (const PictureEntry &entry : table) {
        if (!only.isEmpty() && !only.contains(entry.name.toLower()))
            continue;
        const QImage picture = quantizer.toIndexed(renderer.render(entry));
        // The first failed write aborts the run, leaving earlier pictures in place.
        if (!writePng(picture, dir.filePath(pictureFileName(entry.name)), err))
            return 1;
        ++written;
    }
    out << "wrote " << written << " pictures to " << dir.path() << Qt::endl;

    // The overview is built from the whole table even when --only limits the run, and from the
    // renderer directly rather than the quantized pictures. QImage::save picks the format from the
    // file suffix.
    if (parser.isSet(sheetOption)) {
        const QString sheetPath = parser.value(sheetOption);
        if (!contactSheet(table, renderer).save(sheetPath)) {
            err << "cannot write " << sheetPath << Qt::endl;
            return 1;
        }
        out << "wrote overview " << sheetPath << Qt::endl;
    }
    return 0;
}
