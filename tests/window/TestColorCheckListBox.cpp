/*
 * Checks a list box of words with tick boxes through what it paints and what it reports. Each test
 * gets a fresh window with four equal rows, a palette of distinct colours and a font without
 * smoothing, so that grabbed pixels can be compared exactly. Rows are ticked or selected by calls,
 * mouse clicks or the space key; then the state is read back and, in most tests, a row is grabbed
 * as an image to see that the painting agrees.
 */
#include "controls/ColorCheckListBox.h"
#include "controls/ColorCheckListDelegate.h"

#include "text/WordList.h"

#include <QTest>
#include <QVBoxLayout>

#include <memory>

class TestColorCheckListBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowPainting_followsTickAndSelection_data();
    void rowPainting_followsTickAndSelection();
    void clickOnBox_togglesAndRepaintsAtOnce_data();
    void clickOnBox_togglesAndRepaintsAtOnce();
    void spaceOnSelectedRow_togglesIt();
    void clearAndRefill_leavesEveryRowUnticked();
    void itemIndex_setsAndClearsTheSelection();

private:
    QImage rowImage(int row) const;

    // Owns the whole widget tree, the list box included.
    std::unique_ptr<QWidget> m_window;
    // Not owning: the box is a child of m_window and is deleted with it.
    TColorCheckListBox* m_box = nullptr;
};

