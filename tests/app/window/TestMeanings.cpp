// SPDX-License-Identifier: MIT
// The columns' meanings in the window, on the fixture thesauri: levels that
// stay on meaning, the column menu's meanings making a column again from
// some of them, and the columns grouped by meaning, against the command
// line's columns for the same choices.
#include "tests/ProgramRun.h"
#include "tests/TestFiles.h"
#include "tests/app/window/ColumnWords.h"
#include "tests/app/window/ScriptedModalBoxes.h"
#include "tests/app/window/WindowDriving.h"

#include "app/window/MainForm.h"
#include "app/window/MeaningHeadings.h"
#include "app/window/MeaningsMenu.h"

#include "controls/ColorCheckListBox.h"

#include "thesaurus/SeedMeanings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// Drives the real main window through its controls, menus and keys, and checks the columns it
// shows against the command line program's JSON or against rows written out in the data functions.
// Before each test, and each row of its data, init() makes a new folder, settings file and window,
// and cleanup() takes them down. openWindow() may be called again within a test to stand for a
// restart, because the settings outlive the window. The helpers work on the current m_window:
// generate() fills the columns, tick() and the two choose() act on them, and cliColumn() gives the
// words to expect.
class TestMeanings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyMeaningUnticked_columnSaysSo();
    void back_restoresStayOnMeaningAndTheMeaningsChosen();

    void stayOnMeaning_lastInTheChoiceRowUntickedAndRemembered();
    void stayOnMeaning_givesTheCommandLinesColumns_data();
    void stayOnMeaning_givesTheCommandLinesColumns();
    void menu_listsTheSeedsMeaningsGreyedByKind_data();
    void menu_listsTheSeedsMeaningsGreyedByKind();
    void menu_opensFromHeaderRowsAndMenuKey_data();
    void menu_opensFromHeaderRowsAndMenuKey();
    void itemText_numberKindAndFirstWords_data();
    void itemText_numberKindAndFirstWords();
    void chosenMeanings_remakeThatColumnAloneTicksKept_data();
    void chosenMeanings_remakeThatColumnAloneTicksKept();
    void grouping_headingsThenWordsByTheirRoutes_data();
    void grouping_headingsThenWordsByTheirRoutes();
    void grouping_saveAndCopyTakeTicksInRowOrderWithoutHeadings();
    void grouping_headingsSkippedByTicksKeysAndClean();
    void grouping_rememberedAndToggledForEveryColumn();
    void grouping_toolTipsFollowTheirWords();

private:
    void openWindow();
    // Looks for the object name anywhere below the window. A wrong name ends the whole run through
    // qFatal, so callers use the result without a null check. The pointer belongs to the window
    // and is dead after the next openWindow().
    template <typename T> T* child(const QString& name) const {
        auto* found = m_window->findChild<T*>(name);
        if (!found)
            qFatal("No control %s", qPrintable(name));
        return found;
    }
    void choose(const QString& list, const QString& item);
    void generate(const QString& seeds, int level = 1);
    // Columns are numbered from 1 in the order of the seeds: after generating "car bright", column
    // 1 is car's and column 2 is bright's.
    void tick(int k, const QStringList& words);
    // Column k's menu, opened by a right-click on its rows or on its header.
    QMenu* openMenu(int k, bool onHeader = false);
    // Triggers the item of column k's menu that reads `text`, and closes the menu.
    void choose(int k, const QString& text);
    // The command line's column of `seed` with `options`.
    QStringList cliColumn(const QString& seed, int level, const QStringList& options);

    // Declared in the order the members depend on each other: the settings file lies in the
    // folder, and the window holds a plain pointer to the settings. Members are destroyed in
    // reverse, so the window goes first, as in cleanup().
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QSettings> m_settings;
    // Not owned: the window owns the boxes, so this pointer is good only until m_window is reset.
    ScriptedModalBoxes* m_boxes = nullptr;
    std::unique_ptr<TfrmMain> m_window;
};

namespace {

// Each item as "text", then " (greyed)" and " [x]" where they apply.
// The meanings' section: what follows the word's and the history's items.
QStringList itemsOf(const QMenu* menu) {
    QStringList items;
    const QList<QAction*> actions = menu->actions();
    // Index of the first action after "Forward". In a menu with no such item it stays 0 and the
    // whole menu is listed.
    qsizetype first = 0;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->text() == QStringLiteral("Forward"))
            first = i + 1;
    }
    for (const QAction* action : actions.mid(first)) {
        if (action->isSeparator())
            continue;
        QString item = action->text();
        // Greyed is added before the tick, so an item with both reads "All meanings (greyed) [x]";
        // the expected lists depend on this order.
        if (!action->isEnabled())
            item += QStringLiteral(" (greyed)");
        if (action->isCheckable() && action->isChecked())
            item += QStringLiteral(" [x]");
        items.append(item);
    }
    return items;
}

