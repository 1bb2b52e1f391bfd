// SPDX-License-Identifier: MIT
#include "tests/FakeThesaurusServer.h"
#include "tests/TestFiles.h"
#include "tests/app/window/ColumnWords.h"
#include "tests/app/window/ScriptedModalBoxes.h"
#include "tests/app/window/WindowDriving.h"

#include "app/window/MainForm.h"

#include "controls/ColorCheckListBox.h"

#include "app/window/ButtonNote.h"
#include "app/window/SaveFileTypes.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <csignal>
#include <sys/resource.h>

// Drives the main window as a user would, from entering seed words to copying or saving the ticked
// ones, against a fake thesaurus and scripted answers to its boxes. init builds a fresh server,
// window and folder for each test and data row, and cleanup checks that no scripted answer was
// left over. A test queues its answers before the click that opens a box, because the box is
// answered inside that click. Columns and headers are numbered from 1 to 10, while the rows of a
// column count from 0.
class TestGenerate : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void generate_fillsOneColumnPerSeedWord_data();
    void generate_fillsOneColumnPerSeedWord();
    void generate_levelWidensTheColumns();
    void generate_moreThanTenWords_isRefusedBeforeAnythingChanges();
    void generate_failureStopsTheCommandAtThatWord();
    void generate_smallerAfterLarger_keepsHiddenTicksForExportAndClean();
    void generate_again_ticksTheWordsTickedBefore();
    void ticks_keptAcrossGenerates_data();
    void ticks_keptAcrossGenerates();
    void ticks_untickedAreForgottenUnshownAreKept();
    void ticks_cleanForgetsThemAll();
    void ticks_failedGenerateKeepsThoseItDidNotReach();
    void generate_pastedListGivesOneSeedPerLine_data();
    void generate_pastedListGivesOneSeedPerLine();
    void generate_headerShowsMarkupLiterally();

    void save_writesTickedRowsAsUtf8();
    void save_cancelled_writesNothing();
    void save_dialogOpensInTheFolderOfTheLastSave();
    void save_failedWrite_keepsThePreviousFileWhole();
    void copy_putsTabSeparatedRowsOnTheClipboard();
    void copyAndSave_sayWhatTheyDidUnderTheirButton_data();
    void copyAndSave_sayWhatTheyDidUnderTheirButton();
    void copyAndSave_nothingTicked_touchNeitherClipboardNorFile();
    void save_eachTypeReadBack_data();
    void save_eachTypeReadBack();
    void save_dialogStartsOnTheTypeOfTheLastSave();

    void doubleClick_onAWordAddsItAsASeedTicksKept();
    void doubleClick_onTheCheckBoxTicksTwice();
    void doubleClick_onATermOfSeveralWordsSaysASeedIsOneWord();
    void doubleClick_atTenSeedsShowsTheBoxAndChangesNothing();
    void columnMenu_itemsOnTheWordOfItsRow_data();
    void columnMenu_itemsOnTheWordOfItsRow();
    void columnMenu_lookUpAndCopy();
    void backAndForward_stepThroughTheGeneratesTicksKept();
    void header_toolTipCountsTheColumnsWords();
    void clean_asksFirstAndOnlyYesUnticks_data();
    void clean_asksFirstAndOnlyYesUnticks();

private:
    void generate(const QString& text, int level = 1);
    void tick(int column, const QStringList& wordsToTick);
    QStringList ticked(int column) const;
    QString seedText() const;
    // Double-clicks row `row` of column k, on its word or on its check box.
    void doubleClick(int k, int row, bool onCheckBox = false);
    // Opens column k's menu on row `row`, by the mouse (-1: on its header) or the menu key.
    QMenu* openMenu(int k, int row, bool byKey = false);
    QAction* item(QMenu* menu, const QString& text);

    // Declared before m_window and so destroyed after it, because the window is given a bare
    // pointer to the server.
    std::unique_ptr<FakeThesaurusServer> m_server;
    // Owned by the window, so it dangles once m_window is reset.
    ScriptedModalBoxes* m_boxes = nullptr;
    std::unique_ptr<TfrmMain> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestGenerate::init() {
    // One meaning per word.
    m_server = std::make_unique<FakeThesaurusServer>();
    // The outer list holds a word's meanings and the inner one the words of a meaning. "Fine" and
    // "Bistro" differ from other entries just by their capital, which the tests of duplicates
    // need; odd has the quotes, comma and line break that a CSV file must quote.
    m_server->meanings = {
        {QStringLiteral("good"), {{QStringLiteral("fine"), QStringLiteral("nice")}}},
        {QStringLiteral("fine"), {{QStringLiteral("good"), QStringLiteral("thin")}}},
        {QStringLiteral("nice"), {{QStringLiteral("Fine"), QStringLiteral("kind")}}},
        {QStringLiteral("big"), {{QStringLiteral("large"), QStringLiteral("grand")}}},
        {QStringLiteral("café"), {{QStringLiteral("bistro"), QStringLiteral("crème, fraîche")}}},
        {QStringLiteral("odd"),
         {{QStringLiteral("say \"when\""), QStringLiteral("a,b"), QStringLiteral("two\r\nlines"),
           QStringLiteral("Bistro")}}},
    };

    // The window takes the boxes over, so the pointer for the tests is taken before the move.
    auto boxes = std::make_unique<ScriptedModalBoxes>();
    m_boxes = boxes.get();
    MainFormStart start;
    start.thesaurus = m_server.get();
    m_window = std::make_unique<TfrmMain>(std::move(boxes), nullptr, start);
    m_window->show();
    // Positions and visibility are checked later, so the window must really be on screen first. A
    // failure here skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestGenerate::cleanup() {
    // Must come before the reset, which destroys the boxes. An answer left over means that a box
    // the test expected did not open.
    QCOMPARE(m_boxes->unusedAnswers(), 0);
    m_window.reset();
    m_server.reset();
}

// Levels count from 1 here, while the cbLevel box counts from 0: level 2 shows there as index 1.
void TestGenerate::generate(const QString& text, int level) {
    generateIn(*m_window, text, level);
}

// Finds the row by the word's exact spelling and ticks it directly, without a click. QVERIFY2
// leaves just this helper, so after a missing word the test is marked as failed but the caller
// runs on.
void TestGenerate::tick(int column, const QStringList& wordsToTick) {
    TColorCheckListBox* list = m_window->ColumnTable[column];
    for (const QString& word : wordsToTick) {
        const int row = int(columnWords(list).indexOf(word));
        QVERIFY2(row >= 0, qPrintable(word));
        list->setChecked(row, true);
    }
}

