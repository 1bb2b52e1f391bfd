// SPDX-License-Identifier: MIT
// The desktop program: its entry point, main window, modal-box seam, footer
// link and branding block.
#pragma once

#include "app/window/ControlTable.h"
#include "app/window/GenerateHistory.h"
#include "app/window/MainFormControls.h"
#include "app/window/MeaningsMenu.h"
#include "app/window/ModalBoxes.h"
#include "app/window/SaveFileTypes.h"
#include "app/window/SeedTicks.h"
#include "app/window/WindowPlacement.h"

#include "thesaurus/ColumnGenerator.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"

#include <QWidget>

#include <memory>

class ButtonNote;
class ColumnMenu;
class ColumnMeaningChoices;
class CompiledUse;
class HunspellStemmer;
class LanguageList;
class MyThesServer;
class QIODevice;
class QLabel;
class QMenu;
class QSettings;
class TColorCheckListBox;
class TWordApplication;
class ThesaurusServer;
class WindowColours;
class WordNetExceptions;
class WordToolTips;

// What the window starts with besides its design.
struct MainFormStart {
    // Where the language chosen in the window is kept from run to run;
    // nothing is kept when null.
    QSettings* settings = nullptr;
    // A language for this run only (verbaloom --language), which wins over
    // the one kept; its tag.
    QString language;
    // Where WordNet's exception lists are, for English seeds; none are read when empty.
    QString wordNetFolder{};
    // What WordApp opens thesauri through, outliving the window; when null,
    // the thesauri installed, compiled after a Generate that read one's text.
    ThesaurusServer* thesaurus = nullptr;
};

// The one window of the program. Its controls are built in MainFormControls;
// the commands on the ticked words are in MainFormTickedWords.cpp, the
// columns' meanings (their menu, a column made again from some of them,
// and the columns grouped by meaning) in MainFormMeanings.cpp.
class TfrmMain : public QWidget, public MessageNotifier, private MainFormControls {
    Q_OBJECT
public:
    // `boxes` answers every modal box; the real dialogs when null.
    explicit TfrmMain(std::unique_ptr<ModalBoxes> boxes = nullptr, QWidget* parent = nullptr,
                      const MainFormStart& start = {});
    ~TfrmMain() override;

    // The language the thesaurus is asked in and stems come from.
    const ThesaurusLanguage& language() const { return m_language; }

    // Arranges edWords and the columns in use for the current size.
    void FormResize();

    TWordApplication* WordApp() const { return m_thesaurus.WordApp(); }
    ThesaurusClient& thesaurus() { return m_thesaurus; }
    ModalBoxes& modalBoxes() { return *m_boxes; }
    // Set when start-up failed and the window asked to close before showing.
    bool closeRequested() const { return m_closeRequested; }

    // A modal message with OK only and no icon.
    void showMessage(const QString& text, const QString& caption) override;
    // Runs SaveDialog on the type of the last save; the chosen file, empty
    // when cancelled, and its type, which the next save starts on.
    SaveDialogAnswer executeSaveDialog();

    // Empties column k and fills it with Words as unticked rows.
    void FillColumn(const WordList& Words, int k);
    // The ticked words of columns 1 to 10, hidden or not, in row order.
    QList<WordList> GatherTicked() const;
    // The ticked words as comma-separated rows, UTF-8.
    void WriteSelectedWords(QIODevice& File) const;
    // The ticked words as tab-separated rows.
    QString SelectedWordsText() const;
    // Puts every ticked word on the clipboard once, one a line.
    void copyWordList();
    // Puts `word` alone on the clipboard.
    void copyWord(const QString& word);

    // Appends `word` to the seeds and generates again; a term of several
    // words cannot be a seed and does nothing.
    void addSeed(const QString& word);
    // Generates `word` alone in place of the seeds.
    void lookUp(const QString& word);
    // Step to the Generate before, or after, the one shown, asking it again.
    void goBack();
    void goForward();
    // Opens column k's menu at `globalPos` on the word of row `row` (none
    // when -1).
    QMenu* openColumnMenu(int k, int row, const QPoint& globalPos);

    // What Save and Copy tell of what they did, under their button.
    const ButtonNote& note() const { return *m_note; }

    // Whether the columns show their words under the seed's meanings.
    bool isGroupedByMeaning() const { return m_grouped; }

