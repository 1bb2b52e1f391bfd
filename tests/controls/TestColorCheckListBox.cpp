// SPDX-License-Identifier: MIT
#include "controls/ColorCheckListBox.h"
#include "controls/ColorCheckListDelegate.h"
#include "controls/ReadableColours.h"

#include "text/WordList.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

// Checks a tickable word list by driving a real, shown widget and reading back its pixels, model,
// tooltips and accessibility tree, then checks the contrast arithmetic behind readable colours.
// Each test starts from the four unticked rows that init() puts in under a fixed palette and font;
// many then replace them with words of their own. Painting tests grab one row through rowImage()
// and compare exact colours, so they depend on text drawn without antialiasing. Heading tests
// mostly share the arrangement of groupFive(), where a word's row differs from its place among the
// words.
class TestColorCheckListBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a slot with the slot of the same name ending in _data: that one fills the
    // table, and the test then runs once per table row, with init() and cleanup() around each run.
    // Renaming one of a pair without the other breaks the link.
    void rowPainting_followsTickAndSelection_data();
    void rowPainting_followsTickAndSelection();
    void clickOnBox_togglesAndRepaintsAtOnce_data();
    void clickOnBox_togglesAndRepaintsAtOnce();
    void spaceOnSelectedRow_togglesIt();
    void clearAndRefill_leavesEveryRowUnticked();
    void itemIndex_setsAndClearsTheSelection();
    void emptyColumn_paintsReadableNoteAndHasNoRows();
    void toolTip_showsWhatItIsToldAndAWordCutOffWhole_data();
    void toolTip_showsWhatItIsToldAndAWordCutOffWhole();
    void rows_reachAssistiveTechnologyWithWordAndTick();
    void groups_placeWordsUnderHeadingsTicksKept_data();
    void groups_placeWordsUnderHeadingsTicksKept();
    void heading_paintedBoldWithoutBoxAtTheRowHeight();
    void heading_takesNoTickClickNorSelection();
    void heading_arrowKeysPassOverIt_data();
    void heading_arrowKeysPassOverIt();
    void heading_reachesAssistiveTechnologyAsItsText();
    void groups_toolTipAsksByTheWordsPlace();
    void contrastRatio_matchesKnownPairs_data();
    void contrastRatio_matchesKnownPairs();
    void readableOn_keepsReadableColoursAndShadesTheRest_data();
    void readableOn_keepsReadableColoursAndShadesTheRest();

private:
    QImage rowImage(int row) const;
    // Words a b c d e under "1" (a, c) and "2" (d), b and e under none.
    void groupFive();

    // Owns the whole widget tree. The list is a child of this window, so resetting it deletes the
    // list too.
    std::unique_ptr<QWidget> m_window;
    // Not owned; valid only between init() and cleanup(), as long as m_window lives.
    TColorCheckListBox* m_box = nullptr;
};

namespace {
// The painting tests compare pixels with these for equality, so each colour must be opaque and
// differ from the others. Two equal ones would let a wrong look pass.
const QColor Base(255, 255, 255);
const QColor Text(0, 0, 160);
// A pair that reads (7:1), so the highlight is drawn as it is.
const QColor Highlight(0, 80, 0);
const QColor HighlightedText(255, 200, 255);
const QColor Yellow(255, 255, 0);
const QColor Black(0, 0, 0);

// Distinct colours in every group, so each of the four looks is recognisable.
QPalette testPalette() {
    QPalette palette;
    // Both groups get the same colours, so the expected pixels do not depend on whether the test
    // window happens to be the active one.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Base);
        palette.setColor(group, QPalette::Text, Text);
        palette.setColor(group, QPalette::Highlight, Highlight);
        palette.setColor(group, QPalette::HighlightedText, HighlightedText);
    }
    return palette;
}

WordList words(std::initializer_list<QString> list) {
    return WordList(list);
}
} // namespace

