// SPDX-License-Identifier: MIT
#include "app/window/ModalBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

// Runs Qt's modal dialogs and returns the user's answer once they close. A message box is shown
// once, while the save dialog is run again and again until the user cancels or names a file whose
// folder is acceptable. The suffix added to a bare file name follows the chosen name filter
// throughout, through suffixOf.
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

namespace {

// "csv" for "Table (*.csv)"; `otherwise` for a filter of no one suffix.
QString suffixOf(const QString& filter, const QString& otherwise) {
    // The pattern must close the filter and be the only one in its brackets: "(*.csv)" gives
    // "csv", while "(*)" and "(*.txt *.csv)" fall back to `otherwise`.
    static const QRegularExpression onePattern(QStringLiteral("\\(\\*\\.([^*?()\\s]+)\\)$"));
    const QRegularExpressionMatch match = onePattern.match(filter);
    return match.hasMatch() ? match.captured(1) : otherwise;
}

} // namespace

SaveDialogAnswer ModalBoxes::getSaveFileName(QWidget* parent, const SaveDialogSettings& settings) {
    QFileDialog dialog(parent, settings.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(settings.nameFilters);
    if (!settings.selectedNameFilter.isEmpty())
        dialog.selectNameFilter(settings.selectedNameFilter);
    const auto followFilter = [&dialog, &settings](const QString& filter) {
        dialog.setDefaultSuffix(suffixOf(filter, settings.defaultSuffix));
    };
    // The signal connected below tells of later choices by the user, so the starting filter's
    // suffix is set here, after that filter has been selected.
    followFilter(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.confirmOverwrite);
    dialog.setSizeGripEnabled(settings.resizable);
    if (!settings.directory.isEmpty())
        dialog.setDirectory(settings.directory);
    // The same dialog is run again after the warning, so the user goes on from the folder and
    // filter already chosen.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return {};
        const QString file = dialog.selectedFiles().value(0);
        // Only the folder is tested, as the file itself may be new: for "/tmp/new/a.csv" that is
        // "/tmp/new".
        if (!settings.pathMustExist || QFileInfo(file).dir().exists())
            return {file, dialog.selectedNameFilter()};
        QMessageBox warning(QMessageBox::Warning, settings.title,
                            QStringLiteral("The folder %1 does not exist.")
                                .arg(QDir::toNativeSeparators(QFileInfo(file).path())),
                            QMessageBox::Ok, &dialog);
        warning.setTextFormat(Qt::PlainText);
        warning.exec();
    }
}