// The rows of a column, headings after '#'.
QStringList rowsOf(const TColorCheckListBox* column) {
    // A heading row gives its title through word() just as a word row does, so the '#' is what
    // tells the two apart in the expected lists.
    QStringList rows;
    for (int row = 0; row < column->count(); ++row)
        rows.append(column->isHeading(row) ? u'#' + column->word(row) : column->word(row));
    return rows;
}

// The text is read as UTF-8 for the "·" in the items. An empty text would give a list of one empty
// string, not an empty list, so a column without rows is written QStringList{} in the data.
QStringList split(const char* text) {
    return QString::fromUtf8(text).split(u'|');
}

} // namespace

void TestMeanings::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // An INI file inside the temporary folder keeps the remembered choices of one test or data row
    // from reaching the next, and away from the user's own settings.
    m_settings = std::make_unique<QSettings>(m_folder->filePath(QStringLiteral("verbaloom.conf")),
                                             QSettings::IniFormat);
    openWindow();
}

void TestMeanings::cleanup() {
    // Read before the window is reset, because the boxes are destroyed with it.
    const qsizetype unused = m_boxes ? m_boxes->unusedAnswers() : 0;
    m_window.reset();
    m_boxes = nullptr;
    m_settings.reset();
    m_folder.reset();
    // An answer left over means that a box the test expected never opened. Checked last, since a
    // failing QCOMPARE returns at once and would leave the window and folder standing.
    QCOMPARE(unused, 0);
}

