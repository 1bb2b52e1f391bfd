// SPDX-License-Identifier: MIT
#include "tests/app/window/ScriptedModalBoxes.h"

#include "app/window/ButtonNote.h"
#include "app/window/FontCoverage.h"
#include "app/window/GlyphButton.h"
#include "app/window/HandlerGuard.h"
#include "app/window/HyperlinkLabel.h"
#include "app/window/MainForm.h"
#include "app/window/Pictures.h"
#include "app/window/SaveFileTypes.h"
#include "app/window/StandardErrorReport.h"
#include "app/window/VerbaloomApplication.h"
#include "app/window/WindowPlacement.h"

#include "tests/TestFiles.h"

#include "controls/ColorCheckListBox.h"
#include "controls/ReadableColours.h"

#include "text/WordList.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

// Tests the window around the lookups: its start, geometry, tab order, languages offered,
// pictures, colours, keys, dialogs and layout, and the guard that turns an escaped exception into
// a report. init() builds the window on scripted boxes but leaves it hidden; showWindow() shows it
// and waits for its designed outer size. Tests with thesauri of their own call useDataFolder() and
// then build another window. cleanup() puts back what the whole process shares: palette,
// environment and the application's report boxes. Some tests skip themselves unless they run on a
// certain screen or scale.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp_showsOnlyToolbarLogoAndFooter();
    void controls_haveDesignedBoundsCaptionsAndHints_data();
    void controls_haveDesignedBoundsCaptionsAndHints();
    void startUp_focusOnGenerateAndTabOrderAsDesigned();
    void choices_haveCaptionsShortcutsAndAccessibleNames_data();
    void choices_haveCaptionsShortcutsAndAccessibleNames();
    void languages_eachFileOnceByItsOwnNameSorted();
    void languages_inAScriptNoFontHas_namedInEnglishUnshaped();
    void fontCoverage_tellsWhetherAFontHasEveryLetter_data();
    void fontCoverage_tellsWhetherAFontHasEveryLetter();
    void language_noneInstalled_dropDownShowsItsWholePlaceholder();
    void language_runChoiceThenKeptThenEnglishThenFirst_data();
    void language_runChoiceThenKeptThenEnglishThenFirst();
    void pictures_drawUnscaledCroppedAndCentred();
    void glyphs_haveTheirSizes();
    void pictures_at2x_haveTwiceThePixelsInTheSameSpace_data();
    void pictures_at2x_haveTwiceThePixelsInTheSameSpace();
    void palette_everyTextReadsAtLeast4point5To1_data();
    void palette_everyTextReadsAtLeast4point5To1();
    void placement_keepsDesignedBoundsOnlyWhereTheyFit_data();
    void placement_keepsDesignedBoundsOnlyWhereTheyFit();
    void smallScreen_windowOpensMovedAndShrunkOntoIt();
    void highDensityScreen_windowDrawsThe2xPictures();
    void shortcuts_ctrlSSavesAndCtrlQCloses();
    void modalBox_showsPlainTextAndEnterPressesTheDefault_data();
    void modalBox_showsPlainTextAndEnterPressesTheDefault();
    void saveDialog_suffixFollowsTheTypeChosen_data();
    void saveDialog_suffixFollowsTheTypeChosen();
    void enterKey_runsTheDefaultOrFocusedButton_data();
    void enterKey_runsTheDefaultOrFocusedButton();
    void editBox_focusedWithItsDesignedText_selectsItWhole_data();
    void editBox_focusedWithItsDesignedText_selectsItWhole();
    void layout_sharesClientWidthAmongColumnsInUse_data();
    void layout_sharesClientWidthAmongColumnsInUse();
    void layout_withoutColumnsInUse_onlyStretchesEditBox();
    void layout_atTheSmallestSize_everyControlWholeAndApart_data();
    void layout_atTheSmallestSize_everyControlWholeAndApart();
    void note_atTheSmallestSize_showsWholeUnderItsButton_data();
    void note_atTheSmallestSize_showsWholeUnderItsButton();
    void resize_belowLimits_isHeldAtTheLimit_data();
    void resize_belowLimits_isHeldAtTheLimit();
    void close_releasesWordAppWithoutMessages();
    void engineMessages_andSaveDialog_goThroughTheSeam();

    void applicationTitle_followsProgramName_data();
    void applicationTitle_followsProgramName();
    void guard_turnsEscapedFailureIntoStandardErrorReport_data();
    void guard_turnsEscapedFailureIntoStandardErrorReport();
    void application_keepsEventLoopGoingAfterThrowingHandler();

private:
    // Searches m_window alone, so a test that builds a `window` of its own has to call findChild
    // on that one. A missing control ends the program through qFatal, so the result is used
    // unchecked.
    template <typename T> T* child(const QString& name) const {
        auto* found = m_window->findChild<T*>(name);
        if (!found)
            qFatal("No control %s", qPrintable(name));
        return found;
    }
    void showWindow();
    // A data folder holding `files`, which the thesaurus languages are then
    // looked for in alone: "PATH" copies tests/data/languages/PATH, "PATH =
    // FIXTURE" copies another fixture, "PATH -> TARGET" makes a link.
    void useDataFolder(const QStringList& files);

    // Owned by m_window and gone with it. A test that replaces m_window has to set this to the new
    // window's boxes, since cleanup() reads it.
    ScriptedModalBoxes* m_boxes = nullptr;
    std::unique_ptr<TfrmMain> m_window;
    // The application's palette at the start, which cleanup() sets again because a palette set by
    // a test would stay for the tests after it.
    QPalette m_standardPalette;
    // Deletes the folder and what is in it when it is reset or replaced. Null in tests that stay
    // with the thesauri the environment already leads to.
    std::unique_ptr<QTemporaryDir> m_dataFolder;
    QByteArray m_dataDirs;
};

namespace {

// qt6ct's "darker" colour scheme, role by role.
QPalette darkerPalette() {
    QPalette palette;
    const struct {
        QPalette::ColorRole role;
        QRgb colour;
    } roles[] = {{QPalette::WindowText, 0xffffff},    {QPalette::Button, 0x424245},
                 {QPalette::Light, 0x979797},         {QPalette::Midlight, 0x5e5c5b},
                 {QPalette::Dark, 0x302f2e},          {QPalette::Mid, 0x4a4947},
                 {QPalette::Text, 0xffffff},          {QPalette::BrightText, 0xffffff},
                 {QPalette::ButtonText, 0xffffff},    {QPalette::Base, 0x3d3d3d},
                 {QPalette::Window, 0x222020},        {QPalette::Shadow, 0xe7e4e0},
                 {QPalette::Highlight, 0x12608a},     {QPalette::HighlightedText, 0xf9f9f9},
                 {QPalette::Link, 0x0986d3},          {QPalette::LinkVisited, 0xa70b06},
                 {QPalette::AlternateBase, 0x5c5b5a}, {QPalette::ToolTipBase, 0x3f3f36},
                 {QPalette::ToolTipText, 0xffffff}};
    // Without a colour group setColor sets active, inactive and disabled alike, so greyed text is
    // no dimmer in this palette. fromRgb ignores alpha, which these six-digit values leave at
    // zero.
    for (const auto& entry : roles)
        palette.setColor(entry.role, QColor::fromRgb(entry.colour));
    return palette;
}

// The contrast of what is drawn in an area: its commonest colour is the
// background, the pixel furthest from it the text.
double measuredContrast(const QImage& area, QColor* textColour = nullptr) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // On a tie the colour met first stays, and a QHash has no fixed order. An area to be
        // measured should therefore hold clearly more background than text.
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // The contrast of a colour with itself. An area where nothing was drawn, or an empty one,
    // keeps this value and so fails a limit of 4.5 instead of passing unnoticed.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio =
            ReadableColours::contrastRatio(QColor::fromRgb(it.key()), QColor::fromRgb(background));
        if (ratio > best) {
            best = ratio;
            if (textColour)
                *textColour = QColor::fromRgb(it.key());
        }
    }
    return best;
}

} // namespace

// Runs once, before a test has changed the palette or the variable. cleanup() goes back to these
// two values after each test.
void TestMainWindow::initTestCase() {
    m_standardPalette = QApplication::palette();
    m_dataDirs = qgetenv("XDG_DATA_DIRS");
}

void TestMainWindow::init() {
    auto boxes = std::make_unique<ScriptedModalBoxes>();
    m_boxes = boxes.get();
    m_window = std::make_unique<TfrmMain>(std::move(boxes));
    // Building the window has to be silent. A box here would also put the counts the tests make
    // later out by one.
    QVERIFY(m_boxes->boxes().isEmpty());
}

void TestMainWindow::cleanup() {
    // An answer left over stands for a box that should have come and did not.
    // Checked once everything is put back, so that a failure here leaks nothing.
    const int unusedAnswers = m_boxes ? m_boxes->unusedAnswers() : 0;
    // The application outlives the window. It has to let go of the boxes before the reset below
    // deletes them, or a later report would use a dead pointer.
    qobject_cast<VerbaloomApplication*>(qApp)->setReportBoxes(nullptr);
    m_window.reset();
    QApplication::setPalette(m_standardPalette);
    m_boxes = nullptr;
    // Put back before the folder is deleted, so that the variable does not go on naming a folder
    // that is gone.
    qputenv("XDG_DATA_DIRS", m_dataDirs);
    m_dataFolder.reset();
    QCOMPARE(unusedAnswers, 0);
}