QStringList TestGenerate::ticked(int column) const {
    const TColorCheckListBox* list = m_window->ColumnTable[column];
    QStringList words;
    for (int row = 0; row < list->count(); ++row) {
        if (list->isChecked(row))
            words.append(list->word(row));
    }
    return words;
}

void TestGenerate::generate_fillsOneColumnPerSeedWord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QStringList>>("columns");

    const QStringList good{QStringLiteral("fine"), QStringLiteral("nice")};
    const QStringList big{QStringLiteral("large"), QStringLiteral("grand")};
    QTest::newRow("empty text") << QString() << QStringList{} << QList<QStringList>{};
    QTest::newRow("only blanks") << QStringLiteral(" \t  ") << QStringList{}
                                 << QList<QStringList>{};
    QTest::newRow("one word") << QStringLiteral("good") << QStringList{QStringLiteral("good")}
                              << QList<QStringList>{good};
    // A word the thesaurus does not know still gets its header and a column, which stays empty.
    QTest::newRow("three words, blanks around and between")
        << QStringLiteral("  good   big unknown\t")
        << QStringList{QStringLiteral("good"), QStringLiteral("big"), QStringLiteral("unknown")}
        << QList<QStringList>{good, big, {}};
    QTest::newRow("the same word twice")
        << QStringLiteral("big big") << QStringList{QStringLiteral("big"), QStringLiteral("big")}
        << QList<QStringList>{big, big};
    // Ten is the most the window takes. Even places hold café and odd ones big, so a column filled
    // from its neighbour's seed would show.
    QStringList ten;
    QList<QStringList> tenColumns;
    for (int i = 0; i < 10; ++i) {
        ten.append(i % 2 ? QStringLiteral("big") : QStringLiteral("café"));
        tenColumns.append(
            i % 2 ? big : QStringList{QStringLiteral("bistro"), QStringLiteral("crème, fraîche")});
    }
    QTest::newRow("ten words") << ten.join(u' ') << ten << tenColumns;
}

void TestGenerate::generate_fillsOneColumnPerSeedWord() {
    QFETCH(QString, text);
    QFETCH(QStringList, headers);
    QFETCH(QList<QStringList>, columns);

    generate(text);

    QVERIFY(m_boxes->boxes().isEmpty());
    QVERIFY(!m_window->findChild<QProgressBar*>(QStringLiteral("pb"))->isVisible());
    const int n = int(headers.size());
    // Without seeds there is nothing to divide by, hence the zero. The division drops the
    // remainder: a panel 1000 wide with three columns gives 333, so they start at 1, 334 and 667.
    const int width =
        n ? m_window->findChild<QWidget*>(QStringLiteral("ClientPanel"))->width() / n : 0;
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(m_window->ColumnTable[k]->isVisible(), k <= n);
        QCOMPARE(m_window->HeaderTable[k]->isVisible(), k <= n);
        if (k > n)
            continue;
        QCOMPARE(m_window->HeaderTable[k]->text(), headers.at(k - 1));
        QCOMPARE(columnWords(m_window->ColumnTable[k]), columns.at(k - 1));
        QCOMPARE(m_window->ColumnTable[k]->x(), width * (k - 1) + 1);
        QCOMPARE(m_window->ColumnTable[k]->width(), width);
    }
}

// Pass one finds fine and nice. In pass two fine adds good and thin, and nice adds kind, while its
// Fine is dropped as a repeat of fine, whatever the case.
void TestGenerate::generate_levelWidensTheColumns() {
    generate(QStringLiteral("good"), 2);
    // Pass two looks up fine and nice; "Fine" and "good" are held already
    // but for the seed word itself, which comes back through "fine".
    QCOMPARE(columnWords(m_window->ColumnTable[1]),
             (QStringList{QStringLiteral("fine"), QStringLiteral("nice"), QStringLiteral("good"),
                          QStringLiteral("thin"), QStringLiteral("kind")}));
}

// The word count must be checked before the first column is touched. The refused text stays in the
// edit for the user to shorten, while the old column, header and tick remain as they were.
void TestGenerate::generate_moreThanTenWords_isRefusedBeforeAnythingChanges() {
    generate(QStringLiteral("good"));
    tick(1, {QStringLiteral("nice")});

    const QString eleven = QStringLiteral("a b c d e f g h i j k");
    m_boxes->answer(QMessageBox::Ok);
    generate(eleven);

    QCOMPARE(m_boxes->boxes().size(), 1);
    const ScriptedModalBoxes::Box box = m_boxes->boxes().constFirst();
    QCOMPARE(box.caption, QStringLiteral("Verbaloom"));
    QVERIFY2(box.text.contains(QStringLiteral("at most ten words")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("11")), qPrintable(box.text));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m_window->findChild<QLineEdit*>(QStringLiteral("edWords"))->text(), eleven);
    QVERIFY(m_window->ColumnTable[1]->isVisible());
    QCOMPARE(m_window->HeaderTable[1]->text(), QStringLiteral("good"));
    QVERIFY(m_window->ColumnTable[1]->isChecked(1));
    QVERIFY(!m_window->findChild<QProgressBar*>(QStringLiteral("pb"))->isVisible());
}

// The seeds are looked up from left to right. big succeeds, broken fails, and good is not reached:
// the bar stays visible at 1 of 3 and the columns are hidden.
void TestGenerate::generate_failureStopsTheCommandAtThatWord() {
    m_server->failures.insert(QStringLiteral("broken"), QStringLiteral("The thesaurus went away"));
    m_boxes->answer(QMessageBox::Ok);
    generate(QStringLiteral("big broken good"));

    QCOMPARE(m_boxes->boxes().size(), 1);
    const ScriptedModalBoxes::Box report = m_boxes->boxes().constFirst();
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.text, QStringLiteral("The thesaurus went away."));
    auto* pb = m_window->findChild<QProgressBar*>(QStringLiteral("pb"));
    QVERIFY(pb->isVisible());
    QCOMPARE(pb->value(), 1);
    QCOMPARE(pb->maximum(), 3);
    // Column 1 is hidden too, although its own lookup succeeded.
    for (int k = 1; k <= 10; ++k) {
        QVERIFY(!m_window->ColumnTable[k]->isVisible());
        QVERIFY(!m_window->HeaderTable[k]->isVisible());
    }
    // The column filled before the failure keeps its new rows.
    QCOMPARE(columnWords(m_window->ColumnTable[1]),
             (QStringList{QStringLiteral("large"), QStringLiteral("grand")}));

    // The next Generate starts over.
    m_server->failures.clear();
    generate(QStringLiteral("good"));
    QVERIFY(!pb->isVisible());
    QVERIFY(m_window->ColumnTable[1]->isVisible());
    QVERIFY(!m_window->ColumnTable[2]->isVisible());
}

