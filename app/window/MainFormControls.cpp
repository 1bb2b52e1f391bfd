// SPDX-License-Identifier: MIT
#include "app/window/MainFormControls.h"

#include "app/window/FooterLine.h"
#include "app/window/GlyphButton.h"
#include "app/window/Pictures.h"
#include "app/window/SeedTextValidator.h"
#include "app/window/ToolbarBuilder.h"
#include "app/window/WordChoices.h"

#include "controls/ColorCheckListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

constexpr int ToolbarHeight = 59;
constexpr int DesignedToolbarWidth = 939;
// alignPanels() also reads these bounds: the gap kept right of the bar is 939 - (648 + 259) = 32
// pixels.
constexpr QRect ProgressBarBounds(648, 29, 259, 17);
constexpr int FooterHeight = 31;
constexpr int HeaderHeight = 13;
constexpr int RowHeight = 13;
// The second toolbar row starts under the logo, below the buttons, at the
// height of the level drop-down. The designed row has no room for it: at the
// smallest width 51 pixels are free right of the level drop-down.
constexpr int ChoiceRowLeft = 4;
constexpr int ChoiceRowTop = 60;
constexpr int ChoiceRowHeight = 21;
constexpr int CaptionGap = 4;
constexpr int ChoiceGap = 12;
// A panel that sizes itself to its contents ends this far below its lowest
// control: its bevel and one pixel (the logo's 57 gives the designed 59).
constexpr int ToolbarBottomMargin = 2;

// The width a drop-down needs for its items, or for its placeholder when it
// has none: it sizes itself for seven letters then, which cut "No thesaurus
// installed" to "No thesau".
int choiceWidth(const QComboBox* choice) {
    // With items, or with no placeholder to show, the drop-down's own size hint is enough and the
    // measuring below is skipped.
    const int width = choice->sizeHint().width();
    const QString placeholder = choice->placeholderText();
    if (choice->count() > 0 || placeholder.isEmpty())
        return width;
    QStyleOptionComboBox option;
    // The option has to describe the drop-down as it is drawn, framed and not editable, because
    // the style adds the room for frame and arrow to the bare text size according to these fields.
    option.initFrom(choice);
    option.editable = false;
    option.frame = true;
    option.currentText = placeholder;
    const QFontMetrics& metrics = choice->fontMetrics();
    const QSize text(metrics.boundingRect(placeholder).width(), metrics.height());
    // The larger of the two widths wins, so a short placeholder never makes the drop-down narrower
    // than its own hint.
    return std::max(
        width,
        choice->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, choice).width());
}

// The parent owns the panel, so nobody deletes it by hand. The raised bevel is one pixel wide,
// which is why children that fill a panel are placed at 1, 1.
QFrame* makePanel(const QString& name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

} // namespace

// The constructor and destructor are defined here rather than in the header because m_footer is a
// unique_ptr to a type the header only declares, and deleting it needs the full type.
MainFormControls::MainFormControls() = default;

MainFormControls::~MainFormControls() = default;