// Palette and font are in place before the words go in, and the window is exposed before any test
// runs, so row rectangles, grabs and mouse positions refer to a finished layout. The four words
// are equal on purpose: rows then differ only by their state.
void TestColorCheckListBox::init() {
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_box = new TColorCheckListBox;
    m_box->setObjectName(QStringLiteral("clbWords1"));
    // The layout hands the list to m_window as its child, which is what makes the bare new above
    // it correct.
    layout->addWidget(m_box);
    m_box->setPalette(testPalette());
    // Text pixels are then exactly the pen colour.
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size is given in pixels, not points, so it does not vary with the screen's resolution.
    // The 13-pixel row height expected throughout rests on this font.
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    m_box->setFont(font);
    m_box->appendWords(words({QStringLiteral("HHHH"), QStringLiteral("HHHH"),
                              QStringLiteral("HHHH"), QStringLiteral("HHHH")}));
    m_window->resize(240, 160);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The list goes with its window, so the pointer is cleared afterwards rather than left dangling.
void TestColorCheckListBox::cleanup() {
    m_window.reset();
    m_box = nullptr;
}

// visualRect() answers in viewport coordinates, hence the grab from the viewport and not from the
// list itself. The image starts at the row's own top left corner, so pixel (0, 6) is the left edge
// half-way down a 13-pixel row. Its size is in device pixels, which match the list's units at a
// scale factor of 1. RGB32 drops alpha, so colours compare as plain opaque ones.
QImage TestColorCheckListBox::rowImage(int row) const {
    const QRect rect = m_box->visualRect(m_box->model()->index(row, 0));
    return m_box->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

void TestColorCheckListBox::rowPainting_followsTickAndSelection_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");

    QTest::newRow("unticked") << false << false << Base << Text;
    QTest::newRow("unticked, selected") << false << true << Highlight << HighlightedText;
    // Yellow is fixed, so its text is fixed too.
    QTest::newRow("ticked") << true << false << Yellow << Black;
    QTest::newRow("ticked, selected") << true << true << Yellow << Black;
}

void TestColorCheckListBox::rowPainting_followsTickAndSelection() {
    QFETCH(bool, ticked);
    QFETCH(bool, selected);
    QFETCH(QColor, background);
    QFETCH(QColor, text);

    // Row 1 has a neighbour on either side, which lets the end of the test look at row 2 for paint
    // that spilled over.
    m_box->setChecked(1, ticked);
    if (selected)
        m_box->setItemIndex(1);
    // The scan below accepts just two colours right of the box, so nothing that keyboard focus
    // might add to the row may be there.
    m_box->clearFocus();
    QCOMPARE(m_box->itemHeight(), 13);

    const QImage image = rowImage(1);
    QCOMPARE(image.height(), 13);
    // Left of the box: the list's own colour whatever the row's state.
    QCOMPARE(image.pixelColor(0, 6), Base);
    // The image's rectangle can stand in for the row's because the grab begins at the row's
    // corner; the result is therefore an x within the image. The scan starts just past the margin,
    // so the box's own colours are not judged.
    const int bodyLeft = ColorCheckListDelegate::checkMargin(image.rect()).right() + 1;
    int textPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = bodyLeft; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == text)
                ++textPixels;
            else
                QVERIFY2(pixel == background,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y)));
        }
    }
    // Without a minimum of text pixels, a row painted as bare background would pass the scan
    // above, since each pixel would equal the background.
    QVERIFY(textPixels > 20);

    // The neighbouring row keeps the plain look.
    QCOMPARE(rowImage(2).pixelColor(image.width() - 8, 6), Base);
}

void TestColorCheckListBox::clickOnBox_togglesAndRepaintsAtOnce_data() {
    QTest::addColumn<bool>("onBox");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("ticked");

    QTest::newRow("box once") << true << 1 << true;
    QTest::newRow("box twice") << true << 2 << false;
    QTest::newRow("text only selects") << false << 1 << false;
}

void TestColorCheckListBox::clickOnBox_togglesAndRepaintsAtOnce() {
    QFETCH(bool, onBox);
    QFETCH(int, clicks);
    QFETCH(bool, ticked);

    const QRect box = m_box->checkBoxRect(2);
    // The text click lands 30 pixels right of the box at the same height, so it is in the same row
    // and only the horizontal place decides between ticking and selecting.
    const QPoint where = onBox ? box.center() : QPoint(box.right() + 30, box.center().y());
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, where);

    QCOMPARE(m_box->isChecked(2), ticked);
    // A click on the box is expected to select the row as well, so this holds for each table row,
    // ticked or not.
    QCOMPARE(m_box->itemIndex(), 2);
    for (const int other : {0, 1, 3})
        QVERIFY(!m_box->isChecked(other));
    // Grabbed with no wait for events, right after the clicks. The sample 8 pixels from the right
    // edge lies beyond the short text, so it shows the background. After two clicks the row is
    // unticked but selected, hence the check for "not yellow" rather than for the plain colour.
    const QImage image = rowImage(2);
    if (ticked)
        QCOMPARE(image.pixelColor(image.width() - 8, 6), Yellow);
    else
        QVERIFY(image.pixelColor(image.width() - 8, 6) != Yellow);
}