// Hiding a column does not clear it. big now fills column 1 with nothing ticked, and hidden column
// 3 still holds café's rows with bistro ticked, so the export has bistro alone. Clean reaches
// hidden columns as well.
void TestGenerate::generate_smallerAfterLarger_keepsHiddenTicksForExportAndClean() {
    generate(QStringLiteral("good big café"));
    tick(1, {QStringLiteral("nice")});
    tick(3, {QStringLiteral("bistro")});

    generate(QStringLiteral("big"));
    QVERIFY(!m_window->ColumnTable[3]->isVisible());
    // The export puts a tab after each ticked word and a CR LF after each row, then closes with an
    // empty row. A column with no tick adds not even its tab.
    QCOMPARE(m_window->SelectedWordsText(), QStringLiteral("bistro\t\r\n\r\n"));

    m_boxes->answer(QMessageBox::Yes);
    m_window->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    QCOMPARE(m_window->SelectedWordsText(), QStringLiteral("\r\n"));
}

void TestGenerate::generate_again_ticksTheWordsTickedBefore() {
    generate(QStringLiteral("good"));
    tick(1, {QStringLiteral("fine"), QStringLiteral("nice")});
    m_window->ColumnTable[1]->setItemIndex(1);

    generate(QStringLiteral("good"));
    QCOMPARE(m_window->ColumnTable[1]->count(), 2);
    QVERIFY(m_window->ColumnTable[1]->isChecked(0));
    QVERIFY(m_window->ColumnTable[1]->isChecked(1));
    // The ticks come back, the selected row does not: the refilled column has none.
    QCOMPARE(m_window->ColumnTable[1]->itemIndex(), -1);
}

void TestGenerate::ticks_keptAcrossGenerates_data() {
    // Seed texts, each with "@LEVEL"; the ticks are made after the first.
    QTest::addColumn<QStringList>("generates");
    // One list per column, from column 1: which words to tick after the first Generate, and which
    // must be ticked after the last.
    QTest::addColumn<QList<QStringList>>("ticks");
    QTest::addColumn<QList<QStringList>>("tickedAfter");

    const QString fine = QStringLiteral("fine");
    const QString nice = QStringLiteral("nice");
    const QString grand = QStringLiteral("grand");
    QTest::newRow("another level")
        << QStringList{QStringLiteral("good@1"), QStringLiteral("good@2")}
        << QList<QStringList>{{nice}} << QList<QStringList>{{nice}};
    // A tick belongs to its seed and not to the column's place: good moves from column 1 to 3 and
    // takes nice along.
    QTest::newRow("a seed that moves to another column")
        << QStringList{QStringLiteral("good big@1"), QStringLiteral("café big good@1")}
        << QList<QStringList>{{nice}, {grand}} << QList<QStringList>{{}, {grand}, {nice}};
    // big alone replaces good's rows in the widget, so fine has to be remembered outside the
    // column.
    QTest::newRow("a seed that comes back after a Generate without it")
        << QStringList{QStringLiteral("good@1"), QStringLiteral("big@1"),
                       QStringLiteral("big good@1")}
        << QList<QStringList>{{fine}} << QList<QStringList>{{}, {fine}};
    // The tick was made in a single column, but both columns of good are filled from the same
    // memory.
    QTest::newRow("the same seed twice: each of its columns")
        << QStringList{QStringLiteral("good@1"), QStringLiteral("good good@2")}
        << QList<QStringList>{{fine}} << QList<QStringList>{{fine}, {fine}};
    // kind appears for good too at level 2, through nice, but it was ticked under the seed nice.
    QTest::newRow("a word of the seed ticked under another seed is not")
        << QStringList{QStringLiteral("nice@1"), QStringLiteral("good@2")}
        << QList<QStringList>{{QStringLiteral("kind")}} << QList<QStringList>{{}};
}

void TestGenerate::ticks_keptAcrossGenerates() {
    QFETCH(QStringList, generates);
    QFETCH(QList<QStringList>, ticks);
    QFETCH(QList<QStringList>, tickedAfter);

    for (qsizetype i = 0; i < generates.size(); ++i) {
        const QStringList parts = generates.at(i).split(u'@');
        generate(parts.at(0), parts.at(1).toInt());
        if (i == 0) {
            for (qsizetype k = 0; k < ticks.size(); ++k)
                tick(int(k + 1), ticks.at(k));
        }
    }
    QList<QStringList> shown;
    // Shown columns lie side by side from 1, so the first hidden one ends the list.
    for (int k = 1; k <= 10 && m_window->ColumnTable[k]->isVisible(); ++k)
        shown.append(ticked(k));
    QCOMPARE(shown, tickedAfter);
}

void TestGenerate::ticks_untickedAreForgottenUnshownAreKept() {
    generate(QStringLiteral("good"), 2);
    tick(1, {QStringLiteral("fine"), QStringLiteral("nice"), QStringLiteral("kind")});
    // Level 1 shows no "kind": its tick stays for the next column that does.
    generate(QStringLiteral("good"), 1);
    QCOMPARE(ticked(1), (QStringList{QStringLiteral("fine"), QStringLiteral("nice")}));
    // Row 1 is nice. Unticking a shown word forgets it, so it must not come back at level 2, while
    // kind, which was merely not shown, must.
    m_window->ColumnTable[1]->setChecked(1, false);

    generate(QStringLiteral("good"), 2);
    QCOMPARE(ticked(1), (QStringList{QStringLiteral("fine"), QStringLiteral("kind")}));
}

// The tick on thin is out of sight when Clean runs, since level 1 does not list it. Clean has to
// drop such remembered ticks too, or the last Generate at level 2 would show thin ticked again.
void TestGenerate::ticks_cleanForgetsThemAll() {
    generate(QStringLiteral("good"), 2);
    tick(1, {QStringLiteral("thin")});
    generate(QStringLiteral("good big"), 1);
    tick(2, {QStringLiteral("large")});

    m_boxes->answer(QMessageBox::Yes);
    m_window->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    generate(QStringLiteral("good big"), 2);
    QCOMPARE(ticked(1), QStringList());
    QCOMPARE(ticked(2), QStringList());
}