void TestMainWindow::useDataFolder(const QStringList& files) {
    m_dataFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dataFolder->isValid());
    const QDir folder(m_dataFolder->path());
    for (const QString& file : files) {
        // One part for a plain path, three for the other two forms. The first part is the file to
        // make and the last its source, which for a plain path are the same string. A path must
        // therefore hold no space.
        const QStringList parts = file.split(u' ');
        // Makes the folders above the file, since neither copying nor linking does. For a folder
        // that is already there mkpath just succeeds.
        QVERIFY(folder.mkpath(QFileInfo(parts.first()).path()));
        const QString path = folder.filePath(parts.first());
        // The target goes into the link as written, so a relative one counts from the link's own
        // folder: "../../mythes/" in a link in myspell/dicts leads back to the mythes folder
        // beside myspell.
        if (parts.size() == 3 && parts[1] == u"->")
            QVERIFY(QFile::link(parts[2], path));
        else
            QVERIFY(QFile::copy(fixture(QStringLiteral("languages/") + parts.last()), path));
    }
    // Windows built from now on look here. The one init() made was built before, which is why the
    // tests that call this build another.
    qputenv("XDG_DATA_DIRS", m_dataFolder->path().toLocal8Bit());
}

// For tests on a screen that has room for the designed size. Those meant for a small screen or a
// large scale show the window themselves, because the comparison below would time out there.
void TestMainWindow::showWindow() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The designed size is the outer one: the frame comes off the window's own.
    QTRY_COMPARE(m_window->frameGeometry().size(), QSize(949, 598));
}

void TestMainWindow::startUp_showsOnlyToolbarLogoAndFooter() {
    showWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Verbaloom"));
    QCOMPARE(m_window->frameGeometry(), QRect(159, 153, 949, 598));
    QVERIFY(!m_window->closeRequested());
    QVERIFY(m_window->WordApp() != nullptr);

    // isVisible() is true only when the parents are shown too, so these checks need the window on
    // the screen.
    for (const char* shown : {"ClientPanel", "Panel", "Image1", "Image2", "Panel1"})
        QVERIFY2(child<QWidget>(QLatin1String(shown))->isVisible(), shown);
    QVERIFY(!child<QProgressBar>(QStringLiteral("pb"))->isVisible());
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(m_window->ColumnTable[k]->objectName(), QStringLiteral("clbWords%1").arg(k));
        QCOMPARE(m_window->HeaderTable[k]->objectName(), QStringLiteral("Label%1").arg(k));
        QVERIFY(!m_window->ColumnTable[k]->isVisible());
        QVERIFY(!m_window->HeaderTable[k]->isVisible());
        QCOMPARE(m_window->ColumnTable[k]->itemHeight(), 13);
        QCOMPARE(m_window->HeaderTable[k]->height(), 13);
        QVERIFY(m_window->HeaderTable[k]->font().bold());
    }
    // The columns count from 1 to 10. The number after the last has to throw instead of giving a
    // pointer that leads nowhere.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, m_window->ColumnTable[11]);

    auto* level = child<QComboBox>(QStringLiteral("cbLevel"));
    QVERIFY(!level->isEditable());
    QCOMPARE(level->currentIndex(), 0);
    QCOMPARE(level->count(), 3);
    QCOMPARE(level->itemText(2), QStringLiteral("Level 3"));
}

// `bounds` is compared with geometry(), which counts from a control's parent and not from the
// window. Hence the toolbar and the small logo in it can both start at 1, 1.
void TestMainWindow::controls_haveDesignedBoundsCaptionsAndHints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");

    // In a client area of 949 x 598: the client panel is 949 wide, the toolbar
    // stretches inside its bevel, edWords ends 10 short of the right edge.
    // The toolbar sizes itself to its contents: the second row of drop-downs
    // ends at 81, and the bevel and a pixel follow.
    QTest::newRow("Panel") << QStringLiteral("Panel") << QRect(1, 1, 947, 83) << QString()
                           << QString();
    QTest::newRow("Panel1") << QStringLiteral("Panel1") << QRect(0, 567, 949, 31) << QString()
                            << QString();
    QTest::newRow("Image2") << QStringLiteral("Image2") << QRect(1, 1, 192, 56) << QString()
                            << QString();
    QTest::newRow("Image1") << QStringLiteral("Image1") << QRect(216, 224, 497, 233) << QString()
                            << QString();
    QTest::newRow("edWords") << QStringLiteral("edWords") << QRect(200, 4, 739, 19)
                             << QStringLiteral("type up to ten words and press generate")
                             << QString();
    // The four buttons are 89 wide but start 88 apart, at 200, 288, 376 and 464, so neighbours
    // share one column of pixels. The overlap test further down makes an exception for that.
    QTest::newRow("btnGenerate") << QStringLiteral("btnGenerate") << QRect(200, 23, 89, 32)
                                 << QStringLiteral("Generate")
                                 << QStringLiteral("Generate simila words");
    QTest::newRow("btnSave") << QStringLiteral("btnSave") << QRect(288, 23, 89, 32)
                             << QStringLiteral("Save")
                             << QStringLiteral("Save selected words to file");
    QTest::newRow("btnCopy") << QStringLiteral("btnCopy") << QRect(376, 23, 89, 32)
                             << QStringLiteral("Copy")
                             << QStringLiteral("Copy selected words to clipboard");
    QTest::newRow("BitBtn2") << QStringLiteral("BitBtn2") << QRect(464, 23, 89, 32)
                             << QStringLiteral("Clean") << QStringLiteral("Clean selected words");
    QTest::newRow("cbLevel") << QStringLiteral("cbLevel") << QRect(560, 27, 81, 21)
                             << QStringLiteral("Level 1") << QString();
    // Anchored right: keeps its designed 32 pixels to the toolbar's edge.
    QTest::newRow("pb") << QStringLiteral("pb") << QRect(648, 29, 267, 17) << QString()
                        << QString();
}

void TestMainWindow::controls_haveDesignedBoundsCaptionsAndHints() {
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(QString, hint);

    showWindow();
    // showWindow() has made the outer size 949 x 598, frame included. The bounds were worked out
    // for a client area of that size, so the window is set to it without the frame.
    m_window->resize(949, 598);
    QTRY_COMPARE(m_window->size(), QSize(949, 598));
    auto* control = child<QWidget>(name);
    QCOMPARE(control->geometry(), bounds);
    QCOMPARE(control->toolTip(), hint);
    // Captions are compared for buttons, edit boxes and drop-downs. For panels, pictures and the
    // progress bar the empty caption in the table is not looked at.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        auto* glyphButton = qobject_cast<GlyphButton*>(button);
        QVERIFY(glyphButton);
        QCOMPARE(glyphButton->margin(), 5);
        QCOMPARE(glyphButton->spacing(), 5);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(edit->text(), caption);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QCOMPARE(combo->currentText(), caption);
    }
}

void TestMainWindow::startUp_focusOnGenerateAndTabOrderAsDesigned() {
    showWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(QStringLiteral("btnGenerate")));

    // The columns are hidden until a Generate, and the walk below leaves hidden widgets out, so
    // they are shown to get their places into the order.
    for (int k = 1; k <= 10; ++k)
        m_window->ColumnTable[k]->show();
    QStringList order;
    QWidget* widget = QApplication::focusWidget();
    // The focus chain is a ring. The walk starts on the focused button and ends on coming back to
    // it; the condition comes last because it would be false at the very start.
    do {
        // Keeps what Tab can stop at. Widgets without a name, such as the inner parts of a list,
        // are passed over since the expected order is given by name.
        if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->objectName().isEmpty())
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != QApplication::focusWidget());
    // The columns follow in an order that is not their numbers': 1, 2, 3, 5, 10, 8, 7, 4, 6, 9.
    // The test fixes this order, so sorting the list would break it.
    const QStringList expected{QStringLiteral("btnGenerate"), QStringLiteral("btnSave"),
                               QStringLiteral("edWords"),     QStringLiteral("cbLevel"),
                               QStringLiteral("cbLanguage"),  QStringLiteral("cbKind"),
                               QStringLiteral("cbWords"),     QStringLiteral("chkStayOnMeaning"),
                               QStringLiteral("btnCopy"),     QStringLiteral("BitBtn2"),
                               QStringLiteral("clbWords1"),   QStringLiteral("clbWords2"),
                               QStringLiteral("clbWords3"),   QStringLiteral("clbWords5"),
                               QStringLiteral("clbWords10"),  QStringLiteral("clbWords8"),
                               QStringLiteral("clbWords7"),   QStringLiteral("clbWords4"),
                               QStringLiteral("clbWords6"),   QStringLiteral("clbWords9")};
    QCOMPARE(order, expected);
    QCOMPARE(child<QWidget>(QStringLiteral("pb"))->focusPolicy(), Qt::NoFocus);
}

void TestMainWindow::choices_haveCaptionsShortcutsAndAccessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("shortcut");

    // The two fixture thesauri, English first as the default.
    QTest::newRow("cbLanguage") << QStringLiteral("cbLanguage") << QStringLiteral("lbLanguage")
                                << QStringLiteral("Thesaurus language")
                                << QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}
                                << int(Qt::Key_L);
    QTest::newRow("cbKind") << QStringLiteral("cbKind") << QStringLiteral("lbKind")
                            << QStringLiteral("Kind of word")
                            << QStringList{QStringLiteral("All kinds"), QStringLiteral("Nouns"),
                                           QStringLiteral("Verbs"), QStringLiteral("Adjectives"),
                                           QStringLiteral("Adverbs")}
                            << int(Qt::Key_K);
    QTest::newRow("cbWords") << QStringLiteral("cbWords") << QStringLiteral("lbWords")
                             << QStringLiteral("Words")
                             << QStringList{QStringLiteral("Related words"),
                                            QStringLiteral("Synonyms only"),
                                            QStringLiteral("Broader words"),
                                            QStringLiteral("Opposites")}
                             << int(Qt::Key_W);
}