void TestColorCheckListBox::spaceOnSelectedRow_togglesIt() {
    m_box->setFocus();
    m_box->setItemIndex(3);
    // The key goes to the list, not to its viewport as the mouse clicks do, because the list holds
    // the keyboard focus.
    QTest::keyClick(m_box, Qt::Key_Space);
    QVERIFY(m_box->isChecked(3));
    QCOMPARE(rowImage(3).pixelColor(rowImage(3).width() - 8, 6), Yellow);
    QTest::keyClick(m_box, Qt::Key_Space);
    QVERIFY(!m_box->isChecked(3));
    for (const int other : {0, 1, 2})
        QVERIFY(!m_box->isChecked(other));
}

void TestColorCheckListBox::clearAndRefill_leavesEveryRowUnticked() {
    // Each row is ticked before the clear, so a tick kept by row number would show up again on the
    // refilled rows.
    for (int row = 0; row < m_box->count(); ++row)
        m_box->setChecked(row, true);
    m_box->clear();
    QCOMPARE(m_box->count(), 0);
    m_box->appendWords(words({QStringLiteral("big"), QStringLiteral("large")}));
    // A second call must add to the first one's words, not replace them: two words and one make
    // three rows, with "huge" last at row 2.
    m_box->appendWords(words({QStringLiteral("huge")}));

    QCOMPARE(m_box->count(), 3);
    QCOMPARE(m_box->model()->rowCount(), 3);
    QCOMPARE(m_box->word(0), QStringLiteral("big"));
    QCOMPARE(m_box->word(2), QStringLiteral("huge"));
    for (int row = 0; row < 3; ++row)
        QVERIFY(!m_box->isChecked(row));

    m_box->setChecked(0, true);
    m_box->setChecked(2, true);
    m_box->uncheckAll();
    // Checks the picture before the state: the last row was ticked, so its background must have
    // gone from yellow back to the list's colour.
    QCOMPARE(rowImage(2).pixelColor(rowImage(2).width() - 8, 6), Base);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!m_box->isChecked(row));
}

void TestColorCheckListBox::itemIndex_setsAndClearsTheSelection() {
    QCOMPARE(m_box->itemIndex(), -1);
    m_box->setItemIndex(2);
    QCOMPARE(m_box->itemIndex(), 2);
    m_box->setItemIndex(-1);
    QCOMPARE(m_box->itemIndex(), -1);
    // itemIndex() could report -1 while the view still held a selection, so the selection model is
    // asked directly.
    QCOMPARE(m_box->selectionModel()->selectedIndexes().size(), 0);
}

void TestColorCheckListBox::emptyColumn_paintsReadableNoteAndHasNoRows() {
    // Below the rows of a filled column: nothing but the list's colour.
    const QRect below(0, m_box->count() * 13 + 2, m_box->viewport()->width(), 40);
    // With four rows of 13 pixels the strip starts at 4 * 13 + 2 = 54, two pixels under the last
    // row.
    const QImage filled = m_box->viewport()->grab(below).toImage();
    for (int y = 0; y < filled.height(); ++y) {
        for (int x = 0; x < filled.width(); ++x)
            QCOMPARE(filled.pixelColor(x, y), Base);
    }

    m_box->clear();
    QCOMPARE(m_box->model()->rowCount(), 0);
    const QImage empty = m_box->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QColor darkest = Base;
    int notePixels = 0;
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) {
            const QColor pixel = empty.pixelColor(x, y);
            if (pixel == Base)
                continue;
            // Anything that is not the background counts as part of the note. The darkest such
            // pixel is taken for its colour, since blended edge pixels would be paler than the pen
            // and understate the contrast.
            ++notePixels;
            if (ReadableColours::relativeLuminance(pixel) <
                ReadableColours::relativeLuminance(darkest))
                darkest = pixel;
        }
    }
    QVERIFY(notePixels > 40);
    // Grey, not the text colour, and still readable.
    QVERIFY(darkest != Text);
    QVERIFY2(ReadableColours::contrastRatio(darkest, Base) >= 4.5, qPrintable(darkest.name()));
}