void TestMeanings::openWindow() {
    // The old window goes before the new one is made, so two windows never share the settings.
    // Answers already queued go with the old boxes; queue them after this call.
    m_window.reset();
    auto boxes = std::make_unique<ScriptedModalBoxes>();
    // Taken before the move below, which leaves `boxes` null.
    m_boxes = boxes.get();
    MainFormStart start;
    // The same settings object serves each window of a test, so a value set before openWindow() is
    // what the new window starts from.
    start.settings = m_settings.get();
    m_window = std::make_unique<TfrmMain>(std::move(boxes), nullptr, start);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMeanings::choose(const QString& list, const QString& item) {
    QVERIFY2(chooseIn(*m_window, list, item), qPrintable(item));
}

void TestMeanings::generate(const QString& seeds, int level) {
    generateIn(*m_window, seeds, level);
}

void TestMeanings::tick(int k, const QStringList& words) {
    TColorCheckListBox* column = m_window->ColumnTable[k];
    for (const QString& word : words) {
        // columnWords() lists headings too, so its index is also the row in the column. A missing
        // word gives -1, which the check below reports by name.
        const int row = int(columnWords(column).indexOf(word));
        QVERIFY2(row >= 0 && !column->isHeading(row), qPrintable(word));
        // Adds to the ticks already there. The order of `words` leaves no trace: what is copied
        // later follows the rows.
        column->setChecked(row, true);
    }
}

QMenu* TestMeanings::openMenu(int k, bool onHeader) {
    // The rows' event goes to the viewport, the widget that lies under the mouse in a scrolling
    // list; the header is a widget of its own and takes the event directly.
    QWidget* target = onHeader ? static_cast<QWidget*>(m_window->HeaderTable[k])
                               : m_window->ColumnTable[k]->viewport();
    const QPoint at(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    // sendEvent handles the event before it returns, and the menu is then still open as the active
    // popup. If nothing opened, the result is null, so callers check it first.
    QApplication::sendEvent(target, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void TestMeanings::choose(int k, const QString& text) {
    QMenu* menu = openMenu(k);
    QVERIFY(menu);
    QAction* found = nullptr;
    // Searches the whole menu, with the word's and history items that itemsOf() leaves out, so
    // "Back" can be chosen as well. The text must match exactly, without the greyed or tick marks.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            found = action;
    }
    // A missing or greyed item fails here with the menu's items in the message, which shows what
    // the text should have been compared with.
    QVERIFY2(found && found->isEnabled(), qPrintable(itemsOf(menu).join(u',')));
    // As a click does: the menu goes, then the item acts.
    menu->close();
    found->trigger();
    // Waits until the menu is destroyed, not merely hidden, so that a later search for a QMenu
    // under the window can't find this one.
    QTRY_VERIFY(!m_window->findChild<QMenu*>());
}

QStringList TestMeanings::cliColumn(const QString& seed, int level, const QStringList& options) {
    // One seed is passed, so the output holds that seed's column first, and the options stand
    // before the seed.
    QStringList arguments{QStringLiteral("--format"), QStringLiteral("json"),
                          QStringLiteral("--level"), QString::number(level)};
    arguments += options;
    arguments.append(seed);
    const ProgramRun run = runProgram(QStringLiteral(VERBALOOM_CLI), arguments);
    // A failed run only warns. Without readable JSON each lookup below gives an empty value, so
    // the result is an empty list and the caller's comparison shows the difference.
    if (run.exitCode != 0)
        qWarning("%s", run.err.constData());
    QStringList words;
    const QJsonArray columns = QJsonDocument::fromJson(run.out).object()[u"columns"].toArray();
    for (const QJsonValue& word : columns.first().toObject()[u"words"].toArray())
        words.append(word.toString());
    return words;
}

void TestMeanings::stayOnMeaning_lastInTheChoiceRowUntickedAndRemembered() {
    auto* box = child<QCheckBox>(QStringLiteral("chkStayOnMeaning"));
    QCOMPARE(box->text(), QStringLiteral("Stay on &meaning"));
    QVERIFY(!box->isChecked());
    // right() is the last pixel inside the combo box, so a greater x means that the check box
    // starts beyond it.
    QVERIFY(box->x() > child<QComboBox>(QStringLiteral("cbWords"))->geometry().right());
    QCOMPARE(box->y(), child<QComboBox>(QStringLiteral("cbWords"))->y());
    // Tab order: from the words combo box to this check box, then on to the Copy button.
    QCOMPARE(child<QComboBox>(QStringLiteral("cbWords"))->nextInFocusChain(), box);
    QCOMPARE(box->nextInFocusChain(), child<QWidget>(QStringLiteral("btnCopy")));
    // Shortcuts reach only the active window, so the test waits for activation before it sends
    // Alt+M, the mnemonic set by the "&" in the text.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), box);

    box->click();
    QVERIFY(box->isChecked());
    // A new window on the same settings shows that the tick was stored and not just held by the
    // old window.
    openWindow();
    QVERIFY(child<QCheckBox>(QStringLiteral("chkStayOnMeaning"))->isChecked());
    // Unticked again and reopened, since "off" must be stored too: without that the earlier tick
    // would come back. The box is looked up anew because the old one went with its window.
    child<QCheckBox>(QStringLiteral("chkStayOnMeaning"))->click();
    openWindow();
    QVERIFY(!child<QCheckBox>(QStringLiteral("chkStayOnMeaning"))->isChecked());
}

void TestMeanings::stayOnMeaning_givesTheCommandLinesColumns_data() {
    QTest::addColumn<bool>("stay");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("gem"); // brilliant's meaning "gem, diamond" followed

    QTest::newRow("unticked, level 2") << false << 2 << true;
    // Neither "gem" nor "diamond" is a word of bright's level 1.
    QTest::newRow("ticked, level 2") << true << 2 << false;
    // One level deeper "gem" must still stay out, so the rule holds along the whole route and not
    // just at the first step.
    QTest::newRow("ticked, level 3") << true << 3 << false;
}

void TestMeanings::stayOnMeaning_givesTheCommandLinesColumns() {
    QFETCH(bool, stay);
    QFETCH(int, level);
    QFETCH(bool, gem);

    // Set before generate(), because the column is made with the choices that stand at that
    // moment.
    child<QCheckBox>(QStringLiteral("chkStayOnMeaning"))->setChecked(stay);
    generate(QStringLiteral("bright"), level);
    const QStringList shown = columnWords(m_window->ColumnTable[1]);
    QCOMPARE(shown, cliColumn(QStringLiteral("bright"), level,
                              {QStringLiteral("--follow"),
                               stay ? QStringLiteral("meaning") : QStringLiteral("all")}));
    // Two empty or equally wrong columns would pass the comparison above. "gem" and "smart" are
    // fixed words that pin down the content: "smart" is there in each row, "gem" only when other
    // meanings are followed.
    QCOMPARE(shown.contains(QStringLiteral("gem")), gem);
    QVERIFY(shown.contains(QStringLiteral("smart")));
}

void TestMeanings::menu_listsTheSeedsMeaningsGreyedByKind_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QStringList>("items");

    const QString english = QStringLiteral("English");
    // Each item starts ticked, since a fresh column uses all its meanings. "Group by meaning" has
    // no tick because a new settings file starts ungrouped.
    QTest::newRow("every kind") << english << QStringLiteral("All kinds")
                                << QStringLiteral("bright")
                                << split("1 · adjective · brilliant, vivid [x]|"
                                         "2 · noun · brightness, light [x]|"
                                         "3 · verb · brighten [x]|All meanings [x]|"
                                         "Group by meaning");
    // Greyed items keep their ticks: the kind filter makes them unavailable but doesn't take them
    // out of the choice, and "All meanings" stays ticked too.
    QTest::newRow("nouns: the others greyed")
        << english << QStringLiteral("Nouns") << QStringLiteral("bright")
        << split("1 · adjective · brilliant, vivid (greyed) [x]|"
                 "2 · noun · brightness, light [x]|"
                 "3 · verb · brighten (greyed) [x]|All meanings [x]|Group by meaning");
    QTest::newRow("no kinds in the language")
        << QStringLiteral("Deutsch") << QStringLiteral("All kinds") << QStringLiteral("hell")
        << split("1 · licht, leuchtend [x]|"
                 "2 · klug, aufgeweckt [x]|"
                 "All meanings [x]|Group by meaning");
    // With no meanings to list, "All meanings" is greyed but still ticked, while grouping can
    // still be chosen because it applies to the window and not to this seed.
    QTest::newRow("no entry: nothing to choose")
        << english << QStringLiteral("All kinds") << QStringLiteral("zzyzx")
        << split("All meanings (greyed) [x]|Group by meaning");
}

void TestMeanings::menu_listsTheSeedsMeaningsGreyedByKind() {
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(QString, seed);
    QFETCH(QStringList, items);

    choose(QStringLiteral("cbLanguage"), language);
    choose(QStringLiteral("cbKind"), kind);
    generate(seed);
    QMenu* menu = openMenu(1);
    QVERIFY(menu);
    QCOMPARE(itemsOf(menu), items);
    menu->close();
    // Neither the change of language nor a seed without an entry may bring up a message box.
    QVERIFY(m_boxes->boxes().isEmpty());
}

void TestMeanings::menu_opensFromHeaderRowsAndMenuKey_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("rows") << QStringLiteral("rows");
    QTest::newRow("header") << QStringLiteral("header");
    QTest::newRow("menu key") << QStringLiteral("menu key");
}

void TestMeanings::menu_opensFromHeaderRowsAndMenuKey() {
    QFETCH(QString, from);

    // Two seeds, so that a menu made for the wrong column shows: car's first meaning is a noun,
    // bright's an adjective.
    generate(QStringLiteral("car bright"));
    QMenu* menu = nullptr;
    if (from == u"menu key") {
        // What the window system sends the focused widget for the menu key:
        // a context menu at its cursor.
        TColorCheckListBox* column = m_window->ColumnTable[2];
        // Puts the cursor on the second row; the rectangle asked for below follows it and gives
        // the event its position.
        column->setItemIndex(1);
        const QPoint at = column->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        // Sent to the column itself, as the focused widget, and not to its viewport as a mouse
        // event would be. The point is therefore in the column's coordinates and is mapped to the
        // screen from there.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, column->mapToGlobal(at));
        QApplication::sendEvent(column, &event);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    } else {
        menu = openMenu(2, from == u"header");
    }
    QVERIFY(menu);
    // The second column's seed, "bright".
    QCOMPARE(itemsOf(menu).first(), QStringLiteral("1 · adjective · brilliant, vivid [x]"));
    menu->close();
}

void TestMeanings::itemText_numberKindAndFirstWords_data() {
    QTest::addColumn<QStringList>("words");
    // Kinds travel as a plain int of flag bits and are turned back with fromInt(); 0 means that no
    // kind is known.
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("more than three words: the first three, then …")
        << split("airy|buoyant|floaty|lighter-than-air") << int(WordKind::Adjective)
        << QStringLiteral("4 · adjective · airy, buoyant, floaty, …")
        << QStringLiteral("4 · adjective") << QStringLiteral("Meaning 4, adjective");
    // The boundary: with exactly three words nothing is left out, so no "…" follows.
    QTest::newRow("three words") << split("airy|buoyant|floaty") << int(WordKind::Noun)
                                 << QStringLiteral("4 · noun · airy, buoyant, floaty")
                                 << QStringLiteral("4 · noun") << QStringLiteral("Meaning 4, noun");
    QTest::newRow("no kind") << split("Haus") << 0 << QStringLiteral("4 · Haus")
                             << QStringLiteral("4") << QStringLiteral("Meaning 4");
    QTest::newRow("two kinds") << split("fast") << int(WordKind::Adjective | WordKind::Adverb)
                               << QStringLiteral("4 · adjective, adverb · fast")
                               << QStringLiteral("4 · adjective, adverb")
                               << QStringLiteral("Meaning 4, adjective, adverb");
    // Without words the item ends after the kind, with no separator left hanging, and so equals
    // the heading.
    QTest::newRow("no words") << QStringList{} << int(WordKind::Adjective)
                              << QStringLiteral("4 · adjective") << QStringLiteral("4 · adjective")
                              << QStringLiteral("Meaning 4, adjective");
}

void TestMeanings::itemText_numberKindAndFirstWords() {
    QFETCH(QStringList, words);
    QFETCH(int, kinds);
    QFETCH(QString, item);
    QFETCH(QString, heading);
    QFETCH(QString, spoken);

    SeedMeanings meanings;
    // A meaning holds its words as what intern() returns, not as text, so the table has to exist
    // before the words are added, and itemText() needs it to read them back.
    meanings.table = std::make_shared<WordTable>();
    SeedMeaning& meaning = meanings.meanings.emplace_back();
    // The number differs from the meaning's place in the list, which is first, so a text built
    // from the position would show 1 and fail.
    meaning.number = 4;
    meaning.kinds = WordKinds::fromInt(kinds);
    for (const QString& word : words)
        meaning.words.push_back(meanings.table->intern(word));
    // The item needs `meanings` for its table; the two titles show no words and take the meaning
    // alone.
    QCOMPARE(MeaningsMenu::itemText(meanings, meaning), item);
    QCOMPARE(MeaningHeadings::title(meaning), heading);
    QCOMPARE(MeaningHeadings::spokenTitle(meaning), spoken);
}

void TestMeanings::chosenMeanings_remakeThatColumnAloneTicksKept_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("stay");
    QTest::addColumn<QString>("untick"); // the item unticked in bright's menu
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("ticked"); // Copy's text after

    // "brilliant" goes with meaning 1, "light" with meaning 2.
    const QString withoutAdjective = QStringLiteral("auto\tlight\t\r\nbrighten\t\r\n\r\n");
    // Copy writes one line for each place in the ticked lists, with a tab after each word. Without
    // "brilliant", car gives auto and bright gives light, brighten: line one is "auto, light",
    // line two has brighten alone because car has run out and adds no empty cell. A blank line
    // ends the text.
    QTest::newRow("level 1") << 1 << false << QStringLiteral("1 · adjective · brilliant, vivid")
                             << QStringLiteral("2,3") << QStringLiteral("2 of 3 meanings")
                             << withoutAdjective;
    QTest::newRow("level 2") << 2 << false << QStringLiteral("1 · adjective · brilliant, vivid")
                             << QStringLiteral("2,3") << QStringLiteral("2 of 3 meanings")
                             << withoutAdjective;
    // Leaving out meaning 2 instead drops "light" and keeps "brilliant", so the ticks kept here
    // are brilliant and brighten.
    QTest::newRow("level 3, staying on meaning")
        << 3 << true << QStringLiteral("2 · noun · brightness, light") << QStringLiteral("1,3")
        << QStringLiteral("2 of 3 meanings")
        << QStringLiteral("auto\tbrilliant\t\r\nbrighten\t\r\n\r\n");
}

