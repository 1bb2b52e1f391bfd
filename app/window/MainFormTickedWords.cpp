// SPDX-License-Identifier: MIT
// The window's commands on the ticked words: Save, Copy and Clean, and the
// rows Save and Copy write.
#include "app/window/MainForm.h"

#include "app/window/ButtonNote.h"
#include "app/window/GlyphButton.h"
#include "app/window/WindowTexts.h"

#include "controls/ColorCheckListBox.h"

#include "text/SelectionRows.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSettings>

namespace {

// A short write is retried, so that a full disk shows as an error with its
// reason instead of a cut file.
void writeWhole(QIODevice& file, const QByteArray& bytes) {
    // Counts the bytes accepted so far: if 4 of 10 are taken, the next round starts at byte 4 and
    // asks for the remaining 6. Empty input writes nothing and succeeds.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        // Zero counts as a failure too; otherwise a device that accepts nothing would keep the
        // loop running forever.
        if (n <= 0)
            throw std::runtime_error(file.errorString().toStdString());
        written += n;
    }
}

// GatherTicked() returns one list per column even when nothing is ticked, so testing the outer
// list for emptiness would not do.
bool anyTicked(const QList<WordList>& ticked) {
    return std::any_of(ticked.cbegin(), ticked.cend(),
                       [](const WordList& words) { return !words.isEmpty(); });
}

// Sums over the columns, so a word ticked in two of them counts twice.
qsizetype tickedCount(const QList<WordList>& ticked) {
    qsizetype count = 0;
    for (const WordList& words : ticked)
        count += words.count();
    return count;
}

// Returns only when the text can be read back from the clipboard, and throws otherwise. Callers
// can therefore report success right after it.
void putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw std::runtime_error("Cannot open clipboard");
    clipboard->setText(text);
    // A clipboard that is not there takes the text without a word.
    if (clipboard->text() != text)
        throw std::runtime_error("Cannot open clipboard");
}

const QString noneTicked = QStringLiteral("No words are ticked");

} // namespace

// The folder and the selected file type are left out here, because executeSaveDialog() sets them
// anew each time.
SaveDialogSettings TfrmMain::saveDialogSettings() {
    SaveDialogSettings settings;
    settings.title = QStringLiteral("Save words to file");
    settings.defaultSuffix = QStringLiteral("txt");
    settings.nameFilters = SaveFileTypes::nameFilters();
    settings.confirmOverwrite = true;
    settings.pathMustExist = true;
    settings.resizable = true;
    return settings;
}

SaveDialogAnswer TfrmMain::executeSaveDialog() {
    // Works on a copy, so the folder and filter of one save do not stay behind in SaveDialog.
    SaveDialogSettings settings = SaveDialog;
    settings.directory = m_lastSaveFolder;
    settings.selectedNameFilter = m_saveType->filter;
    const SaveDialogAnswer answer = m_boxes->getSaveFileName(this, settings);
    // An empty file name means the dialog was cancelled: neither the folder nor the file type is
    // remembered then.
    if (answer.fileName.isEmpty())
        return answer;
    m_lastSaveFolder = QFileInfo(answer.fileName).absolutePath();
    // Only the address is kept, so byFilter() must return a reference to an entry that lasts.
    // btnSaveClick() reads the layout through this pointer.
    m_saveType = &SaveFileTypes::byFilter(answer.nameFilter);
    // Without settings the type is still kept in m_saveType, but it is not stored.
    if (m_settings)
        SaveFileTypes::remember(*m_settings, *m_saveType);
    return answer;
}

// The result has one list per column in column order, empty ones included, so entry 0 belongs to
// column 1. Within a list the words keep their row order.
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

// Writes the same rows as SelectedWordsText(), but with commas between the words instead of tabs,
// and encoded as UTF-8.
void TfrmMain::WriteSelectedWords(QIODevice& File) const {
    writeWhole(File, selectionRowsText(GatherTicked(), u',').toUtf8());
}

QString TfrmMain::SelectedWordsText() const {
    return selectionRowsText(GatherTicked(), u'\t');
}