void TestColorCheckListBox::toolTip_showsWhatItIsToldAndAWordCutOffWhole_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("told");  // by the provider; null: no provider
    QTest::addColumn<QString>("shown"); // empty: no tooltip

    // A default QString is null, which the test reads as "set no provider". The "told nothing" row
    // passes an empty but non-null string instead, so a provider is set and answers with nothing.
    // Both are expected to show no tooltip for a word that fits.
    const QString none;
    const QString cutOff = QStringLiteral("uncharacteristically long-winded");
    const QString markup = QStringLiteral("<h1>BIG</h1> &amp; <b>bold</b>");
    const QString why = QStringLiteral("adjective · similar term · from “fine” · level 2");
    QTest::newRow("fits") << QStringLiteral("big") << none << none;
    QTest::newRow("cut off") << cutOff << none << cutOff;
    QTest::newRow("cut off, looks like markup") << markup << none << markup;
    QTest::newRow("fits, told why") << QStringLiteral("big") << why << why;
    QTest::newRow("fits, told nothing") << QStringLiteral("big") << QStringLiteral("") << none;
    QTest::newRow("cut off, told why: the word above") << cutOff << why << cutOff + u'\n' + why;
}

void TestColorCheckListBox::toolTip_showsWhatItIsToldAndAWordCutOffWhole() {
    QFETCH(QString, word);
    QFETCH(QString, told);
    QFETCH(QString, shown);

    m_box->clear();
    m_box->appendWords(words({word}));
    if (!told.isNull())
        m_box->setToolTipProvider([told](int row) { return row == 0 ? told : QString(); });
    // Narrow enough to cut the long words off while "big" still fits. The width is waited for,
    // because the window system may apply a resize later.
    m_window->resize(160, 160);
    QTRY_COMPARE(m_window->width(), 160);
    // A tooltip left by the previous table row may take a moment to go, and would be mistaken for
    // this row's.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    const QPoint at = m_box->visualRect(m_box->model()->index(0, 0)).center();
    // Sending the help event straight to the viewport asks for the tooltip at once, with no
    // hovering and no delay to wait out.
    QHelpEvent help(QEvent::ToolTip, at, m_box->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m_box->viewport(), &help);

    if (shown.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    // Shown as the word's own characters, whatever they look like, each line whole.
    QTextDocument document;
    // The tooltip's text is parsed as HTML and turned back into plain text. A word such as
    // "<b>bold</b>" survives that only if it was escaped; unescaped, its tags would vanish and the
    // comparison fail.
    document.setHtml(QToolTip::text());
    QCOMPARE(document.toPlainText(), shown);
    // toPlainText() turns no-break spaces into ordinary ones, so it cannot tell them apart;
    // toRawText() keeps them. Finding no ordinary space there proves that each one was replaced.
    QVERIFY2(!document.toRawText().contains(u' '), "a space the tooltip may break a line at");
    QToolTip::hideText();
}

void TestColorCheckListBox::rows_reachAssistiveTechnologyWithWordAndTick() {
    m_box->clear();
    m_box->appendWords(words({QStringLiteral("glad"), QStringLiteral("merry")}));
    m_box->setChecked(1, true);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 2);
    const QStringList expected{QStringLiteral("glad"), QStringLiteral("merry")};
    for (int row = 0; row < 2; ++row) {
        QAccessibleInterface* item = list->child(row);
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Name), expected.at(row));
        QVERIFY(item->state().checkable);
        QCOMPARE(bool(item->state().checked), row == 1);
    }

    // A tick made by the user reaches it too.
    m_box->setChecked(0, true);
    // The same interface is asked again after the change, so the state must be read from the list
    // as it is now and not as it was when first queried.
    QVERIFY(list->child(0)->state().checked);
    m_box->uncheckAll();
    QVERIFY(!list->child(1)->state().checked);
}