void TestMeanings::chosenMeanings_remakeThatColumnAloneTicksKept() {
    QFETCH(int, level);
    QFETCH(bool, stay);
    QFETCH(QString, untick);
    QFETCH(QString, numbers);
    QFETCH(QString, header);
    QFETCH(QString, ticked);

    child<QCheckBox>(QStringLiteral("chkStayOnMeaning"))->setChecked(stay);
    generate(QStringLiteral("car bright"), level);
    const QStringList car = columnWords(m_window->ColumnTable[1]);
    tick(1, {QStringLiteral("auto")});
    // Ticked out of row order on purpose: Copy must give light before brighten, as the column has
    // them.
    tick(2, {QStringLiteral("brighten"), QStringLiteral("brilliant"), QStringLiteral("light")});
    // The choices change after the Generate: the column keeps those it was made with.
    choose(QStringLiteral("cbKind"), QStringLiteral("Verbs"));
    child<QComboBox>(QStringLiteral("cbLevel"))->setCurrentIndex(0);

    // The item is ticked to begin with, so choosing it takes the meaning out.
    choose(2, untick);
    const QStringList follow{QStringLiteral("--follow"),
                             stay ? QStringLiteral("meaning") : QStringLiteral("all")};
    // The command line gets the remaining meanings by number, for example "bright=2,3", along with
    // the level and follow rule that were in force at the Generate.
    QCOMPARE(columnWords(m_window->ColumnTable[2]),
             cliColumn(QStringLiteral("bright"), level,
                       follow + QStringList{QStringLiteral("--meanings"),
                                            QStringLiteral("bright=") + numbers}));
    QCOMPARE(columnWords(m_window->ColumnTable[1]), car);
    // The header's tool tip is rich text; the document reduces it to the plain text that can be
    // compared.
    QTextDocument tip;
    tip.setHtml(m_window->HeaderTable[2]->toolTip());
    // Then the column's count of words.
    QCOMPARE(tip.toPlainText(),
             header + QStringLiteral(" · %1 words").arg(m_window->ColumnTable[2]->count()));
    // Ticks stay with the words still there, in both columns.
    QCOMPARE(m_window->SelectedWordsText(), ticked);
    // Opened again to see the new state: the meaning has lost its tick, and so has "All meanings",
    // which is ticked only while none is left out.
    QMenu* menu = openMenu(2);
    QVERIFY(!itemsOf(menu).contains(untick + QStringLiteral(" [x]")));
    QVERIFY(!itemsOf(menu).contains(QStringLiteral("All meanings [x]")));
    menu->close();
    // This menu was closed directly, so the wait that choose() makes is repeated here before the
    // next menu opens.
    QTRY_VERIFY(!m_window->findChild<QMenu*>());

    // Every meaning again: the column as the Generate made it, ticks kept.
    choose(2, QStringLiteral("All meanings"));
    QCOMPARE(columnWords(m_window->ColumnTable[2]),
             cliColumn(QStringLiteral("bright"), level, follow));
    // With all meanings back, the "2 of 3 meanings" part is gone and the count of words stands
    // alone.
    tip.setHtml(m_window->HeaderTable[2]->toolTip());
    QCOMPARE(tip.toPlainText(), QStringLiteral("%1 words").arg(m_window->ColumnTable[2]->count()));
}