void TestMainWindow::choices_haveCaptionsShortcutsAndAccessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, accessibleName);
    QFETCH(QStringList, items);
    QFETCH(int, shortcut);

    showWindow();
    // Focus and Alt shortcuts need an active window, so the test waits for that before it sends a
    // key.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* choice = child<QComboBox>(name);
    QVERIFY(!choice->isEditable());
    QStringList shown;
    for (int i = 0; i < choice->count(); ++i)
        shown.append(choice->itemText(i));
    QCOMPARE(shown, items);
    // The buddy is what sends the caption's Alt letter to the drop-down, and the accessible
    // relation checked below has to name the same label.
    QCOMPARE(child<QLabel>(caption)->buddy(), choice);
    QVERIFY(!choice->toolTip().isEmpty());
    QCOMPARE(choice->accessibleName(), accessibleName);
    // Screen readers on Linux read a drop-down's name from the caption that labels it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(choice);
    QVERIFY(accessible);
    const auto labels = accessible->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), child<QLabel>(caption));
    // Alt and the caption's underlined letter reach the drop-down.
    QTest::keyClick(m_window.get(), Qt::Key(shortcut), Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), choice);
}

void TestMainWindow::languages_eachFileOnceByItsOwnNameSorted() {
    // As Debian installs them: Spanish tags lead to one file, a second folder
    // links to the first, and Guarani is a language the locale data lacks.
    useDataFolder(
        {QStringLiteral("mythes/th_en_US_v2.dat"), QStringLiteral("mythes/th_en_US_v2.idx"),
         QStringLiteral("mythes/th_de_DE_v2.dat"), QStringLiteral("mythes/th_de_DE_v2.idx"),
         QStringLiteral("mythes/th_es_ES_v2.dat = mythes/th_en_US_v2.dat"),
         QStringLiteral("mythes/th_es_AR_v2.dat -> th_es_ES_v2.dat"),
         QStringLiteral("mythes/th_es_MX_v2.dat -> th_es_ES_v2.dat"),
         QStringLiteral("mythes/th_en_AU_v2.dat = mythes/th_en_US_v2.dat"),
         QStringLiteral("mythes/th_gug_PY_v2.dat = mythes/th_de_DE_v2.dat"),
         QStringLiteral("myspell/dicts/th_de_DE_v2.dat -> ../../mythes/th_de_DE_v2.dat")});
    // m_window was built in init(), before the folder changed, so the names are read from a second
    // window.
    TfrmMain window(std::make_unique<ScriptedModalBoxes>());
    auto* languages = window.findChild<QComboBox*>(QStringLiteral("cbLanguage"));
    QStringList shown;
    QStringList tags;
    for (int i = 0; i < languages->count(); ++i) {
        shown.append(languages->itemText(i));
        tags.append(languages->itemData(i).toString());
    }
    // Eight .dat paths give five entries: es_AR and es_MX are links to the es_ES file, and the one
    // in myspell/dicts to the German file. en_AU has the same contents as en_US but is a file of
    // its own, so it stays. The two English entries carry their country, the single Spanish one
    // does not.
    QCOMPARE(shown,
             (QStringList{QStringLiteral("Avañe'ẽ"), QStringLiteral("Deutsch"),
                          QStringLiteral("English (Australia)"),
                          QStringLiteral("English (United States)"), QStringLiteral("español")}));
    // The tag is kept in the item's data beside the name shown. Of the three Spanish tags it is
    // es_ES, that of the file the links lead to.
    QCOMPARE(tags, (QStringList{QStringLiteral("gug_PY"), QStringLiteral("de_DE"),
                                QStringLiteral("en_AU"), QStringLiteral("en_US"),
                                QStringLiteral("es_ES")}));
    // The entry chosen is not the first in the list but the United States English one, the default
    // when nothing else was asked for.
    QCOMPARE(languages->currentText(), QStringLiteral("English (United States)"));
    QCOMPARE(window.language().tag(), QStringLiteral("en_US"));
}

// Nepali's own name, in Devanagari, which no font installed here has (only
// DejaVu's, by script/setup): shown in English, sorted as it is shown, and
// never laid out, which would warn once for every font Qt tries.
void TestMainWindow::languages_inAScriptNoFontHas_namedInEnglishUnshaped() {
    if (!QFontDatabase::families(QFontDatabase::Devanagari).isEmpty())
        QSKIP("A font for Devanagari is installed");
    // Set before the window is built: it covers warnings from here to the end of the test, so
    // laying out the name while the window is built, shown or opened would be caught.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("OpenType support missing")));
    // No .idx files are copied: a thesaurus is listed for its .dat file alone.
    useDataFolder({QStringLiteral("mythes/th_en_US_v2.dat"),
                   QStringLiteral("mythes/th_de_DE_v2.dat"),
                   QStringLiteral("mythes/th_ne_NP_v2.dat = mythes/th_de_DE_v2.dat"),
                   QStringLiteral("mythes/th_el_GR_v2.dat = mythes/th_en_US_v2.dat")});
    TfrmMain window(std::make_unique<ScriptedModalBoxes>());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* languages = window.findChild<QComboBox*>(QStringLiteral("cbLanguage"));
    // Opens the list so that its rows are drawn, not just the entry chosen; the short wait lets
    // the painting happen before the list is closed.
    languages->showPopup();
    QTest::qWait(50);
    languages->hidePopup();
    QStringList shown;
    for (int i = 0; i < languages->count(); ++i)
        shown.append(languages->itemText(i));
    // "Nepali" stands after "English" because the sorting goes by the name shown, and the Greek
    // name comes after the Latin ones.
    QCOMPARE(shown, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English"),
                                 QStringLiteral("Nepali"), QStringLiteral("Ελληνικά")}));
    // Only the name shown gives way to English. The entry still stands for ne_NP.
    QCOMPARE(languages->itemData(2).toString(), QStringLiteral("ne_NP"));
}

void TestMainWindow::fontCoverage_tellsWhetherAFontHasEveryLetter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("covered");
    // For a text no font here covers: a writing system whose font would cover it.
    QTest::addColumn<int>("unless");

    // Means that no writing system is asked about, so the row is not skipped for an installed
    // font.
    const int none = -1;
    QTest::newRow("Latin") << QStringLiteral("English (United States)") << true << none;
    QTest::newRow("Latin with a combining mark") << QStringLiteral("Avañe'ẽ") << true << none;
    QTest::newRow("Greek") << QStringLiteral("Ελληνικά") << true << none;
    QTest::newRow("Cyrillic") << QStringLiteral("українська") << true << none;
    // An empty text has no letter that could be lacking, so it counts as covered.
    QTest::newRow("nothing") << QString() << true << none;
    QTest::newRow("Devanagari") << QStringLiteral("नेपाली") << false
                                << int(QFontDatabase::Devanagari);
    // One part that no font has is enough to make the whole text uncovered, whatever the Latin
    // letters around it.
    QTest::newRow("Devanagari after Latin")
        << QStringLiteral("Nepali (नेपाल)") << false << int(QFontDatabase::Devanagari);
    QTest::newRow("Han") << QStringLiteral("中文") << false
                         << int(QFontDatabase::SimplifiedChinese);
    // The font database names no writing system for it.
    QTest::newRow("Canadian syllabics") << QStringLiteral("ᐃᓄᒃᑎᑐᑦ") << false << none;
}

void TestMainWindow::fontCoverage_tellsWhetherAFontHasEveryLetter() {
    QFETCH(QString, text);
    QFETCH(bool, covered);
    QFETCH(int, unless);

    // The rows with `covered` false hold only while no such font is installed. Where one is, the
    // right answer is the other one, so the row is skipped.
    if (unless >= 0 && !QFontDatabase::families(QFontDatabase::WritingSystem(unless)).isEmpty())
        QSKIP("A font for it is installed");
    // Asking must not lay the text out either: the warning that shaping would bring fails the
    // test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("OpenType support missing")));
    FontCoverage coverage;
    QCOMPARE(coverage.covers(text), covered);
}

// Its size hint allows seven letters where a drop-down has no items, and it
// resizes itself to that hint now and then.
void TestMainWindow::language_noneInstalled_dropDownShowsItsWholePlaceholder() {
    // With no files listed this makes an empty folder and leads the lookup to it.
    useDataFolder({});
    TfrmMain window(std::make_unique<ScriptedModalBoxes>());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Leaves time for a later resize to its hint, which a check made right after showing could
    // miss.
    QTest::qWait(100);
    auto* languages = window.findChild<QComboBox*>(QStringLiteral("cbLanguage"));
    QCOMPARE(languages->count(), 0);
    QVERIFY(!languages->isEnabled());
    const QString text = languages->placeholderText();
    QCOMPARE(text, QStringLiteral("No thesaurus installed"));
    QStyleOptionComboBox option;
    option.initFrom(languages);
    // The part of the drop-down left for text once the frame and the arrow are taken off.
    // Comparing the full width would let a text pass that runs under the arrow.
    const QRect field = languages->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, languages);
    QVERIFY2(field.width() >= languages->fontMetrics().boundingRect(text).width(),
             qPrintable(QStringLiteral("%1 pixels for %2")
                            .arg(field.width())
                            .arg(languages->fontMetrics().boundingRect(text).width())));
    const auto* kindCaption = window.findChild<QLabel*>(QStringLiteral("lbKind"));
    // A wider drop-down must push the next caption along. Without this check the placeholder could
    // fit and still cover its neighbour.
    QVERIFY(kindCaption->x() > languages->geometry().right());
}