// The failed command refills column 1 with big, whose tick on large is brought over from column 2,
// then stops at broken. The tick on fine is out of sight now, as good was not reached, but it must
// be remembered for the next Generate.
void TestGenerate::ticks_failedGenerateKeepsThoseItDidNotReach() {
    generate(QStringLiteral("good big café"));
    tick(1, {QStringLiteral("fine")});
    tick(2, {QStringLiteral("large")});
    tick(3, {QStringLiteral("bistro")});

    m_server->failures.insert(QStringLiteral("broken"), QStringLiteral("The thesaurus went away"));
    m_boxes->answer(QMessageBox::Ok);
    generate(QStringLiteral("big broken good"));
    // Column 3, not reached, keeps its rows; column 1 has big's words again.
    QCOMPARE(ticked(1), QStringList{QStringLiteral("large")});
    QCOMPARE(ticked(3), QStringList{QStringLiteral("bistro")});
    // Column 2 belongs to broken and adds nothing, so large appears once, from column 1.
    QCOMPARE(m_window->SelectedWordsText(), QStringLiteral("large\tbistro\t\r\n\r\n"));

    m_server->failures.clear();
    generate(QStringLiteral("café good big"));
    QCOMPARE(ticked(1), QStringList{QStringLiteral("bistro")});
    QCOMPARE(ticked(2), QStringList{QStringLiteral("fine")});
    QCOMPARE(ticked(3), QStringList{QStringLiteral("large")});
}

void TestGenerate::generate_pastedListGivesOneSeedPerLine_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("headers");

    const QStringList three{QStringLiteral("good"), QStringLiteral("big"), QStringLiteral("café")};
    QTest::newRow("lines") << QStringLiteral("good\nbig\ncafé") << QStringLiteral("good big café")
                           << three;
    QTest::newRow("CR LF lines") << QStringLiteral("good\r\nbig\r\ncafé\r\n")
                                 << QStringLiteral("good big café ") << three;
    // Two columns of the program's own Copy, ended by its empty row.
    QTest::newRow("copied rows") << QStringLiteral("good\tbig\t\r\ncafé\t\r\n\r\n")
                                 << QStringLiteral("good big  café   ") << three;
}

void TestGenerate::generate_pastedListGivesOneSeedPerLine() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QStringList, headers);

    auto* edit = m_window->findChild<QLineEdit*>(QStringLiteral("edWords"));
    edit->clear();
    // Goes through the clipboard, because the line breaks are turned into blanks on pasting.
    QGuiApplication::clipboard()->setText(pasted);
    edit->paste();
    // A tab and a CR LF pair each become one blank. In the copied rows big is followed by a tab
    // and a line end, so two blanks, and café by a tab and two line ends, so three.
    QCOMPARE(edit->text(), shown);
    m_window->findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();

    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(m_window->HeaderTable[k]->isVisible(), k <= headers.size());
        if (k <= headers.size()) {
            QCOMPARE(m_window->HeaderTable[k]->text(), headers.at(k - 1));
            QVERIFY(m_window->ColumnTable[k]->count() > 0);
        }
    }
}

void TestGenerate::generate_headerShowsMarkupLiterally() {
    const QString seed = QStringLiteral("<h1>BIG</h1>");
    generate(seed);
    QLabel* header = m_window->HeaderTable[1];
    QCOMPARE(header->text(), seed);
    // Ink across the width of all twelve characters, not just of "BIG".
    const QImage image = header->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = image.pixel(0, 0);
    // Starts as an empty range, so a blank picture gives a negative width and fails the check
    // below.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const QFontMetrics metrics(header->font());
    // Read as markup, the label would draw just BIG, in the larger letters of a heading. Three
    // times the plain width of BIG leaves room for that, while the twelve literal characters need
    // more.
    QVERIFY2(right - left + 1 > metrics.horizontalAdvance(QStringLiteral("BIG")) * 3,
             qPrintable(QStringLiteral("ink %1 to %2").arg(left).arg(right)));
}

// The rows are packed: fine and "crème, fraîche" share the first line though they stand in rows 0
// and 1, and big, with no tick, leaves no gap. nice was ticked before fine but follows it. The
// expected bytes are written in two pieces, because the c of "che" would otherwise be read as
// another hex digit of the escape before it.
void TestGenerate::save_writesTickedRowsAsUtf8() {
    generate(QStringLiteral("good big café"));
    tick(1, {QStringLiteral("nice"), QStringLiteral("fine")});
    tick(3, {QStringLiteral("crème, fraîche")});
    const QString path = m_dir->filePath(QStringLiteral("words.txt"));

    m_boxes->answerSaveDialog(path);
    m_window->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();

    QCOMPARE(m_boxes->boxes().size(), 1);
    QVERIFY(m_boxes->boxes().constFirst().isSaveDialog);
    // Row order within a column, column order within a row; no quoting.
    QCOMPARE(readFile(path), QByteArray("fine,cr\xc3\xa8me, fra\xc3\xae"
                                        "che,\r\nnice,\r\n\r\n"));
}

void TestGenerate::save_cancelled_writesNothing() {
    generate(QStringLiteral("good"));
    // Needs a tick, since Save opens no dialog with nothing to save.
    tick(1, {QStringLiteral("fine")});
    m_boxes->answerSaveDialog(QString());
    m_window->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    QCOMPARE(m_boxes->boxes().size(), 1);
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestGenerate::save_dialogOpensInTheFolderOfTheLastSave() {
    generate(QStringLiteral("good"));
    tick(1, {QStringLiteral("fine")});
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("first")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("second")));
    auto* save = m_window->findChild<QPushButton*>(QStringLiteral("btnSave"));

    // Four dialogs: a save, a cancel, a save, a cancel. The directory each one opens in shows what
    // the ones before it left behind.
    m_boxes->answerSaveDialog(m_dir->filePath(QStringLiteral("first/a.txt")));
    save->click();
    m_boxes->answerSaveDialog(QString());
    save->click();
    m_boxes->answerSaveDialog(m_dir->filePath(QStringLiteral("second/b.txt")));
    save->click();
    m_boxes->answerSaveDialog(QString());
    save->click();

    QStringList folders;
    for (const ScriptedModalBoxes::Box& box : m_boxes->boxes())
        folders.append(box.directory);
    // The first opens where the toolkit likes; a cancelled one changes nothing.
    const QString first = m_dir->filePath(QStringLiteral("first"));
    QCOMPARE(folders,
             (QStringList{QString(), first, first, m_dir->filePath(QStringLiteral("second"))}));
}