void TestMeanings::grouping_headingsThenWordsByTheirRoutes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("rows");

    const QString english = QStringLiteral("English");
    const QString allKinds = QStringLiteral("All kinds");
    QTest::newRow("level 1: each meaning's own words")
        << english << allKinds << QStringLiteral("bright") << 1
        << split("#1 · adjective|brilliant|vivid|#2 · noun|brightness|light|#3 · verb|brighten");
    // "bright", "smart" and the rest came through brilliant and vivid;
    // "light", met again through brightness, stands once.
    QTest::newRow("level 2: the words that came through them")
        << english << allKinds << QStringLiteral("bright") << 2
        << split("#1 · adjective|brilliant|vivid|bright|smart|gem|diamond|graphic|lively|"
                 "#2 · noun|brightness|light|luminosity|illumination|radiance|pale|weightless|"
                 "#3 · verb|brighten|lighten|cheer");
    // Headings keep the meaning's own number: the noun meaning is still 2 though it is now the
    // first one shown.
    QTest::newRow("nouns: only the meanings that brought words")
        << english << QStringLiteral("Nouns") << QStringLiteral("bright") << 1
        << split("#2 · noun|brightness|light");
    QTest::newRow("no kinds in the language: the number alone")
        << QStringLiteral("Deutsch") << allKinds << QStringLiteral("hell") << 1
        << split("#1|licht|leuchtend|#2|klug|aufgeweckt");
    QTest::newRow("no entry: no rows")
        << english << allKinds << QStringLiteral("zzyzx") << 2 << QStringList{};
}

