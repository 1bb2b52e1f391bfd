// SPDX-License-Identifier: MIT
// Generate in the language, kind of word and words chosen, on the two fixture
// thesauri (English and German) that XDG_DATA_DIRS leads to: the columns are
// the command line's, choices a thesaurus cannot answer are off, tooltips say
// why a word is there, and a thesaurus missing or broken is reported.
#include "tests/ProgramRun.h"
#include "tests/TestFiles.h"
#include "tests/app/window/ColumnWords.h"
#include "tests/app/window/ScriptedModalBoxes.h"
#include "tests/app/window/WindowDriving.h"

#include "app/window/MainForm.h"

#include "controls/ColorCheckListBox.h"

#include "thesaurus/mythes/ThesaurusLanguage.h"

#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

// Drives the main window through its drop-downs and edit box, then reads columns, notes, tooltips
// and message boxes back and compares them with what is expected. Around each test init() opens a
// fresh window and cleanup() destroys it, puts XDG_DATA_DIRS back and fails on a scripted answer
// left unused. A test that needs other thesauri changes the variable first and then opens the
// window again. The first test takes its expected words from the command line program, run with
// the same choices, instead of writing them down.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void generate_givesTheCommandLinesColumns_data();
    void generate_givesTheCommandLinesColumns();
    void choices_offWhereTheThesaurusMarksNothing();
    void emptyColumn_saysWhatEmptiedIt_data();
    void emptyColumn_saysWhatEmptiedIt();
    void back_restoresLanguageKindAndWords();
    void toolTip_tellsKindRelationOriginAndLevel_data();
    void toolTip_tellsKindRelationOriginAndLevel();
    void toolTip_wordCutOffShowsWholeAboveWhy();
    void brokenThesaurus_reportedAtGenerateAndTheWindowGoesOn();
    void noThesaurus_generateSaysWhatWasLookedFor();

private:
    // A window, shown, on the thesauri XDG_DATA_DIRS leads to now, as the
    // program opens them.
    void openWindow();
    // The thesauri are looked for in `folder` alone until cleanup().
    void useDataFolder(const QString& folder);
    // Looks a control up by object name below the current window. qFatal ends the whole test
    // program when there is none, or when it is not a T, so callers use the result unchecked. The
    // window owns the control: a pointer kept across openWindow() dangles.
    template <typename T> T* child(const QString& name) const {
        auto* found = m_window->findChild<T*>(name);
        if (!found)
            qFatal("No control %s", qPrintable(name));
        return found;
    }
    void choose(const QString& list, const QString& item);
    // The level counts from 1, as in the drop-down's texts: a level of 2 leaves cbLevel at index
    // 1.
    void generate(const QString& seeds, int level = 1);

    // Borrowed: the window owns the boxes, so this pointer is good only as long as m_window is,
    // and openWindow() has to set it anew.
    ScriptedModalBoxes* m_boxes = nullptr;
    std::unique_ptr<TfrmMain> m_window;
    // What the variable held before the test, so that a test which redirects the lookup does not
    // affect the next one.
    QByteArray m_dataDirs;
};

// Qt Test calls this before each test and, where there is a _data table, before each row. No
// choice or column is carried over from the row before.
void TestLanguages::init() {
    m_dataDirs = qgetenv("XDG_DATA_DIRS");
    openWindow();
}

void TestLanguages::cleanup() {
    // Read before the window goes, since the boxes go with it, and compared last: a failing
    // QCOMPARE returns at once and would leave the window and the variable as the test had them.
    const qsizetype unused = m_boxes ? m_boxes->unusedAnswers() : 0;
    m_window.reset();
    m_boxes = nullptr;
    qputenv("XDG_DATA_DIRS", m_dataDirs);
    QCOMPARE(unused, 0);
}

