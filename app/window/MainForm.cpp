// SPDX-License-Identifier: MIT
#include "app/window/MainForm.h"

#include "app/window/BrandingBlock.h"
#include "app/window/ButtonNote.h"
#include "app/window/ColumnMeaningChoices.h"
#include "app/window/ColumnMenu.h"
#include "app/window/FooterLine.h"
#include "app/window/GlyphButton.h"
#include "app/window/HandlerGuard.h"
#include "app/window/HyperlinkLabel.h"
#include "app/window/LanguageList.h"
#include "app/window/Pictures.h"
#include "app/window/RememberedSwitch.h"
#include "app/window/WindowColours.h"
#include "app/window/WindowTexts.h"
#include "app/window/WordChoices.h"
#include "app/window/WordToolTips.h"

#include "controls/ColorCheckListBox.h"

#include "text/FailureText.h"
#include "text/SplitFns.h"

#include "thesaurus/ColumnGenerator.h"
#include "thesaurus/CompiledUse.h"
#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/WordNetExceptions.h"
#include "thesaurus/automation/MyThesServer.h"
#include "thesaurus/mythes/LabelTable.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"
#include "util/XdgFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSettings>
#include <QShortcut>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Runs the main window, from its toolbar to its ten columns of words. The constructor builds the
// controls, restores the kept choices, connects the handlers and ends in FormCreate, which fills
// the column tables and connects to the thesaurus. Generate goes through runGenerate to
// generateColumns, whose progress callbacks fill the hidden columns before they are shown and laid
// out; a finished Generate is then recorded in m_history. Going back or forward sets the controls
// from a recorded state and takes the same path without recording it again.
const RememberedSwitch stayOnMeaning(QStringLiteral("stayOnMeaning"));

// The closest the fonts shipped everywhere come to an 8 point sans serif
// bitmap font at 96 dpi: a character height of 11 pixels.
QFont windowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Guides Qt to another sans serif family where DejaVu Sans is missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The lookups that find why a column is empty showed their messages the
// first time round.
class QuietNotifier : public MessageNotifier {
public:
    void showMessage(const QString&, const QString&) override {}
};

} // namespace

// m_installed must be initialised before m_thesaurus, which is given *m_installed when the start
// names no server. The order of the members in the class decides this, not the order written here.
// CompiledUse works on the same server, so it exists only when the window made its own.
TfrmMain::TfrmMain(std::unique_ptr<ModalBoxes> boxes, QWidget* parent, const MainFormStart& start)
    : QWidget(parent)
    , SaveDialog(saveDialogSettings())
    , m_boxes(boxes ? std::move(boxes) : std::make_unique<ModalBoxes>())
    , m_installed(start.thesaurus ? nullptr : std::make_unique<MyThesServer>())
    , m_thesaurus(this, *this, start.thesaurus ? *start.thesaurus : *m_installed)
    , m_settings(start.settings)
    , m_exceptions(start.wordNetFolder.isEmpty()
                       ? nullptr
                       : std::make_unique<WordNetExceptions>(start.wordNetFolder))
    , m_toolTips(std::make_unique<WordToolTips>(m_thesaurus))
    , m_meaningChoices(std::make_unique<ColumnMeaningChoices>())
    , m_compiled(m_installed ? std::make_unique<CompiledUse>(
                                   *m_installed,
                                   CompiledCache(CompiledCache::folderIn(XdgFolders::cacheHome())))
                             : nullptr) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Verbaloom"));
    setFont(windowFont());
    // Guarded on its own, so a failure to load the icon is reported and the window is still built.
    guarded([this] { setWindowIcon(Pictures::productIcon()); });
    m_placement.applyDesignedBounds();

    // Everything below works on the controls made here, so this call comes before them.
    setUpControls(this);
    m_note = new ButtonNote(this);
    ColumnMenu::Commands commands;
    commands.addSeed = [this](const QString& word) { guarded([&] { addSeed(word); }); };
    commands.lookUp = [this](const QString& word) { guarded([&] { lookUp(word); }); };
    commands.copyWord = [this](const QString& word) { guarded([&] { copyWord(word); }); };
    commands.back = [this] { guarded([this] { goBack(); }); };
    commands.forward = [this] { guarded([this] { goForward(); }); };
    m_columnMenu = std::make_unique<ColumnMenu>(std::move(commands));
    if (m_settings)
        m_saveType = &SaveFileTypes::remembered(*m_settings);
    chkStayOnMeaning->setChecked(stayOnMeaning.isOn(m_settings));
    restoreGrouping();
    fillLanguages(start);
    // Called directly because the language box is not connected yet: filling it did not run
    // cbLanguageChange.
    useLanguage();
    guarded([this] { loadPictures(devicePixelRatioF()); });
    // Comes after the choices are restored, so that setting the check box and the language box
    // above does not write them back to the settings.
    connectHandlers();
    m_colours = std::make_unique<WindowColours>(this, ClientPanel, QList<QWidget*>{Panel, Panel1});
    m_colours->apply();
    alignPanels(size());
    btnGenerate->setFocus();
    // Comes last, since it looks up the columns in ClientPanel and lays them out by the panel
    // sizes that alignPanels has just set.
    guarded([this] { FormCreate(); });
}

