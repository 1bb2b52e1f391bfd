// SPDX-License-Identifier: MIT
#include "app/window/MainForm.h"

#include "app/window/BrandingBlock.h"
#include "app/window/ColumnMeaningChoices.h"
#include "app/window/FooterLine.h"
#include "app/window/GlyphButton.h"
#include "app/window/HandlerGuard.h"
#include "app/window/HyperlinkLabel.h"
#include "app/window/LanguageList.h"
#include "app/window/Pictures.h"
#include "app/window/RememberedSwitch.h"
#include "app/window/WindowColours.h"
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
#include <QProgressBar>
#include <QSettings>
#include <QShortcut>
#include <QTextDocument>

namespace {

const RememberedSwitch stayOnMeaning(QStringLiteral("stayOnMeaning"));

// The closest the fonts shipped everywhere come to an 8 point sans serif
// bitmap font at 96 dpi: a character height of 11 pixels.
QFont windowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace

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
    guarded([this] { setWindowIcon(Pictures::productIcon()); });
    m_placement.applyDesignedBounds();

    setUpControls(this);
    chkStayOnMeaning->setChecked(stayOnMeaning.isOn(m_settings));
    restoreGrouping();
    fillLanguages(start);
    useLanguage();
    guarded([this] { loadPictures(devicePixelRatioF()); });
    connectHandlers();
    m_colours = std::make_unique<WindowColours>(this, ClientPanel, QList<QWidget*>{Panel, Panel1});
    m_colours->apply();
    alignPanels(size());
    btnGenerate->setFocus();
    guarded([this] { FormCreate(); });
}

TfrmMain::~TfrmMain() = default;

template <typename Handler> void TfrmMain::guarded(Handler&& handler) {
    runGuarded(*m_boxes, std::forward<Handler>(handler), this);
}

void TfrmMain::connectGuarded(GlyphButton* button, void (TfrmMain::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { guarded([&] { (this->*handler)(); }); });
}

void TfrmMain::fillLanguages(const MainFormStart& start) {
    m_languages = std::make_unique<LanguageList>();
    for (const InstalledLanguage& entry : m_languages->entries())
        cbLanguage->addItem(entry.name, entry.language.tag());
    const QString remembered = m_settings ? LanguageList::remembered(*m_settings) : QString();
    const int index = m_languages->startIndex(start.language, remembered);
    cbLanguage->setCurrentIndex(index);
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
    const int index = cbLanguage->currentIndex();
    WordChoices::fitTo(cbKind, cbWords, *LabelTable::forLanguage(m_language.tag()),
                       index >= 0 ? cbLanguage->itemText(index) : m_language.languageName());
}

WordNetExceptions* TfrmMain::exceptions() const {
    return WordNetExceptions::servesLanguage(m_language.tag()) ? m_exceptions.get() : nullptr;
}

void TfrmMain::cbLanguageChange(int index) {
    if (index < 0)
        return;
    m_language = m_languages->at(index).language;
    if (m_settings)
        LanguageList::remember(*m_settings, m_language.tag());
    useLanguage();
    // The next lookup opens the new language's thesaurus.
    if (TWordApplication* wordApp = m_thesaurus.WordApp())
        wordApp->Disconnect();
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
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, btnSave,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(m_footer->lbLink(), &THyperlinkLabel::clicked, this,
            [this] { guarded([this] { m_footer->lbLink()->openLink(); }); });
}

void TfrmMain::FormCreate() {
    for (int k = 1; k <= 10; ++k) {
        ColumnTable[k] = ClientPanel->findChild<TColorCheckListBox*>(
            QStringLiteral("clbWords%1").arg(k), Qt::FindDirectChildrenOnly);
        HeaderTable[k] = ClientPanel->findChild<QLabel*>(QStringLiteral("Label%1").arg(k),
                                                         Qt::FindDirectChildrenOnly);
        ColumnTable[k]->setToolTipProvider(
            [this, k](int word) { return m_toolTips->text(k, word); });
        connectColumnMenu(k);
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

    int n = 0;
    while (n < ControlTable<TColorCheckListBox>::Size &&
           ColumnTable[n + 1]->isVisibleTo(ClientPanel))
        ++n;
    if (n == 0)
        return;

    const int w = clientWidth / n;
    const int t = Panel->y() + Panel->height() + 1;
    const int h = HeaderTable[1]->height();
    const int H = ClientPanel->height() - t - 1 - h;
    for (int k = 1; k <= n; ++k) {
        const int x = w * (k - 1) + 1;
        HeaderTable[k]->setGeometry(x, t, w, HeaderTable[k]->height());
        ColumnTable[k]->setGeometry(x, t + h, w, H);
    }
}

void TfrmMain::btnGenerateClick() {
    const WordList seeds = seedWords(edWords->text());
    if (seeds.count() > ControlTable<TColorCheckListBox>::Size) {
        refuseTooManySeeds(seeds.count());
        return;
    }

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
    ColumnGenerator::Progress progress;
    progress.seedStarted = [this](int i, const QString& seed) {
        HeaderTable[i]->setText(seed);
        ColumnTable[i]->clear();
    };
    progress.columnDone = [this](int i, const SeedColumn& column) {
        setHeaderToolTip(i, column);
        FillColumn(column.words, i);
        pb->setValue(i);
        pb->repaint();
    };
    const ColumnGenerator::Options options = generateOptions();
    m_toolTips->forget();
    m_columnOptions = options;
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
            ColumnGenerator::Options traced = options;
            traced.meanings = m_meaningChoices->choice(k);
            traced.trails = true;
            traced.routes = false;
            return std::move(ColumnGenerator(m_thesaurus, notifier, m_stemmer.get(), exceptions())
                                 .generate(WordList{m_meaningChoices->seed(k)}, traced)
                                 .front());
        });
    for (int i = 1; m_grouped && i <= seedCount; ++i)
        groupColumn(i);
    pb->hide();
    for (int i = 1; i <= seedCount; ++i) {
        ColumnTable[i]->show();
        HeaderTable[i]->show();
    }
    FormResize();
    // Compiling would take more memory than the window may: a process of its own does it.
    if (m_compiled)
        m_compiled->compileLater();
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
    QStringList parts;
    if (column.isFromOtherEntry)
        parts.append(QStringLiteral("Synonyms of %1").arg(*column.headword));
    if (const QString meanings = meaningsPart(k); !meanings.isEmpty())
        parts.append(meanings);
    HeaderTable[k]->setToolTip(
        parts.isEmpty() ? QString() : Qt::convertFromPlainText(parts.join(QStringLiteral(" · "))));
}

void TfrmMain::refuseTooManySeeds(qsizetype typed) {
    const QString text = QStringLiteral("Generate takes at most ten words at a time, and %1 were "
                                        "typed. Remove %2 and press Generate again.")
                             .arg(typed)
                             .arg(typed - ControlTable<TColorCheckListBox>::Size);
    m_boxes->showMessageBox(this, {windowTitle(), text, QMessageBox::Information, QMessageBox::Ok});
}

void TfrmMain::FillColumn(const WordList& Words, int k) {
    ColumnTable[k]->clear();
    ColumnTable[k]->appendWords(Words);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_placement.fitOuterSize();
    alignPanels(size());
    guarded([this] { FormResize(); });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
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
    if (m_colours)
        m_colours->windowChanged(*event);
}

// The Generate button is the default button: Enter that no control takes
// (the edit box, the level list, a column) runs it.
void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        btnGenerate->isEnabled()) {
        event->accept();
        btnGenerate->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