namespace {
// Words, and headings after '#', as one text with spaces between them.
QStringList names(const char* text) {
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// Gives the rows from top to bottom in the notation of names(), so that a whole arrangement is
// compared in one step. word() is expected to return the text of a heading row too.
QStringList rows(const TColorCheckListBox* box) {
    QStringList shown;
    for (int row = 0; row < box->count(); ++row)
        shown.append(box->isHeading(row) ? u'#' + box->word(row) : box->word(row));
    return shown;
}

// Pairs each visible text with a longer one: "1" goes with "Meaning 1". The second is the one
// assistive technology is given as the name.
std::vector<TColorCheckListBox::Heading> headings(const QStringList& texts) {
    std::vector<TColorCheckListBox::Heading> made;
    for (const QString& text : texts)
        made.push_back({text, QStringLiteral("Meaning ") + text});
    return made;
}
} // namespace

void TestColorCheckListBox::groupFive() {
    m_box->clear();
    m_box->appendWords(words({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                              QStringLiteral("d"), QStringLiteral("e")}));
    // One group number per word in the order a to e, with -1 for none. The rows become #1 a c #2 d
    // b e, numbered 0 to 6: b is word 1 but sits in row 5. The heading tests use these row numbers
    // directly, so a change here means changing them too.
    m_box->setGroups(headings({QStringLiteral("1"), QStringLiteral("2")}), {0, -1, 0, 1, -1});
}

void TestColorCheckListBox::groups_placeWordsUnderHeadingsTicksKept_data() {
    QTest::addColumn<QStringList>("headingTexts");
    QTest::addColumn<QList<int>>("groupOf");
    QTest::addColumn<QStringList>("shown");

    const QStringList two{QStringLiteral("1"), QStringLiteral("2")};
    QTest::newRow("in order") << two << QList<int>{0, 0, 1, 1} << names("#1 a b #2 c d");
    QTest::newRow("interleaved: each group in the words' order")
        << two << QList<int>{1, 0, 1, 0} << names("#1 b d #2 a c");
    // Three numbers for four words: a has -1, c names a group 7 that does not exist, and d has no
    // number at all. All three end up after the last group, in their own order, while b goes under
    // "2".
    QTest::newRow("no group, or none given: after every group")
        << two << QList<int>{-1, 1, 7} << names("#1 #2 b a c d");
    QTest::newRow("a heading with no words stands alone")
        << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}
        << QList<int>{2, 2, 0, 0} << names("#1 c d #2 #3 a b");
    QTest::newRow("no headings: the words as they came")
        << QStringList{} << QList<int>{0, 1, 0, 1} << names("a b c d");
}

void TestColorCheckListBox::groups_placeWordsUnderHeadingsTicksKept() {
    QFETCH(QStringList, headingTexts);
    QFETCH(QList<int>, groupOf);
    QFETCH(QStringList, shown);

    m_box->clear();
    m_box->appendWords(words(
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    // Ticked before grouping, b and c then move to other rows. In the interleaved case b goes from
    // row 1 to row 1 under its heading, but c from row 2 to row 5.
    m_box->setChecked(1, true);
    m_box->setChecked(2, true);
    m_box->setGroups(headings(headingTexts), std::vector<int>(groupOf.begin(), groupOf.end()));
    QCOMPARE(rows(m_box), shown);
    QCOMPARE(m_box->model()->rowCount(), shown.size());
    QStringList ticked;
    for (int row = 0; row < m_box->count(); ++row) {
        if (m_box->isChecked(row))
            ticked.append(m_box->word(row));
    }
    // The count is checked first, so that finding b and c among the ticked rows also proves that
    // nothing else is ticked.
    QCOMPARE(ticked.size(), 2);
    QVERIFY(ticked.contains(QStringLiteral("b")) && ticked.contains(QStringLiteral("c")));

    // Words appended come last, under no heading; ungrouped, all in their order.
    m_box->appendWords(words({QStringLiteral("e")}));
    QCOMPARE(rows(m_box), shown + QStringList{QStringLiteral("e")});
    m_box->clearGroups();
    QCOMPARE(rows(m_box), (names("a b c d e")));
    // Ungrouping puts b and c back at rows 1 and 2, and their ticks must have come back with them.
    QVERIFY(m_box->isChecked(1) && m_box->isChecked(2));
    QVERIFY(!m_box->isChecked(0) && !m_box->isChecked(3) && !m_box->isChecked(4));
}

void TestColorCheckListBox::heading_paintedBoldWithoutBoxAtTheRowHeight() {
    groupFive();
    QCOMPARE(rows(m_box), (names("#1 a c #2 d b e")));
    m_box->setItemIndex(1);
    const QImage heading = rowImage(3);
    QCOMPARE(heading.height(), 13);
    // Only the list's colours, and ink where a word's row has its box.
    int inMargin = 0;
    int ink = 0;
    for (int y = 0; y < heading.height(); ++y) {
        for (int x = 0; x < heading.width(); ++x) {
            const QColor pixel = heading.pixelColor(x, y);
            QVERIFY2(pixel == Base || pixel == Text,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y)));
            if (pixel == Text) {
                ++ink;
                // The margin is where a word's row draws its box. Text-coloured pixels there show
                // that the heading starts at the left edge.
                if (x < ColorCheckListDelegate::checkMargin(heading.rect()).width())
                    ++inMargin;
            }
        }
    }
    QVERIFY(inMargin > 0);
    // Bold: more ink than the same text as a word.
    m_box->clear();
    m_box->appendWords(words({QStringLiteral("2")}));
    const QImage word = rowImage(0);
    int wordInk = 0;
    for (int y = 0; y < word.height(); ++y) {
        // Counting starts right of the margin, so a box outline in the text colour cannot add to
        // the word's ink.
        for (int x = ColorCheckListDelegate::checkMargin(word.rect()).width(); x < word.width();
             ++x)
            wordInk += word.pixelColor(x, y) == Text ? 1 : 0;
    }
    QVERIFY2(ink > wordInk, qPrintable(QStringLiteral("%1 against %2").arg(ink).arg(wordInk)));
}