void TestLanguages::openWindow() {
    m_window.reset();
    auto boxes = std::make_unique<ScriptedModalBoxes>();
    // Taken before std::move hands the boxes over, after which `boxes` is null. From here on this
    // pointer is the test's way to the boxes.
    m_boxes = boxes.get();
    m_window = std::make_unique<TfrmMain>(std::move(boxes));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Has its effect on what is looked up afterwards, so the tests call it and then openWindow().
void TestLanguages::useDataFolder(const QString& folder) {
    qputenv("XDG_DATA_DIRS", folder.toLocal8Bit());
}

void TestLanguages::choose(const QString& list, const QString& item) {
    // The item is the failure message, because a test makes several choices and the condition
    // alone would not tell which of them failed.
    QVERIFY2(chooseIn(*m_window, list, item), qPrintable(item));
}

void TestLanguages::generate(const QString& seeds, int level) {
    generateIn(*m_window, seeds, level);
}

void TestLanguages::generate_givesTheCommandLinesColumns_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("seeds");
    QTest::addColumn<QStringList>("options"); // the command line's for the same choices

    const QString english = QStringLiteral("English");
    const QString deutsch = QStringLiteral("Deutsch");
    const QString allKinds = QStringLiteral("All kinds");
    const QString related = QStringLiteral("Related words");
    const QString seeds = QStringLiteral("bright light car");
    // Splits a line into separate arguments: "--language de_DE" becomes two. SkipEmptyParts
    // matters for the defaults, where splitting the empty line would otherwise give one empty
    // string, passed on as an argument of its own.
    const auto options = [](const char* line) {
        return QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::newRow("defaults") << english << allKinds << related << 2 << seeds << options("");
    QTest::newRow("German, defaults")
        << deutsch << allKinds << related << 2 << QStringLiteral("Auto schnell hell")
        << options("--language de_DE");
    QTest::newRow("nouns") << english << QStringLiteral("Nouns") << related << 2 << seeds
                           << options("--kind noun");
    QTest::newRow("verbs") << english << QStringLiteral("Verbs") << related << 3 << seeds
                           << options("--kind verb");
    QTest::newRow("adjectives, synonyms only")
        << english << QStringLiteral("Adjectives") << QStringLiteral("Synonyms only") << 2 << seeds
        << options("--kind adjective --relation synonym");
    QTest::newRow("broader words") << english << allKinds << QStringLiteral("Broader words") << 3
                                   << seeds << options("--relation broader");
    QTest::newRow("German broader words")
        << deutsch << allKinds << QStringLiteral("Broader words") << 2
        << QStringLiteral("Auto Wagen") << options("--language de_DE --relation broader");
    // The command line takes opposites at level 1 only: the window gives
    // those at any level.
    QTest::newRow("opposites at level 3") << english << allKinds << QStringLiteral("Opposites") << 3
                                          << seeds << options("--relation antonym --level 1");
}

void TestLanguages::generate_givesTheCommandLinesColumns() {
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(QString, words);
    QFETCH(int, level);
    QFETCH(QString, seeds);
    QFETCH(QStringList, options);

    choose(QStringLiteral("cbLanguage"), language);
    choose(QStringLiteral("cbKind"), kind);
    choose(QStringLiteral("cbWords"), words);
    generate(seeds, level);
    QVERIFY(m_boxes->boxes().isEmpty());

    QStringList arguments{QStringLiteral("--format"), QStringLiteral("json"),
                          QStringLiteral("--level"), QString::number(level)};
    // The row's options follow the window's level, so that a row can override it: "opposites at
    // level 3" passes --level 3 and later --level 1, and counts on the later one being used.
    arguments += options + seeds.split(u' ');
    const ProgramRun run = runProgram(QStringLiteral(VERBALOOM_CLI), arguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonArray columns = QJsonDocument::fromJson(run.out).object()[u"columns"].toArray();
    // One column for each seed, so "bright light car" has to give three. The loop below counts
    // from 1 as ColumnTable does, hence k - 1 for the JSON array.
    QCOMPARE(columns.size(), seeds.split(u' ').size());
    int wordsSeen = 0;
    for (qsizetype k = 1; k <= columns.size(); ++k) {
        QStringList expected;
        for (const QJsonValue& word : columns[k - 1].toObject()[u"words"].toArray())
            expected.append(word.toString());
        QVERIFY(m_window->ColumnTable[int(k)]->isVisible());
        QCOMPARE(columnWords(m_window->ColumnTable[int(k)]), expected);
        wordsSeen += int(expected.size());
    }
    // Without this the window and the command line could agree on nothing at all and the row would
    // pass with no word compared. A single empty column is allowed.
    QVERIFY(wordsSeen > 0);
}

void TestLanguages::emptyColumn_saysWhatEmptiedIt_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("note");

    const QString allKinds = QStringLiteral("All kinds");
    const QString related = QStringLiteral("Related words");
    QTest::newRow("no verbs") << QStringLiteral("Verbs") << related << QStringLiteral("car")
                              << QStringLiteral("No verbs among the synonyms of “car”");
    QTest::newRow("no opposites") << allKinds << QStringLiteral("Opposites")
                                  << QStringLiteral("car")
                                  << QStringLiteral("No opposites of “car” found");
    QTest::newRow("no broader words")
        << allKinds << QStringLiteral("Broader words") << QStringLiteral("vivid")
        << QStringLiteral("No broader words of “vivid” found");
    QTest::newRow("no verbs among the opposites")
        << QStringLiteral("Verbs") << QStringLiteral("Opposites") << QStringLiteral("bright")
        << QStringLiteral("No verbs among the opposites of “bright”");
    // Either choice alone would empty this column. The note names the opposites, because without
    // them there was nothing left for the kind to filter; in the row above, "bright" has opposites
    // and none is a verb.
    QTest::newRow("neither kind nor opposites")
        << QStringLiteral("Adverbs") << QStringLiteral("Opposites") << QStringLiteral("car")
        << QStringLiteral("No opposites of “car” found");
    // A word the thesaurus lacks: Verbs is chosen here too, but it did not empty the column, so
    // the note does not mention it.
    QTest::newRow("nothing filtered it")
        << QStringLiteral("Verbs") << related << QStringLiteral("xyzzy")
        << QStringLiteral("No synonyms found");
}

void TestLanguages::emptyColumn_saysWhatEmptiedIt() {
    QFETCH(QString, kind);
    QFETCH(QString, words);
    QFETCH(QString, seed);
    QFETCH(QString, note);

    choose(QStringLiteral("cbLanguage"), QStringLiteral("English"));
    choose(QStringLiteral("cbKind"), kind);
    choose(QStringLiteral("cbWords"), words);
    // The seed under test comes first, so its words belong in column 1, the one checked. The
    // second seed adds a column beside it.
    generate(seed + QStringLiteral(" bright"));
    QCOMPARE(m_window->ColumnTable[1]->count(), 0);
    QCOMPARE(m_window->ColumnTable[1]->emptyText(), note);
    // The lookups that find why show no message of their own.
    QVERIFY(m_boxes->boxes().isEmpty());
}

// Choosing Deutsch between the two lookups resets the kind and the words, as
// choices_offWhereTheThesaurusMarksNothing() shows. Adjectives and Opposites therefore have to
// come back from the history, not from drop-downs that were left alone.
void TestLanguages::back_restoresLanguageKindAndWords() {
    choose(QStringLiteral("cbLanguage"), QStringLiteral("English"));
    choose(QStringLiteral("cbKind"), QStringLiteral("Adjectives"));
    choose(QStringLiteral("cbWords"), QStringLiteral("Opposites"));
    generate(QStringLiteral("bright light"));
    const QStringList opposites = columnWords(m_window->ColumnTable[1]);
    choose(QStringLiteral("cbLanguage"), QStringLiteral("Deutsch"));
    generate(QStringLiteral("Haus"), 2);

    m_window->goBack();
    QCOMPARE(child<QComboBox>(QStringLiteral("cbLanguage"))->currentText(),
             QStringLiteral("English"));
    QCOMPARE(child<QComboBox>(QStringLiteral("cbKind"))->currentText(),
             QStringLiteral("Adjectives"));
    QCOMPARE(child<QComboBox>(QStringLiteral("cbWords"))->currentText(),
             QStringLiteral("Opposites"));
    QCOMPARE(child<QComboBox>(QStringLiteral("cbLevel"))->currentIndex(), 0);
    QCOMPARE(child<QLineEdit>(QStringLiteral("edWords"))->text(), QStringLiteral("bright light"));
    QCOMPARE(columnWords(m_window->ColumnTable[1]), opposites);
    // Two seeds, two columns: going back has to show the second one again, and going forward to
    // the single seed "Haus" has to hide it, which is checked last.
    QVERIFY(m_window->ColumnTable[2]->isVisible());

    m_window->goForward();
    QCOMPARE(child<QComboBox>(QStringLiteral("cbLanguage"))->currentText(),
             QStringLiteral("Deutsch"));
    QCOMPARE(child<QComboBox>(QStringLiteral("cbLevel"))->currentIndex(), 1);
    QCOMPARE(m_window->HeaderTable[1]->text(), QStringLiteral("Haus"));
    QVERIFY(!m_window->ColumnTable[2]->isVisible());
}

void TestLanguages::choices_offWhereTheThesaurusMarksNothing() {
    auto* kind = child<QComboBox>(QStringLiteral("cbKind"));
    auto* words = child<QComboBox>(QStringLiteral("cbWords"));
    // Gives the texts of the entries that can be picked. Being enabled belongs to the items of the
    // model, not to the drop-down, so the cast to QStandardItemModel is needed; with another kind
    // of model it would give null.
    const auto wordsOn = [&] {
        QStringList on;
        auto* items = qobject_cast<QStandardItemModel*>(words->model());
        for (int i = 0; i < words->count(); ++i) {
            if (items->item(i)->isEnabled())
                on.append(words->itemText(i));
        }
        return on;
    };
    const QStringList everyWordsChoice{
        QStringLiteral("Related words"), QStringLiteral("Synonyms only"),
        QStringLiteral("Broader words"), QStringLiteral("Opposites")};
    QVERIFY(kind->isEnabled());
    QCOMPARE(wordsOn(), everyWordsChoice);

    // Two choices German cannot answer, made before the language changes, so that the checks below
    // see them fall back to the first entries instead of staying chosen while they are off.
    choose(QStringLiteral("cbKind"), QStringLiteral("Verbs"));
    choose(QStringLiteral("cbWords"), QStringLiteral("Opposites"));
    choose(QStringLiteral("cbLanguage"), QStringLiteral("Deutsch"));
    // German marks no kinds of word and no opposites, only broader terms.
    QVERIFY(!kind->isEnabled());
    QCOMPARE(kind->currentText(), QStringLiteral("All kinds"));
    QCOMPARE(kind->toolTip(), QStringLiteral("This thesaurus (Deutsch) marks no kinds of word: "
                                             "every word is shown"));
    // Opposites is the last of the four, so the first three are what must stay on. Its index, 3,
    // is also the entry whose tooltip is read below.
    QCOMPARE(wordsOn(), everyWordsChoice.first(3));
    QCOMPARE(words->currentText(), QStringLiteral("Related words"));
    QCOMPARE(words->itemData(3, Qt::ToolTipRole).toString(),
             QStringLiteral("This thesaurus (Deutsch) marks no opposites"));
    // Words come back, so the Verbs and Opposites chosen earlier no longer filter the lookup.
    generate(QStringLiteral("Auto"));
    QCOMPARE(columnWords(m_window->ColumnTable[1]),
             (QStringList{QStringLiteral("Wagen"), QStringLiteral("Kraftwagen"),
                          QStringLiteral("Fahrzeug"), QStringLiteral("Karre")}));

    choose(QStringLiteral("cbLanguage"), QStringLiteral("English"));
    QVERIFY(kind->isEnabled());
    QCOMPARE(wordsOn(), everyWordsChoice);
    QVERIFY(m_boxes->boxes().isEmpty());
}

// `column` counts from 1. The parts of a tooltip are joined by " · ", and a part the thesaurus
// does not mark is left out, as the kind is in the German rows.
void TestLanguages::toolTip_tellsKindRelationOriginAndLevel_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("seeds");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("toolTip");

    const QString english = QStringLiteral("English");
    const QString related = QStringLiteral("Related words");
    QTest::newRow("similar, level 1")
        << english << related << QStringLiteral("bright") << 1 << 1 << QStringLiteral("vivid")
        << QStringLiteral("adjective · similar term · meaning 1 of “bright” · from “bright” · "
                          "level 1");
    // "graphic" was found through "vivid", itself a word of level 1. The origin and the level
    // follow that path, while the meaning is still counted in the seed, "bright".
    QTest::newRow("synonym of a synonym, level 2")
        << english << related << QStringLiteral("bright") << 2 << 1 << QStringLiteral("graphic")
        << QStringLiteral("adjective · synonym · meaning 1 of “bright” · from “vivid” · level 2");
    QTest::newRow("broader, in the second column")
        << english << related << QStringLiteral("light car") << 1 << 2
        << QStringLiteral("motor vehicle")
        << QStringLiteral("noun · broader term · meaning 1 of “car” · from “car” · level 1");
    // The level in the tooltip is where the word was found, not how deep the lookup went: "car"
    // leads to "motor vehicle" at level 1 and that to this word at level 2, though level 3 was
    // asked for.
    QTest::newRow("level 3") << english << related << QStringLiteral("car") << 3 << 1
                             << QStringLiteral("self-propelled vehicle")
                             << QStringLiteral("noun · broader term · meaning 1 of “car” · from "
                                               "“motor vehicle” · level 2");
    QTest::newRow("opposite") << english << QStringLiteral("Opposites") << QStringLiteral("light")
                              << 1 << 1 << QStringLiteral("heavy")
                              << QStringLiteral(
                                     "adjective · opposite · meaning 2 of “light” · from “light” · "
                                     "level 1");
    QTest::newRow("German: no kind, a register note")
        << QStringLiteral("Deutsch") << related << QStringLiteral("Auto") << 1 << 1
        << QStringLiteral("Karre")
        << QStringLiteral("synonym (ugs.) · meaning 1 of “Auto” · from “Auto” · level 1");
    QTest::newRow("German broader term")
        << QStringLiteral("Deutsch") << related << QStringLiteral("Auto") << 2 << 1
        << QStringLiteral("Schienenfahrzeug")
        << QStringLiteral("broader term · meaning 1 of “Auto” · from “Wagen” · level 2");
}