    ControlTable<TColorCheckListBox> ColumnTable;
    ControlTable<QLabel> HeaderTable;
    const SaveDialogSettings SaveDialog;

public slots:
    void btnGenerateClick();
    void btnSaveClick();
    void btnCopyClick();
    void BitBtn2Click();
    void cbLanguageChange(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static SaveDialogSettings saveDialogSettings();
    struct TickedText {
        QString text;
        qsizetype words = 0;
    };
    // The ticked words laid out as `layout` asks; `separator` follows each
    // word of the rows.
    TickedText tickedText(SaveFileTypes::Layout layout, const QList<WordList>& ticked,
                          QChar separator) const;
    void copyTicked(SaveFileTypes::Layout layout);
    void connectHandlers();
    void FormCreate();
    void FormClose();
    void showWordAppProblem(const std::exception& failure);
    void refuseTooManySeeds(qsizetype typed);
    // Generate as the controls ask; whether it made a step worth going back to.
    bool runGenerate();
    void generateColumns(const WordList& seeds);
    GenerateState currentGenerateState() const;
    void applyGenerateState(const GenerateState& state);
    void stepThrough(int by);
    void connectColumn(int k);
    void wordDoubleClicked(int k, int row);
    // The columns the user sees, with their seeds.
    std::vector<SeedTicks::Shown> shownColumns() const;
    void fillLanguages(const MainFormStart& start);
    // Lookups, stems and the kind and words choices follow m_language.
    void useLanguage();
    // WordNet's bases for seeds of m_language, when it is English.
    WordNetExceptions* exceptions() const;
    template <typename Handler> void guarded(Handler&& handler);
    void connectGuarded(GlyphButton* button, void (TfrmMain::*handler)());
    // The options Generate makes its columns with, from the toolbar's choices.
    ColumnGenerator::Options generateOptions() const;
    void setHeaderToolTip(int k, const SeedColumn& column);

    // The columns' meanings (MainFormMeanings.cpp).
    // Right-click or the menu key on column k or its header opens its menu.
    // The meanings' section of column k's menu (MeaningsMenu).
    void addMeaningsSection(QMenu& menu, int k);
    // The header tooltip's part on column k's meanings: "2 of 9 meanings", or empty.
    QString meaningsPart(int k);
    void chooseMeanings(int k, const MeaningsMenu::Chosen& chosen);
    // Makes column k again alone, from its chosen meanings, at the level and
    // choices of the Generate that showed it; its ticked words stay ticked.
    void remakeColumn(int k);
    // Grouped as the settings keep it.
    void restoreGrouping();
    void setGroupedByMeaning(bool grouped);
    // Shows column k's words under its seed's meanings, or alone, as the columns are.
    void groupColumn(int k);

    std::unique_ptr<ModalBoxes> m_boxes;
    std::unique_ptr<MyThesServer> m_installed; // unless the start gave a server
    ThesaurusClient m_thesaurus;
    std::unique_ptr<LanguageList> m_languages;
    ThesaurusLanguage m_language;
    QSettings* m_settings = nullptr;
    // Stems for seed words without an entry; its dictionary is read on first use.
    std::unique_ptr<HunspellStemmer> m_stemmer;
    // Read on first use, and kept when the language changes.
    std::unique_ptr<WordNetExceptions> m_exceptions;
    // Why the words of the last Generate's columns are there.
    std::unique_ptr<WordToolTips> m_toolTips;
    // The meanings of the last Generate's columns, and the options it made them with.
    std::unique_ptr<ColumnMeaningChoices> m_meaningChoices;
    ColumnGenerator::Options m_columnOptions;
    bool m_grouped = false;
    // The thesaurus read from its compiled copy, compiled after a Generate when there is none.
    std::unique_ptr<CompiledUse> m_compiled;
    bool m_closeRequested = false;
    WindowPlacement m_placement{this};
    std::unique_ptr<WindowColours> m_colours;
    // The save dialog opens where the last save of this run went.
    QString m_lastSaveFolder;
    // The seed whose words each column holds, column k at k - 1.
    QStringList m_columnSeeds = QStringList(ControlTable<TColorCheckListBox>::Size);
    SeedTicks m_ticks;
    const SaveFileTypes::Type* m_saveType = &SaveFileTypes::types().first();
    ButtonNote* m_note = nullptr;
    GenerateHistory m_history;
    std::unique_ptr<ColumnMenu> m_columnMenu;
};