void TestColorCheckListBox::heading_takesNoTickClickNorSelection() {
    groupFive();
    m_box->setChecked(0, true);
    QVERIFY(!m_box->isChecked(0));
    // The view ignoring a tick is not enough: the model must refuse it too, and hold no check
    // state at all. An invalid value differs from "unchecked", which would still mean a box.
    QVERIFY(!m_box->model()->setData(m_box->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!m_box->model()->index(0, 0).data(Qt::CheckStateRole).isValid());

    m_box->setFocus();
    m_box->setItemIndex(2);
    for (const QPoint where : {m_box->checkBoxRect(3).center(),
                               m_box->visualRect(m_box->model()->index(3, 0)).center()}) {
        // Row 3 is the heading "2". Neither kind of click, where a box would be or in the middle
        // of the row, may move the selection or the current row away from c in row 2. The Space
        // that follows then has to tick c, which shows that the keyboard still acts there.
        QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(m_box->viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(m_box->itemIndex(), 2);
        QCOMPARE(m_box->currentIndex().row(), 2);
    }
    QTest::keyClick(m_box, Qt::Key_Space);
    QVERIFY(m_box->isChecked(2));
    // Ticks and Clean leave the headings headings.
    m_box->uncheckAll();
    QCOMPARE(rows(m_box), (names("#1 a c #2 d b e")));
    for (int row = 0; row < m_box->count(); ++row)
        QVERIFY(!m_box->isChecked(row));
}

void TestColorCheckListBox::heading_arrowKeysPassOverIt_data() {
    QTest::addColumn<int>("from"); // -1: nothing current
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    // Rows: #1 a c #2 d b e.
    QTest::newRow("down over a heading") << 2 << int(Qt::Key_Down) << 4;
    QTest::newRow("up over a heading") << 4 << int(Qt::Key_Up) << 2;
    // Only the heading in row 0 lies above row 1, so there is no word to move to and the current
    // row must not land on the heading.
    QTest::newRow("up at the first word stays") << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("home: the first word") << 5 << int(Qt::Key_Home) << 1;
    QTest::newRow("end") << 1 << int(Qt::Key_End) << 6;
    QTest::newRow("down with nothing current: the first word") << -1 << int(Qt::Key_Down) << 1;
}

void TestColorCheckListBox::heading_arrowKeysPassOverIt() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    groupFive();
    m_box->setFocus();
    m_box->setItemIndex(from);
    QTest::keyClick(m_box, Qt::Key(key));
    // In Qt's views the current row and the selection are separate, and a key could move one
    // without the other, so both are compared.
    QCOMPARE(m_box->currentIndex().row(), to);
    QCOMPARE(m_box->itemIndex(), to);
}

void TestColorCheckListBox::heading_reachesAssistiveTechnologyAsItsText() {
    m_box->clear();
    m_box->appendWords(words({QStringLiteral("airy")}));
    m_box->setGroups({{QStringLiteral("1 · adjective"), QStringLiteral("Meaning 1, adjective")}},
                     {0});
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(list);
    QCOMPARE(list->childCount(), 2);
    QAccessibleInterface* heading = list->child(0);
    // The name is the heading's second text, not the shorter one shown in the row.
    QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Meaning 1, adjective"));
    QVERIFY(!heading->state().checkable);
    QVERIFY(!heading->state().selectable);
    QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("airy"));
    QVERIFY(list->child(1)->state().checkable);
}