void TestGenerate::save_failedWrite_keepsThePreviousFileWhole() {
    const QString path = m_dir->filePath(QStringLiteral("words.txt"));
    const QByteArray previous("kept,\r\n\r\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(previous);
    }
    generate(QStringLiteral("good big café"));
    tick(1, {QStringLiteral("fine"), QStringLiteral("nice")});
    tick(2, {QStringLiteral("large"), QStringLiteral("grand")});

    // A file size limit makes the write fail as a full disk would, even for root.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored because its default action ends the process; ignored, the write past the
    // limit returns an error instead.
    rlimit oldLimit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    // Only the soft limit is lowered, so that it can be raised again afterwards. Eight bytes are
    // less than the 28 of the export, so the write must fail.
    small.rlim_cur = 8;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    m_boxes->answerSaveDialog(path);
    m_boxes->answer(QMessageBox::Ok);
    m_window->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    // Restored before the first check on the result: a failing QCOMPARE returns at once and would
    // leave the limit on the tests that follow.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(m_boxes->boxes().size(), 2);
    const ScriptedModalBoxes::Box report = m_boxes->boxes().at(1);
    QCOMPARE(report.icon, QMessageBox::Critical);
    QVERIFY2(report.text.contains(path), qPrintable(report.text));
    QCOMPARE(readFile(path), previous);
    // No half-written or temporary file may stay beside the old one.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("words.txt")});
}

void TestGenerate::copy_putsTabSeparatedRowsOnTheClipboard() {
    generate(QStringLiteral("good big"));
    // Ticked from right to left to show that the order of the columns decides. Both words stand in
    // row 1 of their column and move up to the first line.
    tick(2, {QStringLiteral("grand")});
    tick(1, {QStringLiteral("nice")});
    m_window->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
    QVERIFY(m_boxes->boxes().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nice\tgrand\t\r\n\r\n"));
}

void TestGenerate::clean_asksFirstAndOnlyYesUnticks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleaned");

    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    // A box closed without an answer returns NoButton, which must count as No.
    QTest::newRow("box closed") << int(QMessageBox::NoButton) << false;
}

void TestGenerate::clean_asksFirstAndOnlyYesUnticks() {
    QFETCH(int, answer);
    QFETCH(bool, cleaned);

    generate(QStringLiteral("good big"));
    tick(1, {QStringLiteral("fine")});
    tick(2, {QStringLiteral("large"), QStringLiteral("grand")});
    // Clean drops the selected row along with the ticks, so a selection is made to tell the two
    // outcomes apart.
    m_window->ColumnTable[2]->setItemIndex(1);
    const QString before = m_window->SelectedWordsText();

    m_boxes->answer(QMessageBox::StandardButton(answer));
    m_window->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();

    QCOMPARE(m_boxes->boxes().size(), 1);
    const ScriptedModalBoxes::Box box = m_boxes->boxes().constFirst();
    QCOMPARE(box.caption, QStringLiteral("Verbaloom"));
    QCOMPARE(box.text, QStringLiteral("Do you like do clean all seelcted checkboxes?"));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    // Enter answers No: every tick would go, with no undo.
    QCOMPARE(box.defaultButton, QMessageBox::No);
    QCOMPARE(m_window->SelectedWordsText(), cleaned ? QStringLiteral("\r\n") : before);
    QCOMPARE(m_window->ColumnTable[2]->itemIndex(), cleaned ? -1 : 1);
}

namespace {

// RFC 4180 read back: records of fields, quoted fields holding anything.
QList<QStringList> readCsv(const QString& text) {
    // Past the end it gives a null character, so the reader can look ahead from the last character
    // of the text.
    const auto next = [&text](qsizetype i) { return i < text.size() ? text.at(i) : QChar(); };
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside quotes stands for one quote: the field "say ""when""" gives
            // say "when". The second of the pair is skipped here, or it would end the quoting.
            if (c == u'"' && next(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            // exchange takes the finished field and leaves an empty one for the next, so two
            // commas in a row give an empty field.
            fields.append(std::exchange(field, QString()));
        } else if (c == u'\r' && next(i + 1) == u'\n') {
            // The line end closes the last field and then the record. Outside quotes, a CR or LF
            // alone falls through to the last branch and becomes part of the field.
            fields.append(std::exchange(field, QString()));
            records.append(std::exchange(fields, QStringList()));
            ++i;
        } else {
            field += c;
        }
    }
    // After a closing CR LF both are empty, so no extra record is added.
    if (!field.isEmpty() || !fields.isEmpty())
        records.append(fields << field); // a last record without its CR LF
    return records;
}

} // namespace

void TestGenerate::copyAndSave_sayWhatTheyDidUnderTheirButton_data() {
    QTest::addColumn<QString>("command");          // "copy", "copy list" or "save"
    QTest::addColumn<QList<QStringList>>("ticks"); // of good, big and huge
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("button");

    const QString fine = QStringLiteral("fine");
    const QString nice = QStringLiteral("nice");
    const QString large = QStringLiteral("large");
    QTest::newRow("copy") << QStringLiteral("copy") << QList<QStringList>{{fine, nice}, {large}}
                          << QStringLiteral("3 words copied") << QStringLiteral("btnCopy");
    QTest::newRow("one word") << QStringLiteral("copy") << QList<QStringList>{{}, {large}}
                              << QStringLiteral("1 word copied") << QStringLiteral("btnCopy");
    // "fine" and "Fine" are one word.
    QTest::newRow("copy one a line, each word once")
        << QStringLiteral("copy list")
        << QList<QStringList>{{fine, nice}, {large}, {large, QStringLiteral("Fine")}}
        << QStringLiteral("3 words copied") << QStringLiteral("btnCopy");
    QTest::newRow("save") << QStringLiteral("save") << QList<QStringList>{{fine, nice}, {large}}
                          << QStringLiteral("3 words saved to words.txt")
                          << QStringLiteral("btnSave");
}

void TestGenerate::copyAndSave_sayWhatTheyDidUnderTheirButton() {
    QFETCH(QString, command);
    QFETCH(QList<QStringList>, ticks);
    QFETCH(QString, note);
    QFETCH(QString, button);

    m_server->meanings.insert(QStringLiteral("huge"),
                              {{QStringLiteral("large"), QStringLiteral("Fine")}});
    generate(QStringLiteral("good big huge"));
    for (qsizetype k = 0; k < ticks.size(); ++k)
        tick(int(k + 1), ticks.at(k));
    if (command == u"save") {
        m_boxes->answerSaveDialog(m_dir->filePath(QStringLiteral("words.txt")));
        m_window->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    } else if (command == u"copy") {
        m_window->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
    } else {
        // This command is given by Ctrl+Shift+C, and the window must be active for its shortcut to
        // work.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Five ticks give three lines: the second large and Fine are repeats, and the first
        // spelling met is kept. The last word has its line end too.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("fine\r\nnice\r\nlarge\r\n"));
    }

    // note() gives a constant reference; the casts further down are there because Qt's calls take
    // pointers to objects that are not const.
    const ButtonNote& shown = m_window->note();
    QCOMPARE(shown.text(), note);
    QVERIFY(shown.isVisible());
    // Under its button, whole inside the window, for three seconds.
    const auto* pressed = m_window->findChild<QWidget*>(button);
    // The button may sit in a panel, so its corner is mapped to the window before it is compared
    // with the note.
    const QRect buttonRect(pressed->mapTo(m_window.get(), QPoint(0, 0)), pressed->size());
    QVERIFY(shown.y() > buttonRect.bottom());
    QCOMPARE(shown.x(), buttonRect.x());
    QVERIFY(m_window->rect().contains(shown.geometry()));
    QVERIFY(shown.timer().isActive());
    QCOMPARE(shown.timer().interval(), 3000);
    // Screen readers read an alert out as it shows.
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<ButtonNote*>(&shown));
    QCOMPARE(accessible->role(), QAccessible::AlertMessage);
    QCOMPARE(accessible->text(QAccessible::Name), note);

    // Gone when its time is up.
    QMetaObject::invokeMethod(const_cast<QTimer*>(&shown.timer()), "timeout");
    // The timer's signal was invoked by name, so the note goes without a wait of three seconds.
    QVERIFY(!shown.isVisible());
}