void TestLanguages::toolTip_tellsKindRelationOriginAndLevel() {
    QFETCH(QString, language);
    QFETCH(QString, words);
    QFETCH(QString, seeds);
    QFETCH(int, level);
    QFETCH(int, column);
    QFETCH(QString, word);
    QFETCH(QString, toolTip);

    choose(QStringLiteral("cbLanguage"), language);
    choose(QStringLiteral("cbWords"), words);
    generate(seeds, level);
    TColorCheckListBox* list = m_window->ColumnTable[column];
    // indexOf gives -1 for a word that is not in the column; the check after it then prints the
    // words that are.
    const int row = int(columnWords(list).indexOf(word));
    QVERIFY2(row >= 0, qPrintable(columnWords(list).join(u',')));
    QCOMPARE(list->model()->index(row, 0).data(Qt::ToolTipRole).toString(), toolTip);

    // A Generate forgets the columns before it; a new language, its own.
    generate(QString());
    // The old row number is asked for again. Should the row be gone, index() gives an invalid
    // index, whose data is empty as well, so the check holds in either case.
    QCOMPARE(list->model()->index(row, 0).data(Qt::ToolTipRole).toString(), QString());
    generate(seeds, level);
    // Takes the language the row does not use, since choosing the current one again would change
    // nothing. No Generate follows: the change itself has to drop the reasons.
    choose(QStringLiteral("cbLanguage"), language == QStringLiteral("English")
                                             ? QStringLiteral("Deutsch")
                                             : QStringLiteral("English"));
    QCOMPARE(list->model()->index(row, 0).data(Qt::ToolTipRole).toString(), QString());
}