void TestMainWindow::language_runChoiceThenKeptThenEnglishThenFirst_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("kept");   // from an earlier run
    QTest::addColumn<QString>("run");    // --language
    QTest::addColumn<QString>("chosen"); // in the window, after start; empty: none
    QTest::addColumn<QString>("shown");  // empty: none installed
    QTest::addColumn<QString>("tag");    // the language used
    QTest::addColumn<QString>("keptAfter");

    const QString none;
    const QStringList both{QStringLiteral("mythes/th_de_DE_v2.dat"),
                           QStringLiteral("mythes/th_en_US_v2.dat")};
    const QStringList german{QStringLiteral("mythes/th_de_DE_v2.dat")};
    const QString de = QStringLiteral("de_DE");
    const QString en = QStringLiteral("en_US");
    const QString deutsch = QStringLiteral("Deutsch");
    const QString english = QStringLiteral("English");
    QTest::newRow("nothing kept: United States English")
        << both << none << none << none << english << en << none;
    QTest::newRow("kept") << both << de << none << none << deutsch << de << de;
    // The default is used for this run but not written: `keptAfter` is still fr_FR, so the earlier
    // choice is not lost while its thesaurus is away.
    QTest::newRow("kept, no longer installed: the default, without a box")
        << both << QStringLiteral("fr_FR") << none << none << english << en
        << QStringLiteral("fr_FR");
    QTest::newRow("--language wins for this run and is not kept")
        << both << de << en << none << english << en << de;
    // Only a choice in the window is written to the settings, here from en to de. The row above
    // shows that --language leaves them alone, and the next that a choice made in such a run is
    // kept as well.
    QTest::newRow("chosen in the window: kept")
        << both << en << none << deutsch << deutsch << de << de;
    QTest::newRow("chosen in a run of --language: kept")
        << both << none << de << english << english << en << en;
    QTest::newRow("no English: the first")
        << german << none << none << none << deutsch << de << none;
    // With nothing installed neither the kept language nor another can be shown, yet language()
    // still has to answer, and gives en_US.
    QTest::newRow("none installed: English, for Generate to say what it looked for")
        << QStringList{} << de << none << none << none << en << de;
}

void TestMainWindow::language_runChoiceThenKeptThenEnglishThenFirst() {
    QFETCH(QStringList, installed);
    QFETCH(QString, kept);
    QFETCH(QString, run);
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    QFETCH(QString, tag);
    QFETCH(QString, keptAfter);

    useDataFolder(installed);
    // The settings lie in the test's own temporary folder, so the user's real ones are not read or
    // written, and they are deleted along with it.
    QSettings settings(m_dataFolder->filePath(QStringLiteral("verbaloom.conf")),
                       QSettings::IniFormat);
    if (!kept.isEmpty())
        settings.setValue(QStringLiteral("language"), kept);
    auto boxes = std::make_unique<ScriptedModalBoxes>();
    // A reference taken before the boxes are moved into the window. It stays good because the
    // window, which owns them from then on, lives to the end of the function.
    const ScriptedModalBoxes& shownBoxes = *boxes;
    TfrmMain window(std::move(boxes), nullptr, {&settings, run});
    auto* languages = window.findChild<QComboBox*>(QStringLiteral("cbLanguage"));
    // Choosing by text on a list that cannot be edited picks the entry with that text. It changes
    // the entry as a choice in the open window would, which is what should be written to the
    // settings.
    if (!chosen.isEmpty())
        languages->setCurrentText(chosen);

    QCOMPARE(languages->currentText(), shown);
    QCOMPARE(languages->isEnabled(), !shown.isEmpty());
    QCOMPARE(window.language().tag(), tag);
    // Read through the same QSettings object the window was given, so no sync to the file is
    // needed to see what it wrote.
    QCOMPARE(settings.value(QStringLiteral("language")).toString(), keptAfter);
    QVERIFY(shownBoxes.boxes().isEmpty());
}

void TestMainWindow::pictures_drawUnscaledCroppedAndCentred() {
    showWindow();
    const QImage small = Pictures::smallLogo();
    const QImage large = Pictures::largeLogo();
    QCOMPARE(small.size(), QSize(195, 53));
    QCOMPARE(large.size(), QSize(442, 120));

    // Image2 is 192 wide: the picture's left 192 columns, unscaled.
    const QImage image2 = child<QLabel>(QStringLiteral("Image2"))->grab().toImage();
    // 191, 52 is the last pixel that label and picture both have: the label is 192 wide and the
    // picture 195, 53 high. A picture scaled to fit would differ most at this corner.
    for (const QPoint p : {QPoint(0, 0), QPoint(191, 52), QPoint(100, 30)})
        QCOMPARE(image2.pixelColor(p), small.pixelColor(p));

    // Image1 is 497 x 233: the picture sits unscaled in its middle.
    const QImage image1 = child<QLabel>(QStringLiteral("Image1"))->grab().toImage();
    // Whole pixels, rounded down: 497 - 442 = 55 gives 27, and 233 - 120 = 113 gives 56. Adding
    // this to a point of the picture gives its place in the label.
    const QPoint offset((497 - 442) / 2, (233 - 120) / 2);
    for (const QPoint p : {QPoint(0, 0), QPoint(441, 119), QPoint(200, 60)})
        QCOMPARE(image1.pixelColor(p + offset), large.pixelColor(p));
}

void TestMainWindow::glyphs_haveTheirSizes() {
    const struct {
        const char* button;
        QSize size;
    } glyphs[] = {{"btnGenerate", {16, 17}},
                  {"btnSave", {20, 20}},
                  {"btnCopy", {20, 20}},
                  {"BitBtn2", {14, 15}}};
    for (const auto& glyph : glyphs) {
        auto* button = child<GlyphButton>(QLatin1String(glyph.button));
        const QImage normal = button->currentGlyph().toImage();
        QCOMPARE(normal.size(), glyph.size);
        // The button chooses its glyph by its state. Greyed, it has to keep the size, so that the
        // caption does not move, and still look different.
        button->setEnabled(false);
        const QImage disabled = button->currentGlyph().toImage();
        QCOMPARE(disabled.size(), glyph.size);
        QVERIFY2(disabled != normal, glyph.button);
    }
    QCOMPARE(Pictures::productIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

void TestMainWindow::pictures_at2x_haveTwiceThePixelsInTheSameSpace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    for (const auto& [name, size] :
         std::initializer_list<std::pair<const char*, QSize>>{{"generate", {16, 17}},
                                                              {"save", {20, 20}},
                                                              {"save-disabled", {20, 20}},
                                                              {"copy", {20, 20}},
                                                              {"clean", {14, 15}},
                                                              {"clean-disabled", {14, 15}},
                                                              {"logo-small", {195, 53}},
                                                              {"logo-large", {442, 120}}})
        QTest::newRow(name) << QString::fromLatin1(name) << size;
}

void TestMainWindow::pictures_at2x_haveTwiceThePixelsInTheSameSpace() {
    QFETCH(QString, name);
    QFETCH(QSize, size);

    // 1.5 stands for the scales between the two sets of pictures.
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QImage picture;
        if (name == QStringLiteral("logo-small"))
            picture = Pictures::smallLogo(ratio);
        else if (name == QStringLiteral("logo-large"))
            picture = Pictures::largeLogo(ratio);
        else
            picture = Pictures::glyph(name, ratio).toImage();
        QVERIFY2(!picture.isNull(), qPrintable(QString::number(ratio)));
        // A ratio above 1 takes the doubled picture: at 1.5 the 16 x 17 glyph has 32 x 34 pixels.
        // The device-independent size has to stay 16 x 17 all the same, or the picture would take
        // up more room in the layout.
        const int scale = ratio > 1 ? 2 : 1;
        QCOMPARE(picture.size(), size * scale);
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    }
}

void TestMainWindow::palette_everyTextReadsAtLeast4point5To1_data() {
    QTest::addColumn<QPalette>("palette");
    // Whether the link should keep its navy in this palette. On the dark one navy would not read
    // against the background, so another colour is expected.
    QTest::addColumn<bool>("navyLink");

    QTest::newRow("default") << QApplication::style()->standardPalette() << true;
    QTest::newRow("darker") << darkerPalette() << false;
}