void TestGenerate::copyAndSave_nothingTicked_touchNeitherClipboardNorFile() {
    generate(QStringLiteral("good big"));
    // A text of the user's own shows whether an empty export would wipe the clipboard.
    const QString own = QStringLiteral("the user's own text");
    QGuiApplication::clipboard()->setText(own);

    m_window->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), own);
    QCOMPARE(m_window->note().text(), QStringLiteral("No words are ticked"));
    QVERIFY(m_window->note().isVisible());
    m_window->copyWordList();
    QCOMPARE(QGuiApplication::clipboard()->text(), own);

    // No dialog: there is nothing to put in a file.
    m_window->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    // Had a dialog opened, it would stand in this list and fail the test for want of an answer.
    QVERIFY(m_boxes->boxes().isEmpty());
    QCOMPARE(m_window->note().text(), QStringLiteral("No words are ticked"));
    const auto* save = m_window->findChild<QWidget*>(QStringLiteral("btnSave"));
    QCOMPARE(m_window->note().x(), save->mapTo(m_window.get(), QPoint(0, 0)).x());
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestGenerate::save_eachTypeReadBack_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("bytes"); // empty: read back as a table
    QTest::addColumn<QList<QStringList>>("table");

    // Three columns have ticks: four in odd, two in good and one in café. The lines are packed
    // from the top, so the second has no word from café, and nothing is quoted: the line break
    // inside one term splits a line of the file.
    QTest::newRow("text files: the rows")
        << QStringLiteral("Text files (*.txt)")
        << QByteArray("say \"when\",fine,bistro,\r\na,b,nice,\r\ntwo\r\nlines,\r\nBistro,\r\n\r\n")
        << QList<QStringList>{};
    QTest::newRow("all files: the rows")
        << QStringLiteral("All files (*)")
        << QByteArray("say \"when\",fine,bistro,\r\na,b,nice,\r\ntwo\r\nlines,\r\nBistro,\r\n\r\n")
        << QList<QStringList>{};
    // The columns come one after the other. café's bistro is missing because odd's Bistro came
    // first and counts as the same word.
    QTest::newRow("one word a line, each once")
        << QStringLiteral("One word a line (*.txt)")
        << QByteArray("say \"when\"\r\na,b\r\ntwo\r\nlines\r\nBistro\r\nfine\r\nnice\r\n")
        << QList<QStringList>{};
    // big has no tick and so no column here. Short columns are filled with empty fields, which
    // keeps three fields in each record.
    QTest::newRow("table with a header row")
        << QStringLiteral("Table with a header row (*.csv)") << QByteArray()
        << QList<QStringList>{
               {QStringLiteral("odd"), QStringLiteral("good"), QStringLiteral("café")},
               {QStringLiteral("say \"when\""), QStringLiteral("fine"), QStringLiteral("bistro")},
               {QStringLiteral("a,b"), QStringLiteral("nice"), QString()},
               {QStringLiteral("two\r\nlines"), QString(), QString()},
               {QStringLiteral("Bistro"), QString(), QString()}};
}

void TestGenerate::save_eachTypeReadBack() {
    QFETCH(QString, filter);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, table);

    generate(QStringLiteral("odd good big café"));
    tick(1, columnWords(m_window->ColumnTable[1]));
    tick(2, {QStringLiteral("nice"), QStringLiteral("fine")});
    tick(4, {QStringLiteral("bistro")});
    // The name has no ending, and none is added for the type chosen: the file is read back under
    // this very path.
    const QString path = m_dir->filePath(QStringLiteral("words"));
    m_boxes->answerSaveDialog(path, filter);
    m_window->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();

    const QByteArray saved = readFile(path);
    // The exact bytes are checked for the plain types; for the table it is enough that a CSV
    // reader gets the words back, however they were quoted.
    if (!bytes.isEmpty()) {
        QCOMPARE(saved, bytes);
        return;
    }
    QVERIFY(saved.endsWith("\r\n"));
    QCOMPARE(readCsv(QString::fromUtf8(saved)), table);
    // Four, two and one ticks. The table counts bistro beside Bistro, unlike the list of single
    // words, which drops it.
    QCOMPARE(m_window->note().text(), QStringLiteral("7 words saved to words"));
}

void TestGenerate::save_dialogStartsOnTheTypeOfTheLastSave() {
    QTemporaryDir settingsDir;
    const QString settingsPath = settingsDir.filePath(QStringLiteral("verbaloom.conf"));
    // Answers one dialog, clicks Save and returns the type that this dialog started on. An empty
    // file name cancels.
    const auto save = [&](ScriptedModalBoxes* boxes, TfrmMain& window, const QString& file,
                          const QString& filter) {
        boxes->answerSaveDialog(file.isEmpty() ? QString() : m_dir->filePath(file), filter);
        window.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        return boxes->boxes().constLast().selectedNameFilter;
    };
    const QString table = QStringLiteral("Table with a header row (*.csv)");
    const QString list = QStringLiteral("One word a line (*.txt)");
    const QString text = QStringLiteral("Text files (*.txt)");
    // Each run has its own window over the same settings file, as two starts of the program would.
    for (int run = 0; run < 2; ++run) {
        // Declared before the window, so it outlives it; at the end of the run its destructor
        // writes out what the second run reads.
        QSettings settings(settingsPath, QSettings::IniFormat);
        auto boxes = std::make_unique<ScriptedModalBoxes>();
        ScriptedModalBoxes* answers = boxes.get();
        MainFormStart start;
        start.thesaurus = m_server.get();
        start.settings = &settings;
        TfrmMain window(std::move(boxes), nullptr, start);
        window.findChild<QLineEdit*>(QStringLiteral("edWords"))->setText(QStringLiteral("good"));
        window.findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
        window.ColumnTable[1]->setChecked(0, true);
        if (run == 0) {
            // Each call tells what the one before it left: plain text at first, the table after
            // a.csv, and still the table after a cancel that had the list chosen.
            QCOMPARE(save(answers, window, QStringLiteral("a.csv"), table), text);
            // A cancelled dialog keeps the type.
            QCOMPARE(save(answers, window, QString(), list), table);
            QCOMPARE(save(answers, window, QStringLiteral("b.txt"), list), table);
            QCOMPARE(readFile(m_dir->filePath(QStringLiteral("a.csv"))),
                     QByteArray("good\r\nfine\r\n"));
        } else {
            // The next run starts where the last save of the one before left it.
            QCOMPARE(save(answers, window, QString(), QString()), list);
        }
        // cleanup looks at the boxes of m_window alone, so these are checked here.
        QCOMPARE(answers->unusedAnswers(), 0);
    }
}

