#include "pages/uQtUserDialogs.h"

#include "common/uDefVar.h"

#include <QFileDialog>
#include <QMessageBox>

QString TQtUserDialogs::AskSaveFileName(QWidget *parent, const TSaveFileRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.NameFilter);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.setSizeGripEnabled(true);
    dialog.selectFile(request.SuggestedName);
    // Overwriting an existing file is confirmed by the dialog itself (the default).
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void TQtUserDialogs::ShowInformation(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, ProductTitle, text);
}