void TestMeanings::grouping_headingsThenWordsByTheirRoutes() {
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(QString, seed);
    QFETCH(int, level);
    QFETCH(QStringList, rows);

    choose(QStringLiteral("cbLanguage"), language);
    choose(QStringLiteral("cbKind"), kind);
    generate(seed, level);
    // Taken before grouping, as the measure that grouping moves words but neither adds nor loses
    // one.
    const QStringList ungrouped = columnWords(m_window->ColumnTable[1]);
    // Regroups the column already on show, without another Generate; the later generate() covers
    // the other path to the same rows.
    choose(1, QStringLiteral("Group by meaning"));
    TColorCheckListBox* column = m_window->ColumnTable[1];
    QCOMPARE(rowsOf(column), rows);
    QStringList words = columnWords(column);
    // Runs from the last row up, because removing an entry shifts those after it and would break
    // the match between list index and column row.
    for (qsizetype row = words.size() - 1; row >= 0; --row) {
        if (column->isHeading(int(row)))
            words.removeAt(row);
    }
    // Compared as sets since grouping changes the order. Sets hide repeats, so the sizes are
    // compared as well: a word listed under two headings would fail there.
    QCOMPARE(QSet<QString>(words.begin(), words.end()),
             QSet<QString>(ungrouped.begin(), ungrouped.end()));
    QCOMPARE(words.size(), ungrouped.size());
    for (int row = 0; row < column->count(); ++row) {
        if (!column->isHeading(row))
            continue;
        const QModelIndex heading = column->model()->index(row, 0);
        // Screen readers get the spoken title, "Meaning 1, adjective", in place of the shown "1 ·
        // adjective".
        QVERIFY(
            heading.data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Meaning ")));
        QCOMPARE(column->visualRect(heading).height(), 13);
    }
    // The same from a Generate made grouped.
    generate(seed, level);
    QCOMPARE(rowsOf(column), rows);
    // An empty column has no row 0 to ask. The first heading depends on the data: German words
    // have no kind, and among nouns the first meaning shown is 2.
    if (!rows.isEmpty())
        QCOMPARE(column->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
                 language == u"Deutsch" ? QStringLiteral("Meaning 1")
                 : kind == u"Nouns"     ? QStringLiteral("Meaning 2, noun")
                                        : QStringLiteral("Meaning 1, adjective"));
    QVERIFY(m_boxes->boxes().isEmpty());
}

void TestMeanings::grouping_saveAndCopyTakeTicksInRowOrderWithoutHeadings() {
    // The window from init() has already read its settings, so the value takes effect only through
    // the reopening below.
    m_settings->setValue(QStringLiteral("groupByMeaning"), true);
    openWindow();
    QVERIFY(m_window->isGroupedByMeaning());
    generate(QStringLiteral("bright car"), 2);
    QCOMPARE(rowsOf(m_window->ColumnTable[2]).first(), QStringLiteral("#1 · noun"));
    // In the column's order brightness comes before smart; shown, after it.
    tick(1, {QStringLiteral("brightness"), QStringLiteral("smart")});
    // Ticked in reverse of the row order: "auto" must still come out first.
    tick(2, {QStringLiteral("automotive vehicle"), QStringLiteral("auto")});

    child<QPushButton>(QStringLiteral("btnCopy"))->click();
    // smart stands under meaning 1 and brightness under meaning 2, so smart pairs with auto on the
    // first line and brightness with automotive vehicle on the second.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("smart\tauto\t\r\nbrightness\tautomotive vehicle\t\r\n\r\n"));
    const QString path = m_folder->filePath(QStringLiteral("words.txt"));
    // Queued before the click, because the dialog is asked for its answer while the click is being
    // handled.
    m_boxes->answerSaveDialog(path);
    child<QPushButton>(QStringLiteral("btnSave"))->click();
    // The file has the same lines as the clipboard, with commas in place of tabs.
    QCOMPARE(readFile(path), QByteArray("smart,auto,\r\nbrightness,automotive vehicle,\r\n\r\n"));

    // Ungrouped, the column's order again, the ticks kept.
    choose(1, QStringLiteral("Group by meaning"));
    // Only bright's pairing turns round: brightness is now first and meets auto, while car's two
    // words keep their order.
    QCOMPARE(m_window->SelectedWordsText(),
             QStringLiteral("brightness\tauto\t\r\nsmart\tautomotive vehicle\t\r\n\r\n"));
}

void TestMeanings::grouping_headingsSkippedByTicksKeysAndClean() {
    m_settings->setValue(QStringLiteral("groupByMeaning"), true);
    openWindow();
    generate(QStringLiteral("bright"), 2);
    TColorCheckListBox* column = m_window->ColumnTable[1];
    const QStringList rows = rowsOf(column);
    // Fixes the layout that the row numbers below rely on: heading in row 0, eight words in rows 1
    // to 8, the second heading in row 9 and "brightness" in row 10.
    QCOMPARE(rows.at(9), QStringLiteral("#2 · noun"));

    // Every row ticked: the gatherer takes the words alone.
    for (int row = 0; row < column->count(); ++row)
        column->setChecked(row, true);
    QStringList words = rows;
    // Leaves the words in their shown order, which is the order the gatherer has to give.
    words.removeIf([](const QString& row) { return row.startsWith(u'#'); });
    QCOMPARE(m_window->GatherTicked().first().words(), words);
    // " · " stands in this column's headings, so finding it would mean that a heading was copied.
    QVERIFY(!m_window->SelectedWordsText().contains(QStringLiteral(" · ")));

    // A click on a heading changes nothing; the keys pass over it.
    column->uncheckAll();
    // Key presses need an active window and the focus in the column. Row 8, set below, is the last
    // word before the heading.
    QApplication::setActiveWindow(m_window.get());
    column->setFocus();
    column->setItemIndex(8);
    // Aimed at where the heading's check box would be, the spot most likely to tick it; the
    // current row must stay 8.
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->checkBoxRect(9).center());
    QCOMPARE(column->itemIndex(), 8);
    QVERIFY(!column->isChecked(9));
    // Down goes from 8 to 10 and, after the space bar ticks 10, Up goes from 10 back to 8; row 9
    // is never the current row.
    QTest::keyClick(column, Qt::Key_Down);
    QCOMPARE(column->itemIndex(), 10);
    QTest::keyClick(column, Qt::Key_Space);
    QVERIFY(column->isChecked(10));
    QTest::keyClick(column, Qt::Key_Up);
    QCOMPARE(column->itemIndex(), 8);

    // Clean unticks the words and leaves the headings as they were.
    m_boxes->answer(QMessageBox::Yes);
    child<QPushButton>(QStringLiteral("BitBtn2"))->click();
    // With nothing ticked, just the closing line break of the text is left.
    QCOMPARE(m_window->SelectedWordsText(), QStringLiteral("\r\n"));
    QCOMPARE(rowsOf(column), rows);
}