void TestMainWindow::palette_everyTextReadsAtLeast4point5To1() {
    QFETCH(QPalette, palette);
    QFETCH(bool, navyLink);

    // Switched while the window is open, as a desktop's theme switch does.
    showWindow();
    QApplication::setPalette(palette);
    TColorCheckListBox* column = m_window->ColumnTable[1];
    // The same words in each row, so that what differs between the measurements is the state of
    // the row and not its letters.
    column->appendWords(WordList{QStringLiteral("EEEE TTTT"), QStringLiteral("EEEE TTTT"),
                                 QStringLiteral("EEEE TTTT"), QStringLiteral("EEEE TTTT")});
    column->setChecked(1, true);
    column->setChecked(3, true);
    column->setItemIndex(2);
    m_window->HeaderTable[1]->setText(QStringLiteral("EEEE TTTT"));
    // Column 2 gets a header but no words, so that it shows the note of an empty column.
    m_window->HeaderTable[2]->setText(QStringLiteral("nothing"));
    TColorCheckListBox* grouped = m_window->ColumnTable[3];
    grouped->appendWords(WordList{QStringLiteral("EEEE")});
    // One group for the single word. The heading then takes the model's first row, which is
    // measured last in the list below.
    grouped->setGroups({{QStringLiteral("1 · EEEE TTTT"), QStringLiteral("Meaning 1")}}, {0});
    for (int k = 1; k <= 3; ++k) {
        m_window->ColumnTable[k]->show();
        m_window->HeaderTable[k]->show();
    }
    // The columns were shown by hand, so the sharing of the width that follows a Generate has to
    // be asked for.
    m_window->FormResize();
    auto* link = child<THyperlinkLabel>(QStringLiteral("lbLink"));
    link->setText(QStringLiteral("https://verbaloom.example/"));
    link->adjustSize();
    // Lets pending events, the palette change among them, be handled before anything is grabbed;
    // otherwise old colours could be measured.
    QCoreApplication::processEvents();

    struct Text {
        const char* what;
        QWidget* widget;
        QRect area; // in the widget; empty for all of it
    };
    // Trimmed at both ends, because the colour furthest from the background is taken for the text,
    // whatever drew it.
    const QRect row0 = column->visualRect(column->model()->index(0, 0)).adjusted(16, 0, -20, 0);
    // Rows are 13 pixels high, the itemHeight() checked at start-up, so row 3 starts 39 below row
    // 0.
    const auto rowRect = [&](int row) { return row0.translated(0, 13 * row); };
    // The areas keep to the inside of the controls. A frame or an arrow with more contrast than
    // the text would otherwise be measured in its place and hide a text too faint to read.
    const QList<Text> texts{
        {"header", m_window->HeaderTable[1], {}},
        {"row", column->viewport(), rowRect(0)},
        {"ticked row", column->viewport(), rowRect(1)},
        {"selected row", column->viewport(), rowRect(2)},
        {"ticked and selected row", column->viewport(), rowRect(3)},
        {"empty column's note", m_window->ColumnTable[2]->viewport(), QRect(0, 0, 200, 40)},
        {"footer text before the link", child<QWidget>(QStringLiteral("lbText1")), {}},
        {"footer link", link, {}},
        {"footer text after the link", child<QWidget>(QStringLiteral("lbText2")), {}},
        {"edit box", child<QWidget>(QStringLiteral("edWords")), QRect(3, 3, 200, 13)},
        {"button caption", child<QWidget>(QStringLiteral("btnGenerate")), QRect(28, 8, 55, 16)},
        {"level list", child<QWidget>(QStringLiteral("cbLevel")), QRect(3, 3, 50, 15)},
        {"language caption", child<QWidget>(QStringLiteral("lbLanguage")), {}},
        {"language list", child<QWidget>(QStringLiteral("cbLanguage")), QRect(3, 3, 40, 15)},
        {"kind caption", child<QWidget>(QStringLiteral("lbKind")), {}},
        {"kind list", child<QWidget>(QStringLiteral("cbKind")), QRect(3, 3, 50, 15)},
        {"words caption", child<QWidget>(QStringLiteral("lbWords")), {}},
        {"words list", child<QWidget>(QStringLiteral("cbWords")), QRect(3, 3, 70, 15)},
        {"stay on meaning", child<QWidget>(QStringLiteral("chkStayOnMeaning")), {}},
        {"heading row", grouped->viewport(),
         grouped->visualRect(grouped->model()->index(0, 0)).adjusted(0, 0, -20, 0)},
    };
    QStringList report;
    // Grabs the widget as it is drawn now and adds a line to the report before it returns. That is
    // why report.last() in the checks below is the text just measured.
    const auto measure = [&](const Text& text) {
        // A format without alpha, so that equal colours count as one in measuredContrast().
        QImage image = text.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!text.area.isEmpty())
            image = image.copy(text.area);
        const double ratio = measuredContrast(image);
        report << QStringLiteral("%1 %2:1").arg(QLatin1String(text.what)).arg(ratio, 0, 'f', 1);
        return ratio;
    };
    for (const Text& text : texts)
        QVERIFY2(measure(text) >= 4.5, qPrintable(report.last()));
    // Greyed for a thesaurus without kinds, and still readable.
    child<QComboBox>(QStringLiteral("cbLanguage"))->setCurrentText(QStringLiteral("Deutsch"));
    // Proves that the next measurement is of a greyed list: had the drop-down stayed on, it would
    // repeat the one already made above.
    QVERIFY(!child<QWidget>(QStringLiteral("cbKind"))->isEnabled());
    QVERIFY2(measure({"kind list, greyed", child<QWidget>(QStringLiteral("cbKind")),
                      QRect(3, 3, 50, 15)}) >= 4.5,
             qPrintable(report.last()));

    // While the pointer is over the link.
    const QPointF inside(2, 2);
    // Sent by hand, since the test moves no real pointer. The link changes to its colour under the
    // pointer on this event.
    QEnterEvent enter(inside, inside, link->mapToGlobal(inside));
    QCoreApplication::sendEvent(link, &enter);
    const double hot =
        measuredContrast(link->grab().toImage().convertToFormat(QImage::Format_RGB32));
    report << QStringLiteral("footer link under the pointer %1:1").arg(hot, 0, 'f', 1);
    QVERIFY2(hot >= 4.5, qPrintable(report.last()));
    // Puts the link back to its resting colour, the one the last check reads.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    qInfo("%s", qPrintable(report.join(QStringLiteral(", "))));

    // Navy where it reads, the palette's own link colour where it does not.
    const QColor linkColour = link->palette().color(QPalette::WindowText);
    // Navy is compared exactly. Otherwise only the hue is, within 3 degrees, because the shade of
    // the palette's link colour may be changed to make it readable.
    if (navyLink)
        QCOMPARE(linkColour, QColor(0, 0, 128));
    else
        QVERIFY2(qAbs(linkColour.hsvHue() - palette.color(QPalette::Link).hsvHue()) <= 3,
                 qPrintable(linkColour.name()));
}

void TestMainWindow::placement_keepsDesignedBoundsOnlyWhereTheyFit_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");

    QTest::newRow("fits: designed bounds") << QRect(0, 0, 1280, 1024) << QRect(159, 153, 949, 598);
    QTest::newRow("fits exactly") << QRect(159, 153, 949, 598) << QRect(159, 153, 949, 598);
    // 1280 x 1024 at 150 percent is 853 x 683. The height fits once the window is moved up to 683
    // - 598 = 85; the width of 949 does not, so the window starts at 0 and takes the 853 there
    // are.
    QTest::newRow("1280x1024 at 150 percent: moved and narrowed")
        << QRect(0, 0, 853, 683) << QRect(0, 85, 853, 598);
    QTest::newRow("too low only: moved up, size kept")
        << QRect(0, 0, 1280, 700) << QRect(159, 102, 949, 598);
    // The space begins at 200, below the designed top of 153, so the window moves down. 200 + 598
    // = 798 is still inside, so the size is kept.
    QTest::newRow("panel along the top: moved down")
        << QRect(0, 200, 1280, 824) << QRect(159, 200, 949, 598);
    // The space begins at 1280 instead of 0, so the left edge has to be counted from there. The
    // bottom edge gives the top: 600 - 598 = 2.
    QTest::newRow("second screen to the right")
        << QRect(1280, 0, 800, 600) << QRect(1280, 2, 800, 598);
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QRect(0, 2, 800, 598);
    // The minimum wins over the screen: the window starts in the corner and reaches past 640 x
    // 280, since 701 x 301 is the least it can be.
    QTest::newRow("smaller than the size limit: held at the limit")
        << QRect(0, 0, 640, 280) << QRect(0, 0, 701, 301);
}

void TestMainWindow::placement_keepsDesignedBoundsOnlyWhereTheyFit() {
    QFETCH(QRect, available);
    QFETCH(QRect, placed);

    // Takes plain rectangles and no screen, so screens can be tried that the test machine does not
    // have.
    const QRect result =
        WindowPlacement::placement(QRect(159, 153, 949, 598), available, QSize(701, 301));
    QCOMPARE(result, placed);
}

// The "800x600" row from above once more, this time with a real window on a screen of that size.
void TestMainWindow::smallScreen_windowOpensMovedAndShrunkOntoIt() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen->availableGeometry() != QRect(0, 0, 800, 600))
        QSKIP("Needs an 800 x 600 screen: ctest runs this as test_window_small_screen");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The frame, once known, is taken off the window's own size.
    QTRY_COMPARE(m_window->frameGeometry(), QRect(0, 2, 800, 598));
}

void TestMainWindow::highDensityScreen_windowDrawsThe2xPictures() {
    // The ratio comes from the platform the program was started on. A test cannot change it later,
    // hence a run of its own.
    if (m_window->devicePixelRatioF() != 2)
        QSKIP("Needs two device pixels per pixel: ctest runs this as test_window_2x");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    const QPixmap glyph = child<GlyphButton>(QStringLiteral("btnGenerate"))->currentGlyph();
    QCOMPARE(glyph.size(), QSize(32, 34));
    QCOMPARE(glyph.deviceIndependentSize().toSize(), QSize(16, 17));
    // The small logo, pixel for pixel, from the top-left corner as before.
    const QImage logo = Pictures::smallLogo(2);
    const QImage drawn = child<QLabel>(QStringLiteral("Image2"))->grab().toImage();
    QCOMPARE(drawn.size(), QSize(384, 112));
    // The label is 192 x 56, so 384 x 112 here; the logo is 390 x 106. Its right 6 columns are cut
    // off and 6 rows below it stay free, which makes 383, 105 the last pixel they share.
    for (const QPoint p : {QPoint(0, 0), QPoint(383, 105), QPoint(200, 60)})
        QCOMPARE(drawn.pixelColor(p), logo.pixelColor(p));
}

void TestMainWindow::shortcuts_ctrlSSavesAndCtrlQCloses() {
    showWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QSignalSpy saved(child<QPushButton>(QStringLiteral("btnSave")), &QPushButton::clicked);

    // Save asks for a file only when a word is ticked.
    m_window->ColumnTable[1]->appendWords(WordList{QStringLiteral("fine")});
    m_window->ColumnTable[1]->setChecked(0, true);
    // From the edit box too, which has keys of its own.
    child<QWidget>(QStringLiteral("edWords"))->setFocus();
    // An empty name stands for a dialog that was cancelled, so the shortcut can be followed as far
    // as the dialog without a file being written.
    m_boxes->answerSaveDialog(QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // One click of the button, counted by the spy: the shortcut goes through the button and does
    // so once.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(m_boxes->boxes().size(), 1);
    QVERIFY(m_boxes->boxes().first().isSaveDialog);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!m_window->isVisible());
    // Ctrl+Q has to end as close() does, with the Word object released, and not merely hide the
    // window.
    QVERIFY(m_window->WordApp() == nullptr);
}