// Defined here because the header only forward-declares types that unique_ptr members hold, and
// deleting them needs their full definitions.
TfrmMain::~TfrmMain() = default;

template <typename Handler> void TfrmMain::guarded(Handler&& handler) {
    runGuarded(*m_boxes, std::forward<Handler>(handler), this);
}

void TfrmMain::connectGuarded(GlyphButton* button, void (TfrmMain::*handler)()) {
    // The member pointer is captured by value, because the connection outlives this call and its
    // parameter.
    connect(button, &QPushButton::clicked, this,
            [this, handler] { guarded([&] { (this->*handler)(); }); });
}

void TfrmMain::fillLanguages(const MainFormStart& start) {
    // Items are added in the order of the list's entries, so a position in cbLanguage is also an
    // index into m_languages; cbLanguageChange relies on this.
    m_languages = std::make_unique<LanguageList>();
    for (const InstalledLanguage& entry : m_languages->entries())
        cbLanguage->addItem(entry.name, entry.language.tag());
    const QString remembered = m_settings ? LanguageList::remembered(*m_settings) : QString();
    const int index = m_languages->startIndex(start.language, remembered);
    cbLanguage->setCurrentIndex(index);
    // With nothing installed the index is -1, and m_language keeps its default value.
    if (index >= 0) {
        m_language = m_languages->at(index).language;
    } else {
        // Generate then says which files were looked for where.
        cbLanguage->setPlaceholderText(QStringLiteral("No thesaurus installed"));
        cbLanguage->setEnabled(false);
    }
    fitChoiceRow();
}

void TfrmMain::useLanguage() {
    m_thesaurus.setLanguage(m_language);
    m_stemmer = std::make_unique<HunspellStemmer>(m_language.dictionary());
    // Without a selected entry there is no item text to show, so the language's own name stands
    // in.
    const int index = cbLanguage->currentIndex();
    WordChoices::fitTo(cbKind, cbWords, *LabelTable::forLanguage(m_language.tag()),
                       index >= 0 ? cbLanguage->itemText(index) : m_language.languageName());
}

// Gives null for a language the lists do not serve, and also when the start named no WordNet
// folder. The lists themselves stay in m_exceptions, so switching back does not build them again.
WordNetExceptions* TfrmMain::exceptions() const {
    return WordNetExceptions::servesLanguage(m_language.tag()) ? m_exceptions.get() : nullptr;
}

void TfrmMain::cbLanguageChange(int index) {
    // A combo box reports -1 when nothing is selected, and at() would throw for it.
    if (index < 0)
        return;
    m_language = m_languages->at(index).language;
    if (m_settings)
        LanguageList::remember(*m_settings, m_language.tag());
    useLanguage();
    // The next lookup opens the new language's thesaurus.
    if (TWordApplication* wordApp = m_thesaurus.WordApp())
        wordApp->Disconnect();
    // Tooltips and meanings were set up for columns of the old language; kept, they would be
    // looked up in the new one.
    m_toolTips->forget();
    m_meaningChoices->forget();
}