QString TestGenerate::seedText() const {
    return m_window->findChild<QLineEdit*>(QStringLiteral("edWords"))->text();
}

// Sends the clicks to the viewport, whose coordinates visualRect uses. 30 pixels from the left
// edge lies past the check box, on the word.
void TestGenerate::doubleClick(int k, int row, bool onCheckBox) {
    TColorCheckListBox* column = m_window->ColumnTable[k];
    const QRect rect = column->visualRect(column->model()->index(row, 0));
    const QPoint at = onCheckBox ? column->checkBoxRect(row).center()
                                 : QPoint(rect.left() + 30, rect.center().y());
    QTest::mouseDClick(column->viewport(), Qt::LeftButton, {}, at);
}

// Opens the menu in one of three ways and returns it already hidden, with its actions still
// usable, or null when none came up. The header's signal is emitted directly instead of a click on
// the header.
QMenu* TestGenerate::openMenu(int k, int row, bool byKey) {
    TColorCheckListBox* column = m_window->ColumnTable[k];
    if (row < 0) {
        QLabel* header = m_window->HeaderTable[k];
        emit header->customContextMenuRequested(QPoint(5, 5));
    } else if (byKey) {
        // A menu opened by key has no mouse position, so the selected row decides which word it is
        // about.
        column->setItemIndex(row);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(column, &event);
    } else {
        // A row past the end means a point just above the bottom edge, below the last word of a
        // short column.
        const QPoint at = row < column->count()
                              ? column->visualRect(column->model()->index(row, 0)).center()
                              : QPoint(30, column->viewport()->height() - 3);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, column->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(column->viewport(), &event);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu)
        menu->hide();
    return menu;
}

QAction* TestGenerate::item(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TestGenerate::doubleClick_onAWordAddsItAsASeedTicksKept() {
    // The blank at the end must not be doubled when the new seed is appended.
    generate(QStringLiteral("good big "), 2);
    tick(1, {QStringLiteral("fine")});
    // Added after the first Generate, which changes nothing in column 1: at level 2 the word kind
    // is found but not looked up itself.
    m_server->meanings.insert(QStringLiteral("kind"), {{QStringLiteral("gentle")}});

    doubleClick(1, 4); // "kind", at level 2
    QCOMPARE(seedText(), QStringLiteral("good big kind"));
    QCOMPARE(m_window->findChild<QComboBox*>(QStringLiteral("cbLevel"))->currentIndex(), 1);
    QVERIFY(m_window->ColumnTable[3]->isVisible());
    QCOMPARE(m_window->HeaderTable[3]->text(), QStringLiteral("kind"));
    QCOMPARE(columnWords(m_window->ColumnTable[3]), QStringList{QStringLiteral("gentle")});
    // The double click runs a whole Generate, so the tick has to be brought back.
    QCOMPARE(ticked(1), QStringList{QStringLiteral("fine")});
    QVERIFY(m_boxes->boxes().isEmpty());
}

void TestGenerate::doubleClick_onTheCheckBoxTicksTwice() {
    generate(QStringLiteral("good"));
    // Both presses toggle the box, so it ends as it began: unticked here, and ticked in the second
    // round below.
    doubleClick(1, 1, true);
    QCOMPARE(seedText(), QStringLiteral("good"));
    QCOMPARE(ticked(1), QStringList());
    tick(1, {QStringLiteral("nice")});
    doubleClick(1, 1, true);
    QCOMPARE(ticked(1), QStringList{QStringLiteral("nice")});
    QCOMPARE(m_window->ColumnTable[2]->isVisible(), false);
}

void TestGenerate::doubleClick_onATermOfSeveralWordsSaysASeedIsOneWord() {
    generate(QStringLiteral("café"));
    doubleClick(1, 1); // "crème, fraîche"
    QCOMPARE(seedText(), QStringLiteral("café"));
    QVERIFY(!m_window->ColumnTable[2]->isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("A seed is one word"));
    // The tool tip belongs to the application, so it is hidden before the next test.
    QToolTip::hideText();
}

void TestGenerate::doubleClick_atTenSeedsShowsTheBoxAndChangesNothing() {
    const QString ten = QStringLiteral("good big good big good big good big good big");
    generate(ten);
    tick(2, {QStringLiteral("grand")});
    m_boxes->answer(QMessageBox::Ok);
    // fine would be the eleventh seed. The refusal must leave the text as well as the columns,
    // although the text is what the double click extends.
    doubleClick(1, 0);

    QCOMPARE(m_boxes->boxes().size(), 1);
    QVERIFY2(m_boxes->boxes().constFirst().text.contains(QStringLiteral("at most ten words")),
             qPrintable(m_boxes->boxes().constFirst().text));
    QCOMPARE(seedText(), ten);
    QCOMPARE(m_window->HeaderTable[1]->text(), QStringLiteral("good"));
    QCOMPARE(ticked(2), QStringList{QStringLiteral("grand")});
    QVERIFY(m_window->ColumnTable[10]->isVisible());
}

void TestGenerate::columnMenu_itemsOnTheWordOfItsRow_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<int>("row");    // -1: the header, with row 1 selected
    QTest::addColumn<bool>("byKey"); // the menu key on the column
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("isSeed");

    const QStringList history{QStringLiteral("Back"), QStringLiteral("Forward")};
    // The empty text stands for the separator between the word's items and the history.
    const auto items = [&history](const QString& word) {
        return QStringList{QStringLiteral("Add “%1” as a seed").arg(word),
                           QStringLiteral("Look up “%1”").arg(word),
                           QStringLiteral("Copy “%1”").arg(word), QString()} +
               history;
    };
    QTest::newRow("a row") << QStringLiteral("good") << 0 << false << items(QStringLiteral("fine"))
                           << true;
    QTest::newRow("the menu key") << QStringLiteral("good") << 1 << true
                                  << items(QStringLiteral("nice")) << true;
    // The header has no row of its own and takes the selected one, here nice.
    QTest::newRow("the header") << QStringLiteral("good") << -1 << false
                                << items(QStringLiteral("nice")) << true;
    QTest::newRow("a term of several words")
        << QStringLiteral("café") << 1 << false << items(QStringLiteral("crème, fraîche")) << false;
    // good has two words, so row 5 is empty space: the menu has the history alone.
    QTest::newRow("below the rows") << QStringLiteral("good") << 5 << false << history << true;
}