void TestMainWindow::modalBox_showsPlainTextAndEnterPressesTheDefault_data() {
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("answer");

    QTest::newRow("enter presses No") << int(QMessageBox::No) << int(Qt::Key_Return)
                                      << int(Qt::NoModifier) << int(QMessageBox::No);
    QTest::newRow("Yes still has its key")
        << int(QMessageBox::No) << int(Qt::Key_Y) << int(Qt::NoModifier) << int(QMessageBox::Yes);
    // With NoButton nothing is asked for, and Enter still has to press a button: Yes.
    QTest::newRow("without a default, enter presses Yes")
        << int(QMessageBox::NoButton) << int(Qt::Key_Return) << int(Qt::NoModifier)
        << int(QMessageBox::Yes);
}

void TestMainWindow::modalBox_showsPlainTextAndEnterPressesTheDefault() {
    QFETCH(int, defaultButton);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, answer);

    showWindow();
    // Starts as the opposite of what is expected, so that a box the timer did not read cannot
    // pass.
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    // The box is looked for until it shows; a box left open fails by time-out.
    QTimer poll;
    poll.setInterval(10);
    // showMessageBox() does not return until the box is closed, but it runs an event loop
    // meanwhile. The timer fires in that loop, finds the box and presses the key.
    connect(&poll, &QTimer::timeout, m_window.get(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the key is sent, so that the timer cannot fire again and press a second
        // time.
        poll.stop();
        format = box->textFormat();
        shown = box->text();
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    poll.start();
    // The boxes the program itself uses, not the scripted ones, since their own behaviour is
    // tested here.
    ModalBoxes real;
    const QMessageBox::StandardButton pressed = real.showMessageBox(
        m_window.get(),
        {QStringLiteral("Verbaloom"), QStringLiteral("<b>Clean</b> all?"), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::StandardButton(defaultButton)});
    QCOMPARE(int(pressed), answer);
    QCOMPARE(format, Qt::PlainText);
    // The tags have to come back as typed: as rich text the box would have shown "Clean" in bold
    // and no tags.
    QCOMPARE(shown, QStringLiteral("<b>Clean</b> all?"));
}

void TestMainWindow::saveDialog_suffixFollowsTheTypeChosen_data() {
    QTest::addColumn<QString>("startOn");
    QTest::addColumn<int>("choose"); // the type chosen in the dialog; -1 for none
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");

    // The rows use these by index: 0 text files, 1 all files, 2 the table, 3 one word a line.
    // Reordering the types means changing the rows.
    const QStringList types = SaveFileTypes::nameFilters();
    QTest::newRow("the designed default")
        << QString() << -1 << QStringLiteral("words.txt") << types.at(0);
    QTest::newRow("started on the table")
        << types.at(2) << -1 << QStringLiteral("words.csv") << types.at(2);
    QTest::newRow("the table chosen")
        << types.at(0) << 2 << QStringLiteral("words.csv") << types.at(2);
    // Starts on the table and changes to all files, so the suffix has to go back to txt and not
    // stay at csv.
    QTest::newRow("all files: the designed suffix")
        << types.at(2) << 1 << QStringLiteral("words.txt") << types.at(1);
    QTest::newRow("one word a line")
        << QString() << 3 << QStringLiteral("words.txt") << types.at(3);
}

void TestMainWindow::saveDialog_suffixFollowsTheTypeChosen() {
    QFETCH(QString, startOn);
    QFETCH(int, choose);
    QFETCH(QString, file);
    QFETCH(QString, type);

    showWindow();
    QTemporaryDir dir;
    // A copy, so that the folder and type set for this test do not stay in the window's own
    // settings.
    SaveDialogSettings settings = m_window->SaveDialog;
    settings.directory = dir.path();
    settings.selectedNameFilter = startOn;
    // The dialog is looked for until it shows; one left open fails by time-out.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, m_window.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        if (choose >= 0) {
            // This name and "fileNameEdit" below belong to the widgets of Qt's own file dialog. A
            // dialog of the desktop would have neither, and it would not be found as a QFileDialog
            // widget here.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            // Moves the list but does not send activated(), which Qt keeps for a choice the user
            // makes. What the dialog does on a choice therefore needs the signals after this.
            types->setCurrentIndex(choose);
            // As the user's choice does.
            emit types->activated(choose);
            emit types->textActivated(types->itemText(choose));
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Typed without a suffix, so the one in the answer can only have come from the type
        // chosen.
        name->setText(QStringLiteral("words"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start();
    ModalBoxes real;
    const SaveDialogAnswer answer = real.getSaveFileName(m_window.get(), settings);
    QCOMPARE(answer.fileName, QDir(dir.path()).filePath(file));
    QCOMPARE(answer.nameFilter, type);
}

void TestMainWindow::enterKey_runsTheDefaultOrFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");

    QTest::newRow("return in edWords")
        << QStringLiteral("edWords") << int(Qt::Key_Return) << QStringLiteral("btnGenerate");
    QTest::newRow("keypad enter in edWords")
        << QStringLiteral("edWords") << int(Qt::Key_Enter) << QStringLiteral("btnGenerate");
    QTest::newRow("return in cbLevel")
        << QStringLiteral("cbLevel") << int(Qt::Key_Return) << QStringLiteral("btnGenerate");
    QTest::newRow("return in a column")
        << QStringLiteral("clbWords1") << int(Qt::Key_Return) << QStringLiteral("btnGenerate");
    QTest::newRow("return on focused btnSave")
        << QStringLiteral("btnSave") << int(Qt::Key_Return) << QStringLiteral("btnSave");
}

void TestMainWindow::enterKey_runsTheDefaultOrFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, pressed);

    showWindow();
    m_window->ColumnTable[1]->show();
    const QStringList buttons{QStringLiteral("btnGenerate"), QStringLiteral("btnSave"),
                              QStringLiteral("btnCopy"), QStringLiteral("BitBtn2")};
    // Held by pointer because a QSignalSpy is a QObject and cannot be copied into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QString& name : buttons)
        spies.push_back(
            std::make_unique<QSignalSpy>(child<QPushButton>(name), &QPushButton::clicked));

    // No seed words: Generate looks nothing up; Save is cancelled.
    child<QLineEdit>(QStringLiteral("edWords"))->clear();
    const bool savePressed = pressed == QStringLiteral("btnSave");
    // Only this row needs a ticked word and a scripted answer. In the others the answer would be
    // left unused, and cleanup() would fail on it.
    if (savePressed) {
        // Save asks for a file only when a word is ticked.
        m_window->ColumnTable[1]->appendWords(WordList{QStringLiteral("fine")});
        m_window->ColumnTable[1]->setChecked(0, true);
        m_boxes->answerSaveDialog(QString());
    }

    auto* target = child<QWidget>(focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));

    // Checks the other buttons as well: Return on Save must press Save once and not run the
    // default button, Generate, on top of it.
    for (qsizetype i = 0; i < buttons.size(); ++i)
        QCOMPARE(spies.at(std::size_t(i))->count(), buttons.at(i) == pressed ? 1 : 0);
    QCOMPARE(m_boxes->boxes().size(), savePressed ? 1 : 0);
}

void TestMainWindow::editBox_focusedWithItsDesignedText_selectsItWhole_data() {
    QTest::addColumn<QString>("text"); // what the box holds before it is focused
    QTest::addColumn<QString>("by");   // "click", or the control Tab or Backtab leaves
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("typedInto"); // the text once "bright quick house" is typed

    const QString designed = QStringLiteral("type up to ten words and press generate");
    const QString typed = QStringLiteral("bright quick house");
    QTest::newRow("a click") << designed << QStringLiteral("click") << designed << typed;
    QTest::newRow("Tab") << designed << QStringLiteral("btnSave") << designed << typed;
    QTest::newRow("Backtab") << designed << QStringLiteral("cbLevel") << designed << typed;
    // Only the designed text: the user's own words take the caret at the click.
    QTest::newRow("a click on the user's words")
        << QStringLiteral("car bright") << QStringLiteral("click") << QString()
        << QStringLiteral("cbright quick housear bright");
}

void TestMainWindow::editBox_focusedWithItsDesignedText_selectsItWhole() {
    QFETCH(QString, text);
    QFETCH(QString, by);
    QFETCH(QString, selected);
    QFETCH(QString, typedInto);

    showWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(QStringLiteral("btnGenerate")));
    auto* edit = child<QLineEdit>(QStringLiteral("edWords"));
    // Set while the focus is still on Generate, so that the box holds this text at the moment it
    // gets the focus.
    edit->setText(text);

    if (by == u"click") {
        // Just after the first letter.
        QPoint at(0, edit->height() / 2);
        // Goes right a pixel at a time until the caret would land after one letter. This finds the
        // place in whatever font is in use, without a fixed offset.
        while (edit->cursorPositionAt(at) < 1)
            at.rx()++;
        QTest::mouseClick(edit, Qt::LeftButton, {}, at);
    } else {
        child<QWidget>(by)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(by));
        // Relies on the tab order tested above, btnSave, edWords, cbLevel: Tab leads into the box
        // from the left neighbour, Shift and Tab from the right one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        by == u"btnSave" ? Qt::NoModifier : Qt::ShiftModifier);
    }
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), selected);
    // Typing is what the selection is for: the designed text, selected whole, is replaced by the
    // first letter.
    QTest::keyClicks(edit, QStringLiteral("bright quick house"));
    QCOMPARE(edit->text(), typedInto);
}

