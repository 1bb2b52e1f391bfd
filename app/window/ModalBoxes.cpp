// SPDX-License-Identifier: MIT
#include "app/window/ModalBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QMessageBox::StandardButton ModalBoxes::showMessageBox(QWidget* parent,
                                                       const MessageBoxRequest& request) {
    // Messages are CR LF separated; a label shows a lone CR as a glyph.
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(request.icon, request.caption, text, request.buttons, parent);
    // Messages carry file names, words and failure texts: never markup.
    box.setTextFormat(Qt::PlainText);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QString ModalBoxes::getSaveFileName(QWidget* parent, const SaveDialogSettings& settings) {
    QFileDialog dialog(parent, settings.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    dialog.setNameFilters(settings.nameFilters);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.confirmOverwrite);
    dialog.setSizeGripEnabled(settings.resizable);
    if (!settings.directory.isEmpty())
        dialog.setDirectory(settings.directory);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return {};
        const QString file = dialog.selectedFiles().value(0);
        if (!settings.pathMustExist || QFileInfo(file).dir().exists())
            return file;
        QMessageBox warning(QMessageBox::Warning, settings.title,
                            QStringLiteral("The folder %1 does not exist.")
                                .arg(QDir::toNativeSeparators(QFileInfo(file).path())),
                            QMessageBox::Ok, &dialog);
        warning.setTextFormat(Qt::PlainText);
        warning.exec();
    }
}