// Returns the text together with the number of words to report. The separator matters to the Rows
// layout only, and List has its own count.
TfrmMain::TickedText TfrmMain::tickedText(SaveFileTypes::Layout layout,
                                          const QList<WordList>& ticked, QChar separator) const {
    switch (layout) {
    case SaveFileTypes::Layout::Table:
        return {selectionTableText(ticked, m_columnSeeds), tickedCount(ticked)};
    case SaveFileTypes::Layout::List:
        return {selectionListText(ticked), selectionListCount(ticked)};
    // Rows leaves the switch for the return below it, so that every path through the function
    // returns a value.
    case SaveFileTypes::Layout::Rows:
        break;
    }
    return {selectionRowsText(ticked, separator), tickedCount(ticked)};
}

void TfrmMain::btnSaveClick() {
    // Gathered once: the words tested here are the very ones written later.
    const QList<WordList> ticked = GatherTicked();
    // No dialog for a file that would hold nothing.
    if (!anyTicked(ticked)) {
        m_note->showFor(noneTicked, btnSave);
        return;
    }
    const SaveDialogAnswer answer = executeSaveDialog();
    if (answer.fileName.isEmpty())
        return;
    // Must come after the dialog, because executeSaveDialog() sets m_saveType to the type just
    // picked.
    const TickedText saved = tickedText(m_saveType->layout, ticked, u',');
    const QString& fileName = answer.fileName;
    // The previous file stays whole until the new one is complete. Unbuffered,
    // because a buffered flush can drop a short write without an error.
    QSaveFile file(fileName);
    // Throws on every call. It reads the file's error text at that moment, so it has to be called
    // before anything else is done with the file.
    const auto fail = [&file, &fileName] {
        throw std::runtime_error(QStringLiteral("Cannot save the words to \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(fileName), file.errorString())
                                     .toStdString());
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
    try {
        writeWhole(file, saved.text.toUtf8());
    } catch (const std::exception&) {
        // The message from writeWhole() gives only the reason; this replaces it with one that also
        // names the file. Leaving without commit() discards what was written so far.
        fail();
    }
    // Only now does the new file take the place of the old one, and this step can fail as well.
    if (!file.commit())
        fail();
    m_note->showFor(QStringLiteral("%1 saved to %2")
                        .arg(WindowTexts::wordCount(saved.words), QFileInfo(fileName).fileName()),
                    btnSave);
}

void TfrmMain::btnCopyClick() {
    copyTicked(SaveFileTypes::Layout::Rows);
}

void TfrmMain::copyWordList() {
    copyTicked(SaveFileTypes::Layout::List);
}

// Serves both copy commands, which differ only in the layout. The note appears at btnCopy in
// either case, also when the command did not come from that button.
void TfrmMain::copyTicked(SaveFileTypes::Layout layout) {
    const QList<WordList> ticked = GatherTicked();
    // What the clipboard holds may be the user's own: it stays.
    if (!anyTicked(ticked)) {
        m_note->showFor(noneTicked, btnCopy);
        return;
    }
    const TickedText copied = tickedText(layout, ticked, u'\t');
    // Throws when the text did not arrive, so the note below never reports a copy that failed.
    putOnClipboard(copied.text);
    m_note->showFor(QStringLiteral("%1 copied").arg(WindowTexts::wordCount(copied.words)), btnCopy);
}

// Copies the given word whatever is ticked, and leaves the ticks alone.
void TfrmMain::copyWord(const QString& word) {
    putOnClipboard(word);
    m_note->showFor(QStringLiteral("%1 copied").arg(WindowTexts::wordCount(1)), btnCopy);
}

void TfrmMain::BitBtn2Click() {
    const QMessageBox::StandardButton answer = m_boxes->showMessageBox(
        this, {QStringLiteral("Verbaloom"),
               QStringLiteral("Do you like do clean all seelcted checkboxes?"),
               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
               // Enter must not wipe every tick: there is no undo.
               QMessageBox::No});
    // Any answer other than Yes leaves the ticks untouched.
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