void TestMeanings::grouping_rememberedAndToggledForEveryColumn() {
    generate(QStringLiteral("bright car"), 2);
    const QStringList bright = columnWords(m_window->ColumnTable[1]);
    const QStringList car = columnWords(m_window->ColumnTable[2]);
    QVERIFY(!m_window->isGroupedByMeaning());
    // A key that was never written reads as false, so this holds on a new settings file.
    QVERIFY(!m_settings->value(QStringLiteral("groupByMeaning")).toBool());

    // Chosen in column 2's menu, yet column 1 is grouped as well: the choice belongs to the
    // window. It is stored at once, not when the window closes.
    choose(2, QStringLiteral("Group by meaning"));
    QVERIFY(m_window->isGroupedByMeaning());
    QCOMPARE(rowsOf(m_window->ColumnTable[1]).first(), QStringLiteral("#1 · adjective"));
    QCOMPARE(rowsOf(m_window->ColumnTable[2]).first(), QStringLiteral("#1 · noun"));
    QVERIFY(m_settings->value(QStringLiteral("groupByMeaning")).toBool());
    // A meaning left out leaves its heading out too.
    choose(1, QStringLiteral("1 · adjective · brilliant, vivid"));
    QCOMPARE(rowsOf(m_window->ColumnTable[1]).first(), QStringLiteral("#2 · noun"));

    openWindow();
    QVERIFY(m_window->isGroupedByMeaning());
    generate(QStringLiteral("bright car"), 2);
    QMenu* menu = openMenu(1);
    QVERIFY(itemsOf(menu).contains(QStringLiteral("Group by meaning [x]")));
    menu->close();
    choose(1, QStringLiteral("Group by meaning"));
    // The ungrouped order returns in both columns. bright has all its words again, so the meaning
    // taken out in the former window was not carried over, unlike the grouping.
    QCOMPARE(rowsOf(m_window->ColumnTable[1]), bright);
    QCOMPARE(rowsOf(m_window->ColumnTable[2]), car);
    QVERIFY(!m_settings->value(QStringLiteral("groupByMeaning")).toBool());
}