// The order matters: each panel must exist before the controls placed on it, and the tab order
// comes last because it looks the columns up among the children of ClientPanel. The control
// pointers are null until this has run, so loadPictures(), alignPanels() and fitChoiceRow() may
// only be called afterwards.
void MainFormControls::setUpControls(QWidget* frmMain) {
    ClientPanel = makePanel(QStringLiteral("ClientPanel"), frmMain);
    Panel = makePanel(QStringLiteral("Panel"), ClientPanel);
    // The height is provisional. setUpToolbar() ends by fitting the choice row, which resizes the
    // panel to its lowest control.
    Panel->setGeometry(1, 1, DesignedToolbarWidth, ToolbarHeight);
    setUpToolbar();

    Image1 = new QLabel(ClientPanel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(216, 224, 497, 233);
    Image1->setAlignment(Qt::AlignCenter);

    // The window's font is handed over so that the headers can use a bold copy of it.
    setUpColumns(frmMain->font());
    Panel1 = makePanel(QStringLiteral("Panel1"), frmMain);
    m_footer = std::make_unique<TFooterLine>(Panel1);
    setUpTabOrder();
}

void MainFormControls::setUpToolbar() {
    ToolbarBuilder toolbar(Panel);
    Image2 =
        toolbar.picture(QStringLiteral("Image2"), {1, 1, 192, 56}, Qt::AlignLeft | Qt::AlignTop);
    edWords = toolbar.editBox(QStringLiteral("edWords"), {200, 4, 561, 19},
                              QStringLiteral("type up to ten words and press generate"));
    // The line edit is made the validator's parent and so deletes it; setValidator() alone does
    // not take ownership.
    edWords->setValidator(new SeedTextValidator(edWords));
    // The four buttons are 89 pixels wide but start 88 apart, at 200, 288, 376 and 464, so that
    // neighbours overlap by one pixel and their borders fall together.
    btnGenerate =
        toolbar.glyphButton(QStringLiteral("btnGenerate"), {200, 23, 89, 32},
                            QStringLiteral("Generate"), QStringLiteral("Generate simila words"));
    btnSave =
        toolbar.glyphButton(QStringLiteral("btnSave"), {288, 23, 89, 32}, QStringLiteral("Save"),
                            QStringLiteral("Save selected words to file"));
    btnCopy =
        toolbar.glyphButton(QStringLiteral("btnCopy"), {376, 23, 89, 32}, QStringLiteral("Copy"),
                            QStringLiteral("Copy selected words to clipboard"));
    BitBtn2 = toolbar.glyphButton(QStringLiteral("BitBtn2"), {464, 23, 89, 32},
                                  QStringLiteral("Clean"), QStringLiteral("Clean selected words"));
    cbLevel = toolbar.dropDown(
        QStringLiteral("cbLevel"), {560, 27, 81, 21},
        {QStringLiteral("Level 1"), QStringLiteral("Level 2"), QStringLiteral("Level 3")});
    pb = toolbar.progressBar(QStringLiteral("pb"), ProgressBarBounds);
    // This stays last: it ends in fitChoiceRow(), which takes the toolbar's height from the
    // controls that exist by then.
    setUpChoiceRow();
}

// Bounds come from fitChoiceRow(), once the items are known.
void MainFormControls::setUpChoiceRow() {
    ToolbarBuilder toolbar(Panel);
    const QRect unplaced(ChoiceRowLeft, ChoiceRowTop, 0, ChoiceRowHeight);
    // The list starts without items, so its first width comes from choiceWidth()'s placeholder
    // case or the bare size hint. Whoever fills it has to call fitChoiceRow() again, or the row
    // keeps the old widths.
    cbLanguage = toolbar.dropDown(QStringLiteral("cbLanguage"), unplaced, {});
    cbLanguage->setAccessibleName(QStringLiteral("Thesaurus language"));
    cbLanguage->setToolTip(QStringLiteral("The language of the thesaurus the words come from"));
    lbLanguage = toolbar.label(QStringLiteral("lbLanguage"), unplaced, QStringLiteral("&Language:"),
                               cbLanguage);
    cbKind = toolbar.dropDown(QStringLiteral("cbKind"), unplaced, WordChoices::kindItems());
    cbKind->setAccessibleName(QStringLiteral("Kind of word"));
    lbKind = toolbar.label(QStringLiteral("lbKind"), unplaced, QStringLiteral("&Kind:"), cbKind);
    cbWords = toolbar.dropDown(QStringLiteral("cbWords"), unplaced, WordChoices::wordsItems());
    cbWords->setAccessibleName(QStringLiteral("Words"));
    lbWords =
        toolbar.label(QStringLiteral("lbWords"), unplaced, QStringLiteral("&Words:"), cbWords);
    // Under the default policy the size hint settles when the drop-down is first shown.
    // fitChoiceRow() needs one that follows items added later.
    for (QComboBox* choice : {cbLanguage, cbKind, cbWords})
        choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    WordChoices::describe(cbKind, cbWords);
    chkStayOnMeaning = toolbar.checkBox(QStringLiteral("chkStayOnMeaning"), unplaced,
                                        QStringLiteral("Stay on &meaning"));
    chkStayOnMeaning->setToolTip(
        QStringLiteral("Levels 2 and 3 follow a word's meaning only where enough of its words are "
                       "the seed word's own"));
    fitChoiceRow();
}

// Can be called again whenever items or captions change, since it places the row from the left
// edge each time. With a caption 50 wide and a drop-down 80 wide, the caption goes to x = 4, the
// drop-down to 4 + 50 + 4 = 58 and the next caption to 58 + 80 + 12 = 150.
void MainFormControls::fitChoiceRow() {
    int x = ChoiceRowLeft;
    for (const auto& [caption, choice] : {std::pair{lbLanguage, cbLanguage},
                                          std::pair{lbKind, cbKind}, std::pair{lbWords, cbWords}}) {
        const int captionWidth = caption->sizeHint().width();
        caption->setGeometry(x, ChoiceRowTop, captionWidth, ChoiceRowHeight);
        x += captionWidth + CaptionGap;
        const int width = choiceWidth(choice);
        // A drop-down sized to its contents resizes itself to its size hint
        // now and then, which knows nothing of the placeholder.
        choice->setMinimumWidth(width > choice->sizeHint().width() ? width : 0);
        choice->setGeometry(x, ChoiceRowTop, width, ChoiceRowHeight);
        x += width + ChoiceGap;
    }
    // The check box carries its own text, so it needs no caption and simply takes the place after
    // the last gap.
    chkStayOnMeaning->setGeometry(x, ChoiceRowTop, chkStayOnMeaning->sizeHint().width(),
                                  ChoiceRowHeight);
    // Only direct children are measured, because a deeper child's geometry is relative to its own
    // parent and not to the toolbar. QRect::bottom() is the last row inside the rectangle, hence
    // the + 1: a row at 60 that is 21 high ends at 81, and the toolbar becomes 83 high.
    int bottom = 0;
    for (const QWidget* control : Panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, control->geometry().bottom() + 1);
    // Only the height changes here. alignPanels() does the reverse: it sets the width and keeps
    // this height.
    Panel->resize(Panel->width(), bottom + ToolbarBottomMargin);
}

// Headers and columns stay hidden until a Generate fills them, and are laid
// out by the window's resize handler.
void MainFormControls::setUpColumns(const QFont& windowFont) {
    QFont headerFont = windowFont;
    headerFont.setBold(true);
    // The numbers start at 1, and the object names built from them are what setUpTabOrder()
    // searches for; a renamed column would no longer be found there.
    for (int k = 1; k <= 10; ++k) {
        auto* header = new QLabel(ClientPanel);
        header->setObjectName(QStringLiteral("Label%1").arg(k));
        header->setFont(headerFont);
        header->setAlignment(Qt::AlignCenter);
        // A seed word is shown as typed, never as markup.
        header->setTextFormat(Qt::PlainText);
        // All ten pairs start stacked in the same place, each list directly under its header at 61
        // + 13 = 74.
        header->setGeometry(1, 61, 100, HeaderHeight);
        header->hide();

        auto* column = new TColorCheckListBox(ClientPanel);
        column->setObjectName(QStringLiteral("clbWords%1").arg(k));
        column->setItemHeight(RowHeight);
        column->setGeometry(1, 61 + HeaderHeight, 100, 100);
        column->hide();
    }
}

void MainFormControls::setUpTabOrder() {
    QList<QWidget*> chain{btnGenerate, btnSave, edWords,          cbLevel, cbLanguage,
                          cbKind,      cbWords, chkStayOnMeaning, btnCopy, BitBtn2};
    // The columns are visited in this order, not by number. They have no members here, so they are
    // found by the names setUpColumns() gave them.
    for (const int k : {1, 2, 3, 5, 10, 8, 7, 4, 6, 9})
        chain.append(ClientPanel->findChild<TColorCheckListBox*>(
            QStringLiteral("clbWords%1").arg(k), Qt::FindDirectChildrenOnly));
    // Each call puts the second widget right after the first, so the pairs must be walked from
    // front to back for the whole chain to hold.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

// The pictures are set one after another, so when one cannot be read, those before it are already
// replaced and the rest stay as they were.
void MainFormControls::loadPictures(qreal ratio) {
    Image2->setPixmap(QPixmap::fromImage(Pictures::smallLogo(ratio)));
    Image1->setPixmap(QPixmap::fromImage(Pictures::largeLogo(ratio)));
    btnGenerate->setGlyphs(Pictures::glyph(QStringLiteral("generate"), ratio));
    // Save and Clean pass a second picture for their disabled state; Generate and Copy pass only
    // one.
    btnSave->setGlyphs(Pictures::glyph(QStringLiteral("save"), ratio),
                       Pictures::glyph(QStringLiteral("save-disabled"), ratio));
    btnCopy->setGlyphs(Pictures::glyph(QStringLiteral("copy"), ratio));
    BitBtn2->setGlyphs(Pictures::glyph(QStringLiteral("clean"), ratio),
                       Pictures::glyph(QStringLiteral("clean-disabled"), ratio));
}

// In a window 600 high the footer starts at 569 and the client panel takes the 569 pixels above
// it. A window lower than the footer gives 0 instead of a negative height.
void MainFormControls::alignPanels(const QSize& size) {
    const int footerTop = std::max(0, size.height() - FooterHeight);
    Panel1->setGeometry(0, footerTop, size.width(), FooterHeight);
    ClientPanel->setGeometry(0, 0, size.width(), footerTop);
    // ClientPanel must have its new size by now, because the toolbar's width is taken from it: one
    // pixel of bevel is left free on either side, so 941 gives 939.
    Panel->setGeometry(1, 1, std::max(0, ClientPanel->width() - 2), Panel->height());
    const int pbRightGap =
        DesignedToolbarWidth - (ProgressBarBounds.left() + ProgressBarBounds.width());
    // The bar keeps its left edge and its gap of 32 on the right. A toolbar 939 wide gives the
    // designed 259, one 1039 wide gives 359, and one too narrow gives 0.
    pb->resize(std::max(0, Panel->width() - pb->x() - pbRightGap), pb->height());
}