void TestMainWindow::layout_sharesClientWidthAmongColumnsInUse_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("width");

    // The width is divided in whole pixels: 933 / 7 is 133, with 2 pixels left over at the right.
    // In the same way 701 / 10 gives 70 and 1000 / 3 gives 333.
    QTest::newRow("seven in 933") << QSize(933, 598) << QList<int>{1, 2, 3, 4, 5, 6, 7} << 7 << 133;
    QTest::newRow("one column spans the panel") << QSize(949, 598) << QList<int>{1} << 1 << 949;
    QTest::newRow("ten at the smallest size")
        << QSize(701, 301) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 10 << 70;
    // Columns 5 and 9 are shown as well, but 4 is hidden, so three share the width and the two
    // beyond the gap keep their places.
    QTest::newRow("count stops at the first hidden column")
        << QSize(1000, 700) << QList<int>{1, 2, 3, 5, 9} << 3 << 333;
}

void TestMainWindow::layout_sharesClientWidthAmongColumnsInUse() {
    QFETCH(QSize, windowSize);
    QFETCH(QList<int>, shown);
    QFETCH(int, inUse);
    QFETCH(int, width);

    showWindow();
    for (const int k : shown) {
        m_window->ColumnTable[k]->show();
        m_window->HeaderTable[k]->show();
    }
    // As a Generate does after showing its columns.
    m_window->FormResize();
    // Where the columns outside the run in use lie before the resize. They have to be in the same
    // places after it.
    QList<QRect> untouched;
    for (int k = inUse + 1; k <= 10; ++k)
        untouched << m_window->ColumnTable[k]->geometry() << m_window->HeaderTable[k]->geometry();

    m_window->resize(windowSize);
    QTRY_COMPARE(m_window->size(), windowSize);

    const int clientHeight = windowSize.height() - 31;
    // Below the toolbar as it sized itself: top 1, height 83.
    const int top = 1 + 83 + 1;
    // With a window 598 high: 598 - 31 for the footer is 567, less the 85 above the headers, one
    // pixel at the bottom and the 13 of the header, which leaves 468.
    const int columnHeight = clientHeight - top - 1 - 13;
    for (int k = 1; k <= inUse; ++k) {
        // Columns follow one another without a gap, from pixel 1. The seventh of width 133 starts
        // at 133 * 6 + 1 = 799.
        const int left = width * (k - 1) + 1;
        QCOMPARE(m_window->HeaderTable[k]->geometry(), QRect(left, top, width, 13));
        QCOMPARE(m_window->ColumnTable[k]->geometry(), QRect(left, top + 13, width, columnHeight));
    }
    QList<QRect> after;
    for (int k = inUse + 1; k <= 10; ++k)
        after << m_window->ColumnTable[k]->geometry() << m_window->HeaderTable[k]->geometry();
    QCOMPARE(after, untouched);
    // The edit box starts at 200 and ends 10 short of the right edge, hence 210.
    QCOMPARE(child<QLineEdit>(QStringLiteral("edWords"))->width(), windowSize.width() - 210);

    // The same positions written out as numbers, so that a slip in the formula above cannot agree
    // with the same slip in the layout.
    if (QByteArray(QTest::currentDataTag()) == "seven in 933") {
        QList<int> lefts;
        for (int k = 1; k <= 7; ++k)
            lefts << m_window->ColumnTable[k]->x();
        QCOMPARE(lefts, (QList<int>{1, 134, 267, 400, 533, 666, 799}));
    }
}

void TestMainWindow::layout_withoutColumnsInUse_onlyStretchesEditBox() {
    showWindow();
    QList<QRect> before;
    for (int k = 1; k <= 10; ++k)
        before << m_window->ColumnTable[k]->geometry() << m_window->HeaderTable[k]->geometry();

    m_window->resize(1200, 700);
    // Waiting for the edit box shows that the resize has been dealt with. Without it the columns
    // could be found unmoved simply because nothing had happened yet.
    QTRY_COMPARE(child<QLineEdit>(QStringLiteral("edWords"))->width(), 1200 - 200 - 10);
    QList<QRect> after;
    for (int k = 1; k <= 10; ++k)
        after << m_window->ColumnTable[k]->geometry() << m_window->HeaderTable[k]->geometry();
    QCOMPARE(after, before);
    // The large logo keeps its designed place and is not centred anew in the larger window.
    QCOMPARE(child<QWidget>(QStringLiteral("Image1"))->geometry(), QRect(216, 224, 497, 233));
}

void TestMainWindow::layout_atTheSmallestSize_everyControlWholeAndApart_data() {
    QTest::addColumn<bool>("everyThesaurus");
    QTest::newRow("the fixture thesauri") << false;
    // Their names, the language list's width, as Debian's mythes packages install them.
    QTest::newRow("every Debian thesaurus") << true;
}

void TestMainWindow::layout_atTheSmallestSize_everyControlWholeAndApart() {
    QFETCH(bool, everyThesaurus);
    if (everyThesaurus) {
        QStringList files;
        for (const char* tag :
             {"ar_AE", "ar_BH", "ar_DZ", "ar_EG", "ar_IQ", "ar_JO",  "ar_KW", "ar_LB",
              "ar_LY", "ar_MA", "ar_OM", "ar_QA", "ar_SA", "ar_SD",  "ar_SY", "ar_TN",
              "ar_YE", "bg_BG", "ca_ES", "cs_CZ", "da_DK", "de_AT",  "de_CH", "de_DE",
              "en_AU", "en_US", "es_ES", "fr_FR", "gl_ES", "gug_PY", "hu_HU", "id_ID",
              "is_IS", "it_IT", "lv_LV", "nb_NO", "ne_NP", "nn_NO",  "pl_PL", "pt_BR",
              "pt_PT", "ro_RO", "ru_RU", "sk_SK", "sl_SI", "sv_SE",  "uk_UA"})
            files.append(QStringLiteral("mythes/th_%1_v2.dat = mythes/th_en_US_v2.dat")
                             .arg(QLatin1String(tag)));
        useDataFolder(files);
        auto boxes = std::make_unique<ScriptedModalBoxes>();
        // Set before the assignment below, which destroys the first window and its boxes. Left as
        // it was, the pointer would be dangling when cleanup() reads it.
        m_boxes = boxes.get();
        m_window = std::make_unique<TfrmMain>(std::move(boxes));
        // One entry for each of the 47 tags, although the files are copies of one thesaurus: being
        // the same file counts, not having the same contents.
        QCOMPARE(child<QComboBox>(QStringLiteral("cbLanguage"))->count(), 47);
    }
    // At 150 % (test_window_150) the designed bounds do not fit the screen.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    for (int k = 1; k <= 10; ++k) {
        m_window->ColumnTable[k]->show();
        m_window->HeaderTable[k]->show();
    }
    // Shares the width now that the ten columns are shown, before the window shrinks to its
    // smallest size.
    m_window->FormResize();
    m_window->resize(WindowPlacement::MinimumOuterSize);
    QTRY_COMPARE(m_window->size(), WindowPlacement::MinimumOuterSize);
    const QString scale = QString::number(m_window->devicePixelRatioF());

    // Whole: inside the panel's bevel, and as large as its text asks.
    const auto place = [](const QWidget* control) {
        const QRect r = control->geometry();
        return QStringLiteral("%1 at %2,%3 %4x%5")
            .arg(control->objectName())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    for (const char* panelName : {"Panel", "Panel1", "ClientPanel"}) {
        const auto* panel = child<QFrame>(QLatin1String(panelName));
        QList<const QWidget*> shown;
        for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Image1 keeps its designed place, which reaches down to 224 + 233 = 457. That is past
            // a window 301 high, so it is not expected to fit.
            if (!control->isVisibleTo(m_window.get()) || control->objectName() == u"Image1")
                continue;
            shown.append(control);
            QVERIFY2(panel->rect().contains(control->geometry()),
                     qPrintable(place(control) + QStringLiteral(" at scale ") + scale));
            // Texts whole; drop-downs as high as the level drop-down was designed, 21.
            const auto* label = qobject_cast<const QLabel*>(control);
            // Labels without a text are left out, since a picture may be cropped: the small logo
            // is 195 wide in a label of 192.
            if (qobject_cast<const QComboBox*>(control) ||
                qobject_cast<const QCheckBox*>(control) || (label && !label->text().isEmpty()))
                QVERIFY2(control->width() >= control->sizeHint().width() &&
                             control->height() >= std::min(control->sizeHint().height(), 21),
                         qPrintable(place(control) + QStringLiteral(" needs %1x%2")
                                                         .arg(control->sizeHint().width())
                                                         .arg(control->sizeHint().height())));
        }
        // j starts after i, so each pair is compared once and no control with itself.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                // The designed buttons share their edge pixel column.
                const QRect shared = shown[i]->geometry() & shown[j]->geometry();
                if (qobject_cast<const GlyphButton*>(shown[i]) &&
                    qobject_cast<const GlyphButton*>(shown[j]) && shared.width() == 1)
                    continue;
                QVERIFY2(
                    shared.isEmpty(),
                    qPrintable(place(shown[i]) + QStringLiteral(" overlaps ") + place(shown[j])));
            }
        }
    }
    // The columns start below the toolbar.
    const QWidget* toolbar = child<QWidget>(QStringLiteral("Panel"));
    // QRect's bottom() is the last row inside, y + height - 1. For a toolbar at 1 and 83 high that
    // is 83, and 2 more gives 85, one pixel below it, as the layout test above works out.
    QCOMPARE(m_window->HeaderTable[1]->y(), toolbar->geometry().bottom() + 2);
    QVERIFY(m_window->ColumnTable[1]->height() > 100);
}

