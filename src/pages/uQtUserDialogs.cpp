// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uQtUserDialogs.h"

#include "common/uDefVar.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QMessageBox>
#include <QMimeDatabase>

namespace {

// Icons and type names from the file name alone. The toolkit's own provider reads a
// file's first bytes to guess its type, and a kernel file such as /proc/kmsg never
// answers: typing a path under /proc/ would freeze the dialog.
class TNameOnlyIconProvider : public QFileIconProvider
{
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }

    QIcon icon(const QFileInfo &info) const override
    {
        return QFileIconProvider::icon(info.isDir() ? QAbstractFileIconProvider::Folder
                                                    : QAbstractFileIconProvider::File);
    }

    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

} // namespace

QString TQtUserDialogs::AskSaveFileName(QWidget *parent, const TSaveFileRequest &request)
{
    const TNameOnlyIconProvider iconProvider; // outlives the dialog that uses it
    QFileDialog dialog(parent);
    dialog.setIconProvider(const_cast<TNameOnlyIconProvider *>(&iconProvider));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.NameFilter);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.setSizeGripEnabled(true);
    dialog.selectFile(request.SuggestedName);
    // With several file types, a name typed without extension takes the chosen type's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        const qsizetype star = filter.indexOf(QStringLiteral("*."));
        if (star >= 0)
            dialog.setDefaultSuffix(
                filter.mid(star + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0));
    });
    // The option goes under the file name: the toolkit's own dialog takes a control there.
    QCheckBox *option = nullptr;
    if (request.Option) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
            option = new QCheckBox(request.OptionText, &dialog);
            option->setObjectName(QStringLiteral("SaveOption"));
            option->setChecked(*request.Option);
            grid->addWidget(option, grid->rowCount(), 0, 1, -1);
        }
    }
    // Overwriting an existing file is confirmed by the dialog itself (the default).
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (option)
        *request.Option = option->isChecked();
    return dialog.selectedFiles().value(0);
}

QString TQtUserDialogs::AskOpenFileName(QWidget *parent, const QString &nameFilter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(nameFilter);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void TQtUserDialogs::ShowInformation(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, ProductTitle, text);
}

void TQtUserDialogs::ShowWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, ProductTitle, text);
}

TUserDialogs::TChangesAnswer TQtUserDialogs::AskSaveChanges(QWidget *parent, const QString &fileName)
{
    QMessageBox box(QMessageBox::Warning, ProductTitle, tr("选型文件“%1”已更改。是否保存更改？").arg(fileName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return TChangesAnswer::Save;
    case QMessageBox::Discard:
        return TChangesAnswer::Discard;
    default:
        return TChangesAnswer::Cancel;
    }
}
