// SPDX-License-Identifier: MIT
// The window's commands on the ticked words: Save, Copy and Clean, and the
// rows Save and Copy write.
#include "app/window/MainForm.h"

#include "controls/ColorCheckListBox.h"

#include "text/SelectionRows.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

SaveDialogSettings TfrmMain::saveDialogSettings() {
    SaveDialogSettings settings;
    settings.title = QStringLiteral("Save words to file");
    settings.defaultSuffix = QStringLiteral("txt");
    // Name filters match without regard to case, so *.txt covers *.TXT.
    settings.nameFilters = {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)")};
    settings.confirmOverwrite = true;
    settings.pathMustExist = true;
    settings.resizable = true;
    return settings;
}

QString TfrmMain::executeSaveDialog() {
    SaveDialogSettings settings = SaveDialog;
    settings.directory = m_lastSaveFolder;
    const QString fileName = m_boxes->getSaveFileName(this, settings);
    if (!fileName.isEmpty())
        m_lastSaveFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

QList<WordList> TfrmMain::GatherTicked() const {
    QList<WordList> ticked;
    for (int k = 1; k <= ControlTable<TColorCheckListBox>::Size; ++k) {
        const TColorCheckListBox* column = ColumnTable[k];
        WordList words;
        for (int row = 0; row < column->count(); ++row) {
            if (column->isChecked(row))
                words.append(column->word(row));
        }
        ticked.append(words);
    }
    return ticked;
}

void TfrmMain::WriteSelectedWords(QIODevice& File) const {
    const QByteArray bytes = selectionRowsText(GatherTicked(), u',').toUtf8();
    // A short write is retried, so that a full disk shows as an error with
    // its reason instead of a cut file.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = File.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            throw std::runtime_error(File.errorString().toStdString());
        written += n;
    }
}

QString TfrmMain::SelectedWordsText() const {
    return selectionRowsText(GatherTicked(), u'\t');
}

void TfrmMain::btnSaveClick() {
    const QString fileName = executeSaveDialog();
    if (fileName.isEmpty())
        return;
    // The previous file stays whole until the new one is complete. Unbuffered,
    // because a buffered flush can drop a short write without an error.
    QSaveFile file(fileName);
    const auto fail = [&file, &fileName] {
        throw std::runtime_error(QStringLiteral("Cannot save the words to \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(fileName), file.errorString())
                                     .toStdString());
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
    try {
        WriteSelectedWords(file);
    } catch (const std::exception&) {
        fail();
    }
    if (!file.commit())
        fail();
}

void TfrmMain::btnCopyClick() {
    const QString text = SelectedWordsText();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw std::runtime_error("Cannot open clipboard");
    clipboard->setText(text);
    // A clipboard that is not there takes the text without a word.
    if (clipboard->text() != text)
        throw std::runtime_error("Cannot open clipboard");
}

void TfrmMain::BitBtn2Click() {
    const QMessageBox::StandardButton answer = m_boxes->showMessageBox(
        this, {QStringLiteral("Verbaloom"),
               QStringLiteral("Do you like do clean all seelcted checkboxes?"),
               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
               // Enter must not wipe every tick: there is no undo.
               QMessageBox::No});
    if (answer != QMessageBox::Yes)
        return;
    // Every tick goes, also those of words no column shows now.
    m_ticks.clear();
    for (int k = 1; k <= ControlTable<TColorCheckListBox>::Size; ++k) {
        TColorCheckListBox* column = ColumnTable[k];
        column->uncheckAll();
        column->setItemIndex(-1);
        column->viewport()->update();
    }
}