void TestColorCheckListBox::groups_toolTipAsksByTheWordsPlace() {
    groupFive();
    // The provider echoes the number it is given, which exposes whether that is a row or a word's
    // place. Row 5 shows b, the second word, so "word 1" is expected there and not "word 5";
    // heading rows must not ask for a tooltip at all.
    m_box->setToolTipProvider([](int word) { return QStringLiteral("word %1").arg(word); });
    QStringList told;
    for (int row = 0; row < m_box->count(); ++row)
        told.append(m_box->model()->index(row, 0).data(Qt::ToolTipRole).toString());
    QCOMPARE(told, (QStringList{QString(), QStringLiteral("word 0"), QStringLiteral("word 2"),
                                QString(), QStringLiteral("word 3"), QStringLiteral("word 1"),
                                QStringLiteral("word 4")}));
}

void TestColorCheckListBox::contrastRatio_matchesKnownPairs_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0x12, 0x60, 0x8a) << QColor(0x12, 0x60, 0x8a) << 1.0;
    QTest::newRow("white on black, either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("grey 767676, the lightest to pass")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("navy on white") << QColor(0, 0, 128) << QColor(Qt::white) << 16.0;
    // Worked through: red has a relative luminance of 0.2126 and white 1, so the ratio is 1.05 /
    // 0.2626, about 3.998, within the 0.01 allowed around 4.
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

void TestColorCheckListBox::contrastRatio_matchesKnownPairs() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);

    QVERIFY2(qAbs(ReadableColours::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(ReadableColours::contrastRatio(a, b))));
}

void TestColorCheckListBox::readableOn_keepsReadableColoursAndShadesTheRest_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");

    QTest::newRow("navy on white kept") << QColor(0, 0, 128) << QColor(Qt::white) << true;
    QTest::newRow("red on light grey darkened")
        << QColor(Qt::red) << QColor(0xef, 0xef, 0xef) << false;
    QTest::newRow("navy on near-black lightened")
        << QColor(0, 0, 128) << QColor(0x22, 0x20, 0x20) << false;
    // This pair misses narrowly, at about 4.1 against the 4.5 asked for, so it tests the limit
    // more closely than navy on the same background does.
    QTest::newRow("link blue on near-black lightened")
        << QColor(0x09, 0x86, 0xd3) << QColor(0x22, 0x20, 0x20) << false;
    QTest::newRow("white on white becomes black")
        << QColor(Qt::white) << QColor(Qt::white) << false;
}

void TestColorCheckListBox::readableOn_keepsReadableColoursAndShadesTheRest() {
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(bool, kept);

    const QColor readable = ReadableColours::readableOn(colour, background);
    // Holds for kept and changed colours alike: whatever comes back must reach 4.5 on the given
    // background.
    QVERIFY2(ReadableColours::contrastRatio(readable, background) >= 4.5,
             qPrintable(readable.name()));
    // Compares both ways: a colour that already reads must come back unchanged, and one that does
    // not must come back different. The hue is compared only if both colours have one, as hsvHue()
    // is -1 for black, white and greys.
    QCOMPARE(readable == colour, kept);
    // A shade keeps the hue where the colour has one.
    if (colour.hsvHue() >= 0 && readable.hsvHue() >= 0)
        QVERIFY2(qAbs(readable.hsvHue() - colour.hsvHue()) <= 3, qPrintable(readable.name()));
}

// Supplies main() with the application object the widgets need. The class has Q_OBJECT inside a
// .cpp, so its moc output must be included after it.
QTEST_MAIN(TestColorCheckListBox)
#include "TestColorCheckListBox.moc"