void TestMainWindow::note_atTheSmallestSize_showsWholeUnderItsButton_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("shown"); // empty: the note as said

    QTest::newRow("a short name") << QStringLiteral("words.txt") << QString();
    // 124 characters: too wide for a window of 701 pixels, yet short enough for common file
    // systems, since Save really writes this file.
    const QString longName = QString(120, u'w') + QStringLiteral(".txt");
    QTest::newRow("a name wider than the window, cut in its middle")
        << longName << QStringLiteral("…");
}

void TestMainWindow::note_atTheSmallestSize_showsWholeUnderItsButton() {
    QFETCH(QString, fileName);
    QFETCH(QString, shown);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->resize(WindowPlacement::MinimumOuterSize);
    QTRY_COMPARE(m_window->size(), WindowPlacement::MinimumOuterSize);
    m_window->ColumnTable[1]->appendWords(WordList{QStringLiteral("fine"), QStringLiteral("nice")});
    m_window->ColumnTable[1]->setChecked(0, true);
    m_window->ColumnTable[1]->setChecked(1, true);
    QTemporaryDir dir;
    // A path in the temporary folder, so the file that Save writes is deleted when the test ends.
    // The answer has to be there before the click, which asks for it.
    m_boxes->answerSaveDialog(dir.filePath(fileName));
    child<QPushButton>(QStringLiteral("btnSave"))->click();

    const ButtonNote& note = m_window->note();
    const QString said = QStringLiteral("2 words saved to ") + fileName;
    // said() keeps the whole message while text() is what fits. For the long name the two differ,
    // and what is shown has to keep its start, with the count of words.
    QCOMPARE(note.said(), said);
    if (shown.isEmpty())
        QCOMPARE(note.text(), said);
    else
        QVERIFY2(note.text().contains(shown) && note.text().startsWith(QStringLiteral("2 words")),
                 qPrintable(note.text()));
    const QString scale = QString::number(m_window->devicePixelRatioF());
    QVERIFY2(m_window->rect().contains(note.geometry()), qPrintable(scale));
    QVERIFY2(note.width() >= note.sizeHint().width(), qPrintable(scale));
    const QWidget* save = child<QWidget>(QStringLiteral("btnSave"));
    // Both sides are in the window's coordinates: the button's last row of pixels is mapped from
    // the button, and the note has to start below it.
    QVERIFY(note.y() > save->mapTo(m_window.get(), QPoint(0, save->height() - 1)).y());
}

void TestMainWindow::resize_belowLimits_isHeldAtTheLimit_data() {
    // Outer sizes, frame included.
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("result");

    QTest::newRow("700 by 800") << QSize(700, 800) << QSize(701, 800);
    QTest::newRow("800 by 300") << QSize(800, 300) << QSize(800, 301);
    QTest::newRow("701 by 301") << QSize(701, 301) << QSize(701, 301);
    QTest::newRow("100 by 100") << QSize(100, 100) << QSize(701, 301);
}

void TestMainWindow::resize_belowLimits_isHeldAtTheLimit() {
    QFETCH(QSize, requested);
    QFETCH(QSize, result);

    showWindow();
    // The table gives outer sizes, but resize() sets the size without the frame. The difference is
    // taken off first, and it may be zero where windows have no frame.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    m_window->resize(requested - frame);
    QTRY_COMPARE(m_window->frameGeometry().size(), result);
}

void TestMainWindow::close_releasesWordAppWithoutMessages() {
    showWindow();
    QVERIFY(m_window->WordApp() != nullptr);
    // A QPointer turns null when its object is deleted. It tells whether the Word object itself is
    // gone, which the window's own null pointer would not show.
    QPointer<TWordApplication> wordApp = m_window->WordApp();
    QVERIFY(m_window->close());
    QVERIFY(m_window->WordApp() == nullptr);
    QVERIFY(wordApp.isNull());
    QVERIFY(m_boxes->boxes().isEmpty());
}

void TestMainWindow::engineMessages_andSaveDialog_goThroughTheSeam() {
    m_boxes->answer(QMessageBox::Ok);
    // Both answers are scripted before either call. The two boxes are then recorded in the order
    // they were asked for, message first.
    m_boxes->answerSaveDialog(QStringLiteral("/tmp/words.txt"));

    m_window->showMessage(QStringLiteral("Problem with MS Word application\r\nGone"),
                          QStringLiteral("Error"));
    QCOMPARE(m_window->executeSaveDialog().fileName, QStringLiteral("/tmp/words.txt"));

    QCOMPARE(m_boxes->unusedAnswers(), 0);
    QCOMPARE(m_boxes->boxes().size(), 2);
    const ScriptedModalBoxes::Box message = m_boxes->boxes().at(0);
    QVERIFY(!message.isSaveDialog);
    QCOMPARE(message.caption, QStringLiteral("Error"));
    // The text arrives unchanged, carriage return and line feed included.
    QCOMPARE(message.text, QStringLiteral("Problem with MS Word application\r\nGone"));
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(m_boxes->boxes().at(1).isSaveDialog);
    QCOMPARE(m_boxes->boxes().at(1).caption, QStringLiteral("Save words to file"));

    const SaveDialogSettings& dialog = m_window->SaveDialog;
    QCOMPARE(dialog.title, QStringLiteral("Save words to file"));
    QCOMPARE(dialog.defaultSuffix, QStringLiteral("txt"));
    // The order matters beyond the list itself: the suffix test chooses types by their index in
    // it.
    QCOMPARE(dialog.nameFilters,
             (QStringList{QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)"),
                          QStringLiteral("Table with a header row (*.csv)"),
                          QStringLiteral("One word a line (*.txt)")}));
    QVERIFY(dialog.confirmOverwrite);
    QVERIFY(dialog.pathMustExist);
    QVERIFY(dialog.resizable);
}

void TestMainWindow::applicationTitle_followsProgramName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("lower-case program")
        << QStringLiteral("/usr/bin/verbaloom") << QStringLiteral("verbaloom");
    // "VERBALOOM.EXE" is cut at the full stop to "VERBALOOM", whose first letter stays while the
    // rest is lowered: "Verbaloom".
    QTest::newRow("extension dropped, rest lowered")
        << QStringLiteral("/opt/VERBALOOM.EXE") << QStringLiteral("Verbaloom");
    QTest::newRow("cut at the first full stop")
        << QStringLiteral("/opt/Word.Finder.bin") << QStringLiteral("Word");
    QTest::newRow("first character kept as is")
        << QStringLiteral("/x/aBC") << QStringLiteral("abc");
    QTest::newRow("non-ascii lowered") << QStringLiteral("/x/ÉCOLE.exe") << QStringLiteral("École");
    // The name starts with the full stop at which it is cut, so nothing is left and the title is
    // empty.
    QTest::newRow("leading full stop") << QStringLiteral("/x/.hidden") << QString();
}

void TestMainWindow::applicationTitle_followsProgramName() {
    QFETCH(QString, path);
    QFETCH(QString, title);

    QCOMPARE(applicationTitle(path), title);
}

void TestMainWindow::guard_turnsEscapedFailureIntoStandardErrorReport_data() {
    QTest::addColumn<bool>("standardFailure");
    QTest::addColumn<QString>("text");

    // The exception's text has no full stop, the report has one: it is added where the text does
    // not end in one.
    QTest::newRow("std::exception") << true << QStringLiteral("Cannot create file.");
    // Something thrown that is not a std::exception has no message to show, so a fixed text stands
    // in for it.
    QTest::newRow("anything else") << false << QStringLiteral("Unknown failure.");
}

void TestMainWindow::guard_turnsEscapedFailureIntoStandardErrorReport() {
    QFETCH(bool, standardFailure);
    QFETCH(QString, text);

    m_boxes->answer(QMessageBox::Ok);
    bool after = false;
    // The exception ends the handler where it is thrown, so `after` stays false, but it must not
    // leave runGuarded(): the checks below are reached only if it returns normally.
    runGuarded(*m_boxes, [&] {
        if (standardFailure)
            throw std::runtime_error("Cannot create file");
        throw 42;
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(m_boxes->boxes().size(), 1);
    const ScriptedModalBoxes::Box& box = m_boxes->boxes().first();
    QCOMPARE(box.caption, applicationTitle());
    // With no argument the title is made from the running program's own name. The line holds as
    // long as the test program is called test_window.
    QCOMPARE(box.caption, QStringLiteral("test_window"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestMainWindow::application_keepsEventLoopGoingAfterThrowingHandler() {
    auto* app = qobject_cast<VerbaloomApplication*>(qApp);
    QVERIFY(app);
    // The application borrows the boxes and does not own them; cleanup() takes them away again
    // before the window that owns them is destroyed.
    app->setReportBoxes(m_boxes);
    m_boxes->answer(QMessageBox::Ok);

    bool later = false;
    QTimer::singleShot(0, m_window.get(), [] { throw std::runtime_error("Lost the thread"); });
    // Due straight after the handler that throws. It runs only if the event loop has survived the
    // exception and goes on to the next event.
    QTimer::singleShot(0, m_window.get(), [&] { later = true; });
    QTRY_VERIFY(later);

    QCOMPARE(m_boxes->boxes().size(), 1);
    QCOMPARE(m_boxes->boxes().first().text, QStringLiteral("Lost the thread."));
    QCOMPARE(m_boxes->boxes().first().icon, QMessageBox::Critical);
}

// Written out because QTEST_MAIN would make a plain QApplication: cleanup() and the last test cast
// qApp to VerbaloomApplication. It is built before the test object and outlives it.
int main(int argc, char** argv) {
    VerbaloomApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestMainWindow.moc"