void TestMeanings::grouping_toolTipsFollowTheirWords() {
    generate(QStringLiteral("bright"), 2);
    choose(1, QStringLiteral("Group by meaning"));
    TColorCheckListBox* column = m_window->ColumnTable[1];
    // Finds the row by its word, because grouping moves words to other rows and the tool tip has
    // to move with them. An unknown word gives row -1, an invalid index and so an empty text.
    const auto toolTip = [column](const QString& word) {
        const int row = int(columnWords(column).indexOf(word));
        return column->model()->index(row, 0).data(Qt::ToolTipRole).toString();
    };
    // The parts are kind, relation, the seed's meaning that led here, the word it came from, and
    // the level.
    QCOMPARE(toolTip(QStringLiteral("smart")),
             QStringLiteral("adjective · similar term · meaning 1 of “bright” · from “brilliant” · "
                            "level 2"));
    QCOMPARE(toolTip(QStringLiteral("brighten")),
             QStringLiteral("verb · synonym · meaning 3 of “bright” · from “bright” · level 1"));
    // "cheer" was reached from "brighten", but its meaning number is still counted among those of
    // the seed "bright": 3, the one that brought "brighten".
    QCOMPARE(toolTip(QStringLiteral("cheer")),
             QStringLiteral("verb · related term · meaning 3 of “bright” · from “brighten” · "
                            "level 2"));
    // Headings are not words from a route, so they show no tool tip.
    QCOMPARE(column->model()->index(0, 0).data(Qt::ToolTipRole).toString(), QString());
}

// Unticking every meaning empties the column, and its note says why.
void TestMeanings::everyMeaningUnticked_columnSaysSo() {
    // Each pass of the loop opens the menu again, since choosing an item closes it. The items stay
    // enabled as the choice shrinks, down to the last one.
    generate(QStringLiteral("bright"), 1);
    for (const char* meaning : {"1 · adjective · brilliant, vivid", "2 · noun · brightness, light",
                                "3 · verb · brighten"})
        choose(1, QString::fromUtf8(meaning));
    QCOMPARE(m_window->ColumnTable[1]->count(), 0);
    // The note names the seed and puts the emptiness down to the chosen meanings.
    QCOMPARE(m_window->ColumnTable[1]->emptyText(),
             QStringLiteral("No words in the chosen meanings of “bright”"));
    // Still enabled with nothing chosen, so it is a way back from the empty column.
    choose(1, QStringLiteral("All meanings"));
    QVERIFY(m_window->ColumnTable[1]->count() > 0);
}

// Back comes back to the columns as the meanings were chosen in them.
void TestMeanings::back_restoresStayOnMeaningAndTheMeaningsChosen() {
    auto* stay = child<QCheckBox>(QStringLiteral("chkStayOnMeaning"));
    // Both things that Back must restore are set away from their defaults: the box is ticked and
    // meaning 3 is taken out.
    stay->setChecked(true);
    generate(QStringLiteral("bright"), 2);
    choose(1, QStringLiteral("3 · verb · brighten"));
    const QStringList chosen = columnWords(m_window->ColumnTable[1]);
    // The second Generate differs in the box, the seed and the level, so what Back shows can't
    // simply be left over from it.
    stay->setChecked(false);
    generate(QStringLiteral("car"), 1);
    choose(1, QStringLiteral("Back"));
    // Back sets the check box as well as the column, so the choices on show agree with the words.
    QVERIFY(stay->isChecked());
    QCOMPARE(columnWords(m_window->ColumnTable[1]), chosen);
    QTextDocument tip;
    tip.setHtml(m_window->HeaderTable[1]->toolTip());
    // Compares just the beginning, as the count of words follows it.
    QVERIFY2(tip.toPlainText().startsWith(QStringLiteral("2 of 3 meanings")),
             qPrintable(tip.toPlainText()));
}

// Supplies main() with an application object and runs the private slots as tests. The class is
// declared in a .cpp file, so its moc output has to be included here, after the class.
QTEST_MAIN(TestMeanings)
#include "TestMeanings.moc"