void TfrmMain::connectHandlers() {
    connectGuarded(btnGenerate, &TfrmMain::btnGenerateClick);
    connect(cbLanguage, &QComboBox::currentIndexChanged, this,
            [this](int index) { guarded([&] { cbLanguageChange(index); }); });
    connect(chkStayOnMeaning, &QCheckBox::toggled, this,
            [this](bool on) { stayOnMeaning.remember(m_settings, on); });
    connectGuarded(btnSave, &TfrmMain::btnSaveClick);
    connectGuarded(btnCopy, &TfrmMain::btnCopyClick);
    connectGuarded(BitBtn2, &TfrmMain::BitBtn2Click);
    // Goes through the button's click, which does nothing while the button is disabled.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, btnSave,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this),
            &QShortcut::activated, this, [this] { guarded([this] { copyWordList(); }); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this), &QShortcut::activated, this,
            [this] { guarded([this] { goBack(); }); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this), &QShortcut::activated, this,
            [this] { guarded([this] { goForward(); }); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(m_footer->lbLink(), &THyperlinkLabel::clicked, this,
            [this] { guarded([this] { m_footer->lbLink()->openLink(); }); });
}

void TfrmMain::FormCreate() {
    // The tables count from 1, as the control names do: k = 3 finds clbWords3 and Label3. Both
    // must be direct children of ClientPanel under these names, since the pointers are used
    // without a check.
    for (int k = 1; k <= 10; ++k) {
        ColumnTable[k] = ClientPanel->findChild<TColorCheckListBox*>(
            QStringLiteral("clbWords%1").arg(k), Qt::FindDirectChildrenOnly);
        HeaderTable[k] = ClientPanel->findChild<QLabel*>(QStringLiteral("Label%1").arg(k),
                                                         Qt::FindDirectChildrenOnly);
        ColumnTable[k]->setToolTipProvider(
            [this, k](int word) { return m_toolTips->text(k, word); });
        connectColumn(k);
    }
    try {
        m_thesaurus.CreateWordApp();
    } catch (const std::exception& failure) {
        showWordAppProblem(failure);
        // Without a connection the tool can do nothing: the program ends.
        m_closeRequested = true;
    }
    FormResize();
    m_footer->setUp(LinkAddress());
}

void TfrmMain::connectColumn(int k) {
    TColorCheckListBox* column = ColumnTable[k];
    connect(column, &TColorCheckListBox::wordDoubleClicked, this,
            [this, k](int row) { guarded([&] { wordDoubleClicked(k, row); }); });
    connect(column, &TColorCheckListBox::menuRequested, this,
            [this, k](int row, const QPoint& at) { openColumnMenu(k, row, at); });
    QLabel* header = HeaderTable[k];
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // A header has no rows, so its menu opens on the column's current item. The position arrives
    // in the header's coordinates and has to be mapped to the screen.
    connect(header, &QWidget::customContextMenuRequested, this, [this, k](const QPoint& at) {
        openColumnMenu(k, ColumnTable[k]->itemIndex(), HeaderTable[k]->mapToGlobal(at));
    });
}

// Catches the failure itself, so the user gets the message about the word application and not the
// standard report, and the window goes on closing.
void TfrmMain::FormClose() {
    try {
        m_thesaurus.ReleaseWordApp();
    } catch (const std::exception& failure) {
        showWordAppProblem(failure);
    }
}

void TfrmMain::showWordAppProblem(const std::exception& failure) {
    showMessage(wordApplicationProblem(failureMessage(failure)), QStringLiteral("Error"));
}

void TfrmMain::showMessage(const QString& text, const QString& caption) {
    m_boxes->showMessageBox(this, {caption, text, QMessageBox::NoIcon, QMessageBox::Ok});
}

void TfrmMain::FormResize() {
    const int clientWidth = ClientPanel->width();
    edWords->resize(clientWidth - edWords->x() - 10, edWords->height());

    // Counts the shown columns from the first up to the first hidden one. isVisibleTo ignores
    // whether the window itself is on screen, so the count also holds before the window is shown.
    int n = 0;
    while (n < ControlTable<TColorCheckListBox>::Size &&
           ColumnTable[n + 1]->isVisibleTo(ClientPanel))
        ++n;
    // Leaves before the division below, which would otherwise be by zero.
    if (n == 0)
        return;

    // Integer division leaves any remainder free at the right: 800 pixels and 3 columns give w =
    // 266, with columns at x = 1, 267 and 533, the last ending 1 pixel short of the edge.
    const int w = clientWidth / n;
    const int t = Panel->y() + Panel->height() + 1;
    const int h = HeaderTable[1]->height();
    // What is left below the header row, less one pixel at the bottom. With a client height of
    // 400, t = 41 and h = 15, H is 343 and the columns end at 399.
    const int H = ClientPanel->height() - t - 1 - h;
    for (int k = 1; k <= n; ++k) {
        const int x = w * (k - 1) + 1;
        HeaderTable[k]->setGeometry(x, t, w, HeaderTable[k]->height());
        ColumnTable[k]->setGeometry(x, t + h, w, H);
    }
}

// Recording happens here and not in runGenerate, so that stepThrough can run a Generate again
// without adding a step. The state is read afterwards, when m_meaningChoices already describes the
// new columns.
void TfrmMain::btnGenerateClick() {
    if (runGenerate())
        m_history.record(currentGenerateState());
}

bool TfrmMain::runGenerate() {
    const WordList seeds = seedWords(edWords->text());
    // Checked before anything is touched, so a refused Generate leaves the old columns, their
    // ticks and the history as they were.
    if (seeds.count() > ControlTable<TColorCheckListBox>::Size) {
        refuseTooManySeeds(seeds.count());
        return false;
    }
    // Hidden columns show nothing the user could have changed since.
    m_ticks.take(shownColumns());

    // Must follow the taking of the ticks, because shownColumns goes by which columns are visible.
    for (int k = 1; k <= ControlTable<TColorCheckListBox>::Size; ++k) {
        ColumnTable[k]->hide();
        HeaderTable[k]->hide();
    }
    // Nothing returns to the event loop until the command ends, so paint now.
    ClientPanel->repaint();

    const int seedCount = int(seeds.count());
    pb->setRange(0, seedCount);
    pb->setValue(0);
    pb->show();
    pb->repaint();
    // The columns are filled while hidden; grouping follows in its own loop once they have their
    // words.
    generateColumns(seeds);
    for (int i = 1; m_grouped && i <= seedCount; ++i)
        groupColumn(i);
    pb->hide();
    for (int i = 1; i <= seedCount; ++i) {
        ColumnTable[i]->show();
        HeaderTable[i]->show();
    }
    // Must come after the columns are shown, since FormResize counts the visible ones to find
    // their width.
    FormResize();
    // Compiling would take more memory than the window may: a process of its own does it.
    if (m_compiled)
        m_compiled->compileLater();
    // Only a Generate of words is a step worth going back to.
    return seedCount > 0;
}

void TfrmMain::generateColumns(const WordList& seeds) {
    const int kindIndex = cbKind->currentIndex();
    const int wordsIndex = cbWords->currentIndex();
    const ColumnGenerator::Options options = generateOptions();
    // Looks up one seed again under another filter, for the text that explains an empty column.
    // Its options are otherwise the defaults, not the toolbar's, and one seed gives one column,
    // which front() takes out.
    const auto remake = [this](const QString& seed, const MeaningFilter& filter) {
        QuietNotifier quiet;
        ColumnGenerator::Options other;
        other.filter = filter;
        return std::move(ColumnGenerator(m_thesaurus, quiet, m_stemmer.get(), exceptions())
                             .generate(WordList{seed}, other)
                             .front());
    };
    ColumnGenerator::Progress progress;
    // Columns are numbered from 1 here, while m_columnSeeds counts from 0: column 1 keeps its seed
    // at index 0.
    progress.seedStarted = [this](int i, const QString& seed) {
        HeaderTable[i]->setText(seed);
        m_columnSeeds[i - 1] = seed;
        ColumnTable[i]->clear();
    };
    progress.columnDone = [&](int i, const SeedColumn& column) {
        setHeaderToolTip(i, column);
        FillColumn(column.words, i);
        // Follows FillColumn, which clears the column and adds its words as unticked rows; ticks
        // restored earlier would be lost.
        m_ticks.restore(column.seed, *ColumnTable[i]);
        ColumnTable[i]->setEmptyText(
            column.words.isEmpty()
                ? WindowTexts::emptyColumnText(column, kindIndex, wordsIndex, remake)
                : TColorCheckListBox::emptyNote());
        pb->setValue(i);
        pb->repaint();
    };
    m_toolTips->forget();
    m_columnOptions = options;
    // The options are captured by value, so a later call still uses those of this Generate even if
    // the toolbar has changed since.
    m_meaningChoices->setColumns(seeds.words(), [this, options](const QString& seed) {
        return ColumnGenerator(m_thesaurus, *this, m_stemmer.get(), exceptions())
            .meaningsOf(seed, options);
    });
    // Where each word came from is found again for the tooltips that ask.
    m_toolTips->setColumns(
        ColumnGenerator(m_thesaurus, *this, m_stemmer.get(), exceptions())
            .generate(seeds, options, progress),
        options.filter, LabelTable::forLanguage(m_language.tag()),
        [this, options](int k, MessageNotifier& notifier) {
            // Starts from the options that made the column and narrows them to its currently
            // chosen meanings, so the trails explain the words it shows. The choice is read when a
            // tooltip asks, not when the lambda is made.
            ColumnGenerator::Options traced = options;
            traced.meanings = m_meaningChoices->choice(k);
            traced.trails = true;
            traced.routes = false;
            return std::move(ColumnGenerator(m_thesaurus, notifier, m_stemmer.get(), exceptions())
                                 .generate(WordList{m_meaningChoices->seed(k)}, traced)
                                 .front());
        });
}

GenerateState TfrmMain::currentGenerateState() const {
    GenerateState state;
    state.seedText = edWords->text();
    // Levels count from 1 and the box from 0, so its first item is level 1; applyGenerateState
    // takes the 1 off again.
    state.level = cbLevel->currentIndex() + 1;
    state.language = m_language.tag();
    state.kind = cbKind->currentIndex();
    state.words = cbWords->currentIndex();
    state.stayOnMeaning = chkStayOnMeaning->isChecked();
    // Ends at the first number without a column, so column k's meanings stand at k - 1.
    for (int k = 1; m_meaningChoices->holds(k); ++k)
        state.meanings.push_back(m_meaningChoices->chosen(k));
    return state;
}

void TfrmMain::applyGenerateState(const GenerateState& state) {
    edWords->setText(state.seedText);
    cbLevel->setCurrentIndex(state.level - 1);
    // The language first: it may grey kinds and words that its thesaurus lacks.
    const int language = cbLanguage->findData(state.language);
    // findData gives -1 for a language that is not in the box, and the current one then stays. A
    // change of index runs cbLanguageChange at once, so the kinds and words are fitted before they
    // are chosen below, and the language is also remembered.
    if (language >= 0)
        cbLanguage->setCurrentIndex(language);
    cbKind->setCurrentIndex(state.kind);
    cbWords->setCurrentIndex(state.words);
    chkStayOnMeaning->setChecked(state.stayOnMeaning);
}

void TfrmMain::stepThrough(int by) {
    const GenerateState* step = m_history.step(by);
    if (!step)
        return;
    // Copied, so that the loop below does not depend on an entry of the history after stepped()
    // has changed it.
    const GenerateState state = *step;
    applyGenerateState(state);
    if (!runGenerate())
        return;
    // The position moves only after the Generate went through, so a refused one leaves the history
    // where it was.
    m_history.stepped(by);
    // The meanings chosen then, each column made again from them.
    for (int k = 1; k <= int(state.meanings.size()) && m_meaningChoices->holds(k); ++k) {
        // An entry that tests false holds no choice to repeat, and the column stays as runGenerate
        // made it.
        if (!state.meanings[std::size_t(k - 1)])
            continue;
        m_meaningChoices->choose(k, state.meanings[std::size_t(k - 1)]);
        remakeColumn(k);
    }
}

void TfrmMain::goBack() {
    stepThrough(-1);
}

void TfrmMain::goForward() {
    stepThrough(1);
}

void TfrmMain::addSeed(const QString& word) {
    if (!ColumnMenu::isSeed(word))
        return;
    QString text = edWords->text();
    // Trailing space is dropped so that one space joins the words: "big  " and "small" become "big
    // small".
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (!text.isEmpty())
        text += u' ';
    text += word;
    // At ten seeds, the box that refuses more, and nothing else.
    const qsizetype count = seedWords(text).count();
    // Tested on the new text before it reaches edWords, so a refusal leaves the typed seeds
    // unchanged.
    if (count > ControlTable<TColorCheckListBox>::Size) {
        refuseTooManySeeds(count);
        return;
    }
    edWords->setText(text);
    btnGenerateClick();
}

void TfrmMain::lookUp(const QString& word) {
    if (!ColumnMenu::isSeed(word))
        return;
    edWords->setText(word);
    btnGenerateClick();
}

void TfrmMain::wordDoubleClicked(int k, int row) {
    const QString word = ColumnTable[k]->word(row);
    if (ColumnMenu::isSeed(word)) {
        addSeed(word);
        return;
    }
    // A term that cannot be a seed gets a note just below its row, so the double click does not
    // pass without an answer.
    const QRect rect = ColumnTable[k]->visualRect(ColumnTable[k]->model()->index(row, 0));
    QToolTip::showText(ColumnTable[k]->viewport()->mapToGlobal(rect.bottomLeft()),
                       ColumnMenu::notASeed(), ColumnTable[k]->viewport());
}

QMenu* TfrmMain::openColumnMenu(int k, int row, const QPoint& globalPos) {
    ColumnMenu::Target target;
    target.column = k;
    target.seed = m_columnSeeds[k - 1];
    // Row -1, or one past the end, leaves the target without a word; the menu still opens for the
    // column.
    if (row >= 0 && row < ColumnTable[k]->count())
        target.word = ColumnTable[k]->word(row);
    // step only looks up the neighbouring state, so asking here does not move the history; null
    // means there is none on that side.
    target.canGoBack = m_history.step(-1) != nullptr;
    target.canGoForward = m_history.step(1) != nullptr;
    QMenu* menu = m_columnMenu->make(target, this);
    addMeaningsSection(*menu, k);
    // popup returns at once, unlike exec, so the caller receives the menu while it is open.
    menu->popup(globalPos);
    return menu;
}

ColumnGenerator::Options TfrmMain::generateOptions() const {
    ColumnGenerator::Options options;
    // The opposites come from each seed's own entry whatever the level.
    options.level =
        WordChoices::isSeedsOwnOnly(cbWords->currentIndex()) ? 1 : cbLevel->currentIndex() + 1;
    options.filter = WordChoices::filter(cbKind->currentIndex(), cbWords->currentIndex());
    if (chkStayOnMeaning->isChecked())
        options.follow = ColumnGenerator::Options::Follow::Meaning;
    // The columns' words then stand under the meanings their routes start at.
    options.routes = m_grouped;
    return options;
}

void TfrmMain::setHeaderToolTip(int k, const SeedColumn& column) {
    HeaderTable[k]->setToolTip(WindowTexts::headerToolTip(column, meaningsPart(k)));
}

void TfrmMain::refuseTooManySeeds(qsizetype typed) {
    // For 12 typed words the text names 12 and asks to remove 12 - 10 = 2.
    const QString text = QStringLiteral("Generate takes at most ten words at a time, and %1 were "
                                        "typed. Remove %2 and press Generate again.")
                             .arg(typed)
                             .arg(typed - ControlTable<TColorCheckListBox>::Size);
    m_boxes->showMessageBox(this, {windowTitle(), text, QMessageBox::Information, QMessageBox::Ok});
}

std::vector<SeedTicks::Shown> TfrmMain::shownColumns() const {
    std::vector<SeedTicks::Shown> shown;
    // Pairs each visible column with the seed kept at k - 1, the one its words were made from, not
    // what edWords says now.
    for (int k = 1; k <= ControlTable<TColorCheckListBox>::Size; ++k) {
        if (ColumnTable[k]->isVisibleTo(ClientPanel))
            shown.emplace_back(m_columnSeeds[k - 1], ColumnTable[k]);
    }
    return shown;
}

void TfrmMain::FillColumn(const WordList& Words, int k) {
    ColumnTable[k]->clear();
    ColumnTable[k]->appendWords(Words);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_placement.fitOuterSize();
    // The panels are aligned first, because FormResize takes its width and height from
    // ClientPanel.
    alignPanels(size());
    guarded([this] { FormResize(); });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Releases the word application before the base class handles the close; guarded keeps a
    // failure from leaving the event handler.
    guarded([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_placement.windowShown();
}

void TfrmMain::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    m_placement.fitOuterSize();
}

void TfrmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // m_colours is made late in the constructor, while earlier calls there, such as setFont, can
    // already send change events.
    if (m_colours)
        m_colours->windowChanged(*event);
}

// The Generate button is the default button: Enter that no control takes
// (the edit box, the level list, a column) runs it.
void TfrmMain::keyPressEvent(QKeyEvent* event) {
    // Qt has two keys here: Key_Return is the main one and Key_Enter the keypad's. With the button
    // disabled, the event goes on to QWidget like other keys.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        btnGenerate->isEnabled()) {
        event->accept();
        btnGenerate->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