void TestLanguages::toolTip_wordCutOffShowsWholeAboveWhy() {
    // The smallest size the window takes. Ten columns share its width, 701 / 10 = 70 pixels each,
    // too few for "self-propelled vehicle", so the tooltip has to give the word as well as the
    // reason.
    m_window->resize(701, 301);
    generate(QStringLiteral("car car car car car car car car car car"), 2);
    TColorCheckListBox* list = m_window->ColumnTable[10];
    QTRY_COMPARE(list->width(), 70);
    const int row = int(columnWords(list).indexOf(QStringLiteral("self-propelled vehicle")));
    QVERIFY(row >= 0);
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QToolTip::hideText();
    // The event goes to the viewport, on which the rows are drawn, so the point is in its
    // coordinates. The scrolling above has to come first, or the row could lie outside it.
    const QPoint at = list->visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    // The tooltip is rich text. Passing it through a document leaves the words and line breaks, so
    // the test does not depend on the markup.
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    QCOMPARE(shown.toPlainText(),
             QStringLiteral(
                 "self-propelled vehicle\n"
                 "noun · broader term · meaning 1 of “car” · from “motor vehicle” · level 2"));
    QToolTip::hideText();
}

void TestLanguages::brokenThesaurus_reportedAtGenerateAndTheWindowGoesOn() {
    // A French thesaurus whose index says no number of entries.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir data(folder.path());
    QVERIFY(data.mkpath(QStringLiteral("mythes")));
    // A good English thesaurus lies beside the broken one, so that the second half of the test has
    // something to go on with.
    for (const QString& file :
         {QStringLiteral("th_en_US_v2.dat"), QStringLiteral("th_en_US_v2.idx")})
        QVERIFY(QFile::copy(fixture(QStringLiteral("languages/mythes/") + file),
                            data.filePath(QStringLiteral("mythes/") + file)));
    writeFile(data.filePath(QStringLiteral("mythes/th_fr_FR_v2.dat")),
              "UTF-8\nclair|1\n(Adjectif)|lumineux\n");
    writeFile(data.filePath(QStringLiteral("mythes/th_fr_FR_v2.idx")), "UTF-8\nx\nclair|6\n");
    useDataFolder(folder.path());
    openWindow();

    // Choosing the language is not expected to report anything yet: the answer is scripted after
    // it, for the box that Generate shows.
    choose(QStringLiteral("cbLanguage"), QStringLiteral("français"));
    m_boxes->answer(QMessageBox::Ok);
    generate(QStringLiteral("clair"));
    QCOMPARE(m_boxes->boxes().size(), 1);
    const ScriptedModalBoxes::Box report = m_boxes->boxes().constFirst();
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.text,
             data.filePath(QStringLiteral("mythes/th_fr_FR_v2.idx")) +
                 QStringLiteral(", line 2: the entry count is missing or not a number."));
    QVERIFY(!m_window->ColumnTable[1]->isVisible());

    choose(QStringLiteral("cbLanguage"), QStringLiteral("English"));
    generate(QStringLiteral("bright"));
    // Still the one box from before: the boxes are counted over the window's whole life, so the
    // English lookup added none.
    QCOMPARE(m_boxes->boxes().size(), 1);
    QVERIFY(!child<QProgressBar>(QStringLiteral("pb"))->isVisible());
    QVERIFY(m_window->ColumnTable[1]->isVisible());
    QCOMPARE(columnWords(m_window->ColumnTable[1]).first(), QStringLiteral("brilliant"));
}

void TestLanguages::noThesaurus_generateSaysWhatWasLookedFor() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    useDataFolder(empty.path());
    // Asked after the variable has changed. If English is found even so, the test cannot set up
    // its case, and it is skipped instead of failing.
    if (ThesaurusLanguage::usEnglish().thesaurusFiles())
        QSKIP("An English thesaurus lies where no data folder leads (LibreOffice's extensions)");
    openWindow();

    QVERIFY(!child<QComboBox>(QStringLiteral("cbLanguage"))->isEnabled());
    m_boxes->answer(QMessageBox::Ok);
    generate(QStringLiteral("bright"));
    QCOMPARE(m_boxes->boxes().size(), 1);
    const ScriptedModalBoxes::Box report = m_boxes->boxes().constFirst();
    QCOMPARE(report.icon, QMessageBox::Critical);
    // It ends in ")", which sorts before the full stop: none is added.
    QCOMPARE(report.text, ThesaurusLanguage::usEnglish().thesaurusNotFoundMessage());
}

// Supplies a main() with a QApplication, which the widgets need. The class is declared in this
// source file, so moc's output has to be included here too.
QTEST_MAIN(TestLanguages)
#include "TestLanguages.moc"