void TestGenerate::columnMenu_itemsOnTheWordOfItsRow() {
    QFETCH(QString, seed);
    QFETCH(int, row);
    QFETCH(bool, byKey);
    QFETCH(QStringList, items);
    QFETCH(bool, isSeed);

    generate(seed);
    if (row < 0)
        m_window->ColumnTable[1]->setItemIndex(1);
    QMenu* menu = openMenu(1, row, byKey);
    QVERIFY(menu);
    // The word's items and the history's; the seed's meanings follow them.
    QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->text() == QStringLiteral("Forward")) {
            actions.resize(i + 1);
            break;
        }
    }
    QStringList texts;
    for (const QAction* action : actions)
        texts.append(action->isSeparator() ? QString() : action->text());
    QCOMPARE(texts, items);
    // Two items are the history alone; with more, the first three act on the word.
    if (items.size() > 2) {
        // Add and Look up both need a seed, which is one word; Copy takes a term of several words
        // too.
        for (const QAction* action : {actions.at(0), actions.at(1)}) {
            QCOMPARE(action->isEnabled(), isSeed);
            if (!isSeed)
                QCOMPARE(action->toolTip(), QStringLiteral("A seed is one word"));
        }
        QVERIFY(actions.at(2)->isEnabled());
    }
    // One Generate: nothing to step to yet.
    QVERIFY(!actions.at(actions.size() - 2)->isEnabled());
    QVERIFY(!actions.last()->isEnabled());
    QCOMPARE(actions.at(actions.size() - 2)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
}

void TestGenerate::columnMenu_lookUpAndCopy() {
    generate(QStringLiteral("good big"));
    tick(2, {QStringLiteral("grand")});
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    QMenu* menu = openMenu(1, 1);
    item(menu, QStringLiteral("Copy “nice”"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nice"));
    QCOMPARE(m_window->note().text(), QStringLiteral("1 word copied"));

    menu = openMenu(1, 1);
    item(menu, QStringLiteral("Look up “nice”"))->trigger();
    QCOMPARE(seedText(), QStringLiteral("nice"));
    QCOMPARE(m_window->HeaderTable[1]->text(), QStringLiteral("nice"));
    QVERIFY(!m_window->ColumnTable[2]->isVisible());

    menu = openMenu(1, 0);
    item(menu, QStringLiteral("Add “Fine” as a seed"))->trigger();
    QCOMPARE(seedText(), QStringLiteral("nice Fine"));
    QVERIFY(m_window->ColumnTable[2]->isVisible());

    // Look up and Add were each a step in the history, so two times Back leads to the first
    // Generate, with its tick.
    menu = openMenu(1, 0);
    item(menu, QStringLiteral("Back"))->trigger();
    QCOMPARE(seedText(), QStringLiteral("nice"));
    menu = openMenu(1, 0);
    item(menu, QStringLiteral("Back"))->trigger();
    QCOMPARE(seedText(), QStringLiteral("good big"));
    QCOMPARE(ticked(2), QStringList{QStringLiteral("grand")});
}

void TestGenerate::backAndForward_stepThroughTheGeneratesTicksKept() {
    // The steps are taken by Alt and an arrow key, which need an active window.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* level = m_window->findChild<QComboBox*>(QStringLiteral("cbLevel"));
    const auto key = [this](Qt::Key which) {
        QTest::keyClick(m_window.get(), which, Qt::AltModifier);
    };
    // The history becomes good at level 2, big at level 1, café at level 1, with the last one
    // shown.
    generate(QStringLiteral("good"), 2);
    tick(1, {QStringLiteral("thin")});
    generate(QStringLiteral("big"), 1);
    tick(1, {QStringLiteral("large")});
    generate(QStringLiteral("café"), 1);

    key(Qt::Key_Left);
    QCOMPARE(seedText(), QStringLiteral("big"));
    QCOMPARE(ticked(1), QStringList{QStringLiteral("large")});
    key(Qt::Key_Left);
    QCOMPARE(seedText(), QStringLiteral("good"));
    QCOMPARE(level->currentIndex(), 1);
    QCOMPARE(ticked(1), QStringList{QStringLiteral("thin")});
    // Nothing before the first.
    key(Qt::Key_Left);
    QCOMPARE(seedText(), QStringLiteral("good"));
    key(Qt::Key_Right);
    QCOMPARE(seedText(), QStringLiteral("big"));
    QCOMPARE(level->currentIndex(), 0);

    // A Generate made anew drops the steps after the one shown.
    generate(QStringLiteral("good big"), 1);
    // café was the step after big until the new Generate took its place, so Forward finds nothing.
    key(Qt::Key_Right);
    QCOMPARE(seedText(), QStringLiteral("good big"));
    key(Qt::Key_Left);
    QCOMPARE(seedText(), QStringLiteral("big"));
    QVERIFY(m_boxes->boxes().isEmpty());
}

void TestGenerate::header_toolTipCountsTheColumnsWords() {
    QStringList many;
    for (int i = 0; i < 1497; ++i)
        many.append(QStringLiteral("w%1").arg(i));
    m_server->meanings.insert(QStringLiteral("many"), {many});
    m_server->meanings.insert(QStringLiteral("one"), {{QStringLiteral("single")}});
    // none is missing from the server on purpose: its column is empty and says so itself.
    generate(QStringLiteral("many one none"));
    // The tool tip is stored as rich text, hence the conversion of the expected words.
    QCOMPARE(m_window->HeaderTable[1]->toolTip(),
             Qt::convertFromPlainText(QStringLiteral("1,497 words")));
    QCOMPARE(m_window->HeaderTable[2]->toolTip(),
             Qt::convertFromPlainText(QStringLiteral("1 word")));
    QCOMPARE(m_window->HeaderTable[3]->toolTip(),
             Qt::convertFromPlainText(QStringLiteral("0 words")));
    QCOMPARE(m_window->ColumnTable[3]->emptyText(), QStringLiteral("No synonyms found"));
}

QTEST_MAIN(TestGenerate)
#include "TestGenerate.moc"