namespace {
const QColor Base(255, 255, 255);
const QColor Text(0, 0, 160);
const QColor Highlight(0, 128, 0);
const QColor HighlightedText(255, 0, 255);
// Yellow and Black are not in the test palette; the box must bring them itself for ticked rows.
const QColor Yellow(255, 255, 0);
const QColor Black(0, 0, 0);

// Distinct colours in every group, so each of the four looks is recognisable.
QPalette testPalette() {
    QPalette palette;
    // Both groups get the same colours, so the expected pixels do not depend on whether the window
    // is the active one.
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

void TestColorCheckListBox::init() {
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_box = new TColorCheckListBox;
    m_box->setObjectName(QStringLiteral("clbWords1"));
    layout->addWidget(m_box);
    m_box->setPalette(testPalette());
    // Text pixels are then exactly the pen colour.
    QFont font(QStringLiteral("DejaVu Sans"));
    // The row test expects rows 13 pixels high with this font.
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    m_box->setFont(font);
    // The words are equal on purpose: rows are told apart by index alone, and each paints the same
    // text.
    m_box->appendWords(words({QStringLiteral("HHHH"), QStringLiteral("HHHH"),
                              QStringLiteral("HHHH"), QStringLiteral("HHHH")}));
    m_window->resize(240, 160);
    m_window->show();
    // Row rectangles, grabs and clicks all rely on a window that is laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestColorCheckListBox::cleanup() {
    m_window.reset();
    m_box = nullptr;
}

QImage TestColorCheckListBox::rowImage(int row) const {
    const QRect rect = m_box->visualRect(m_box->model()->index(row, 0));
    // RGB32 has no transparency, so a pixel compares equal to the opaque colours above.
    return m_box->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

void TestColorCheckListBox::rowPainting_followsTickAndSelection_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");

    QTest::newRow("unticked") << false << false << Base << Text;
    QTest::newRow("unticked, selected") << false << true << Highlight << HighlightedText;
    // A tick outranks the selection for the background; the selection then shows only in the text,
    // which turns black.
    QTest::newRow("ticked") << true << false << Yellow << Text;
    QTest::newRow("ticked, selected") << true << true << Yellow << Black;
}

void TestColorCheckListBox::rowPainting_followsTickAndSelection() {
    QFETCH(bool, ticked);
    QFETCH(bool, selected);
    QFETCH(QColor, background);
    QFETCH(QColor, text);

    m_box->setChecked(1, ticked);
    if (selected)
        m_box->setItemIndex(1);
    // Every pixel of the body must have one of two colours, so the focus is dropped to keep a
    // focus mark from adding a third.
    m_box->clearFocus();
    QCOMPARE(m_box->itemHeight(), 13);

    const QImage image = rowImage(1);
    QCOMPARE(image.height(), 13);
    // Left of the box: the list's own colour whatever the row's state.
    QCOMPARE(image.pixelColor(0, 6), Base);
    // QRect::right() is the last column inside the margin, so the body starts one further.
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
    // A row painted without its word would pass the loop above, as background alone; this count
    // rules that out.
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
    // 30 pixels right of the box is still in row 2, but on its body, where a click must select
    // without ticking.
    const QPoint where = onBox ? box.center() : QPoint(box.right() + 30, box.center().y());
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, where);

    QCOMPARE(m_box->isChecked(2), ticked);
    // Holds for all data rows: a click on the box selects the row as well.
    QCOMPARE(m_box->itemIndex(), 2);
    for (const int other : {0, 1, 3})
        QVERIFY(!m_box->isChecked(other));
    // The pixel 8 from the right edge lies beyond the short word, and 6 is the middle of 13 lines,
    // so it shows pure background. Unticked, the row is still selected, hence only "not yellow" is
    // asked.
    const QImage image = rowImage(2);
    if (ticked)
        QCOMPARE(image.pixelColor(image.width() - 8, 6), Yellow);
    else
        QVERIFY(image.pixelColor(image.width() - 8, 6) != Yellow);
}

void TestColorCheckListBox::spaceOnSelectedRow_togglesIt() {
    m_box->setFocus();
    m_box->setItemIndex(3);
    QTest::keyClick(m_box, Qt::Key_Space);
    QVERIFY(m_box->isChecked(3));
    QCOMPARE(rowImage(3).pixelColor(rowImage(3).width() - 8, 6), Yellow);
    QTest::keyClick(m_box, Qt::Key_Space);
    QVERIFY(!m_box->isChecked(3));
    for (const int other : {0, 1, 2})
        QVERIFY(!m_box->isChecked(other));
}

void TestColorCheckListBox::clearAndRefill_leavesEveryRowUnticked() {
    // All rows are ticked first, so a tick that outlived clear() would show up on the refilled
    // rows.
    for (int row = 0; row < m_box->count(); ++row)
        m_box->setChecked(row, true);
    m_box->clear();
    QCOMPARE(m_box->count(), 0);
    m_box->appendWords(words({QStringLiteral("big"), QStringLiteral("large")}));
    // A second call adds to the list instead of replacing it: two words and one make three, with
    // "huge" at index 2.
    m_box->appendWords(words({QStringLiteral("huge")}));

    QCOMPARE(m_box->count(), 3);
    QCOMPARE(m_box->model()->rowCount(), 3);
    QCOMPARE(m_box->word(0), QStringLiteral("big"));
    QCOMPARE(m_box->word(2), QStringLiteral("huge"));
    for (int row = 0; row < 3; ++row)
        QVERIFY(!m_box->isChecked(row));

    // Row 1 stays unticked, so uncheckAll() meets a mix; a version that toggled would leave row 1
    // ticked.
    m_box->setChecked(0, true);
    m_box->setChecked(2, true);
    m_box->uncheckAll();
    QCOMPARE(rowImage(2).pixelColor(rowImage(2).width() - 8, 6), Base);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!m_box->isChecked(row));
}

void TestColorCheckListBox::itemIndex_setsAndClearsTheSelection() {
    // -1 means that no row is selected, which is also the state after filling the list.
    QCOMPARE(m_box->itemIndex(), -1);
    m_box->setItemIndex(2);
    QCOMPARE(m_box->itemIndex(), 2);
    m_box->setItemIndex(-1);
    QCOMPARE(m_box->itemIndex(), -1);
    // The selection model is asked too, as an index of -1 alone would not show that the highlight
    // is gone.
    QCOMPARE(m_box->selectionModel()->selectedIndexes().size(), 0);
}

// Widgets need a full application object, unlike tests that can run with the guiless main.
QTEST_MAIN(TestColorCheckListBox)
#include "TestColorCheckListBox.moc"
