// SPDX-License-Identifier: MIT
#include "controls/ColorCheckListDelegate.h"

#include "controls/ColorCheckListModel.h"
#include "controls/ReadableColours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

namespace {
// Draws the rows of the check list, answers their tooltips and turns clicks and keys into ticks.
// The static rectangle functions derive each part of a row from the row's own rectangle, and
// painting, hit testing and the tooltip's cut-off test share them, so a change there moves what is
// seen and what is clicked together. paint() fills a copy of the style option from the model and
// hands it to DrawHeading() or DrawItem(). editorEvent() reads the tick from the model and writes
// back the opposite; the delegate keeps no tick itself, only the row height.
constexpr int BoxSize = 13;
// Two pixels wider than the box, which leaves one on either side of a full-size box.
constexpr int MarginWidth = BoxSize + 2;
constexpr int TextIndent = 2;
const QColor TickedBackground(255, 255, 0);
// Yellow is fixed, so its text is too: black reads on it in any palette.
const QColor TickedText(0, 0, 0);
} // namespace

ColorCheckListDelegate::ColorCheckListDelegate(QObject* parent)
    : QStyledItemDelegate(parent) {}

// Gives the colours for the part of a row right of the margin; the margin keeps the palette's base
// colour whatever the row's state.
ColorCheckListDelegate::RowColours ColorCheckListDelegate::rowColours(bool ticked, bool selected,
                                                                      const QPalette& palette,
                                                                      QPalette::ColorGroup group) {
    RowColours colours;
    colours.background = palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    colours.text = palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    // Some palettes pair a mid-tone highlight with white (Fusion's own reads
    // at 3.7:1): the highlight is shaded until its text reads.
    if (selected)
        colours.background = ReadableColours::readableOn(colours.background, colours.text);
    // This comes last so that yellow wins over the highlight: a ticked row has the same two
    // colours whether selected or not.
    if (ticked) {
        colours.background = TickedBackground;
        colours.text = TickedText;
    }
    return colours;
}

// QRect::right() is left + width - 1, hence the + 1. For a row from x = 0, 100 wide, the margin
// ends at 14, the text starts at 17 and is 99 - 14 - 2 = 83 wide, which ends it exactly at the
// row's edge.
QRect ColorCheckListDelegate::textRect(const QRect& rowRect) {
    const QRect margin = checkMargin(rowRect);
    return QRect(margin.right() + 1 + TextIndent, rowRect.top(),
                 rowRect.right() - margin.right() - TextIndent, rowRect.height());
}

QRect ColorCheckListDelegate::headingTextRect(const QRect& rowRect) {
    return rowRect.adjusted(TextIndent, 0, 0, 0);
}

QRect ColorCheckListDelegate::checkMargin(const QRect& rowRect) {
    return QRect(rowRect.left(), rowRect.top(), MarginWidth, rowRect.height());
}

// The box shrinks with a low row and is centred in the margin both ways. In a row 20 high it is 13
// wide, 1 from the left and 3 from the top; in a row 9 high it is 9 wide and 3 from the left.
QRect ColorCheckListDelegate::checkBox(const QRect& rowRect) {
    const int side = std::min(BoxSize, rowRect.height());
    const QRect margin = checkMargin(rowRect);
    return QRect(margin.left() + (margin.width() - side) / 2,
                 margin.top() + (margin.height() - side) / 2, side, side);
}

void ColorCheckListDelegate::DrawItem(QPainter* painter, int Index, const QRect& Rect,
                                      const QStyleOptionViewItem& State, bool ticked) const {
    Q_UNUSED(Index);
    const bool selected = State.state.testFlag(QStyle::State_Selected);
    // Disabled outranks active: a disabled view in the active window must still look disabled.
    QPalette::ColorGroup group = QPalette::Inactive;
    if (!State.state.testFlag(QStyle::State_Enabled))
        group = QPalette::Disabled;
    else if (State.state.testFlag(QStyle::State_Active))
        group = QPalette::Active;
    const RowColours colours = rowColours(ticked, selected, State.palette, group);
    const QWidget* widget = State.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    // The view uses one painter for row after row, so the clip, font and pen set here are undone
    // at the end.
    painter->save();
    painter->setClipRect(Rect);

    const QRect margin = checkMargin(Rect);
    painter->fillRect(margin, State.palette.brush(group, QPalette::Base));
    // The style gets a copy of the option, cut down to the box. Without the selected, focus and
    // hover flags it draws a plain indicator, which suits the margin's base colour.
    QStyleOptionViewItem box(State);
    box.rect = checkBox(Rect);
    box.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    box.state |= ticked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);

    // Starts one pixel after the margin and ends at the row's edge, so the two fills cover the row
    // with no gap and no overlap.
    const QRect body(margin.right() + 1, Rect.top(), Rect.right() - margin.right(), Rect.height());
    painter->fillRect(body, colours.background);
    painter->setFont(State.font);
    painter->setPen(colours.text);
    painter->drawText(textRect(Rect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      State.text);

    if (State.state.testFlag(QStyle::State_HasFocus)) {
        // A dotted outline only: a style's focus frame may tint the whole row.
        painter->setPen(QPen(colours.text, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // A one pixel outline reaches one pixel beyond the rectangle's width and height, so it is
        // drawn one smaller to keep its right and bottom sides inside the clip.
        painter->drawRect(body.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void ColorCheckListDelegate::DrawHeading(QPainter* painter, const QRect& Rect,
                                         const QStyleOptionViewItem& State) const {
    // A heading is never enabled as an item: the view's own state decides.
    const QWidget* widget = State.widget;
    QPalette::ColorGroup group = QPalette::Inactive;
    if (widget && !widget->isEnabled())
        group = QPalette::Disabled;
    else if (State.state.testFlag(QStyle::State_Active))
        group = QPalette::Active;
    painter->save();
    painter->setClipRect(Rect);
    painter->fillRect(Rect, State.palette.brush(group, QPalette::Base));
    // helpEvent() measures headings in bold as well; the two must stay alike or the cut-off test
    // goes wrong.
    QFont bold = State.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(State.palette.color(group, QPalette::Text));
    painter->drawText(headingTextRect(Rect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      State.text);
    painter->restore();
}

void ColorCheckListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The option passed in is const and lacks the row's text; initStyleOption() fills the copy
    // from the model.
    QStyleOptionViewItem state(option);
    initStyleOption(&state, index);
    // Asked first, because a heading has no check state: its empty value would read as 0 and the
    // row would be drawn as an unticked word.
    if (index.data(ColorCheckListModel::HeadingRole).toBool()) {
        DrawHeading(painter, option.rect, state);
        return;
    }
    const bool ticked = index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
    DrawItem(painter, index.row(), option.rect, state, ticked);
}

// The height is taken when the view lays out its rows, so setRowHeight() shows only after a new
// layout.
QSize ColorCheckListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    Q_UNUSED(index);
    // Uniform rows: the width is the view's, so no text needs measuring.
    return QSize(option.rect.width(), m_rowHeight);
}

// Returns true when a tip is shown, and otherwise hides the last one, which might still tell of
// another row. Passing the row's rectangle to the tip makes it vanish once the mouse leaves that
// row.
bool ColorCheckListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (!index.isValid()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    const QString word = index.data(Qt::DisplayRole).toString();
    const bool isHeading = index.data(ColorCheckListModel::HeadingRole).toBool();
    QFont bold = option.font;
    bold.setBold(true);
    // The text is measured in the font it is drawn with, against the rectangle it is drawn in.
    // Text exactly as wide as its rectangle still fits.
    const bool cutOff =
        isHeading ? QFontMetrics(bold, view).horizontalAdvance(word) >
                        headingTextRect(option.rect).width()
                  : option.fontMetrics.horizontalAdvance(word) > textRect(option.rect).width();
    QStringList lines;
    if (cutOff)
        lines.append(word);
    // The model gives headings no tooltip text, so a heading has a tip only when it is cut off.
    const QString told = index.data(Qt::ToolTipRole).toString();
    if (!told.isEmpty())
        lines.append(told);
    if (lines.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // Rich text whose only content is the lines, so that no word reads as
    // markup; its spaces do not break, so that each line stays one.
    QToolTip::showText(event->globalPos(),
                       Qt::convertFromPlainText(lines.join(u'\n'), Qt::WhiteSpacePre),
                       view->viewport(), option.rect);
    return true;
}

bool ColorCheckListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                         const QStyleOptionViewItem& option,
                                         const QModelIndex& index) {
    // A heading's flags lack ItemIsUserCheckable, so its row is turned away here before any event
    // is looked at.
    if (!index.isValid() || !(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // The whole margin counts, not just the box: 15 pixels wide and as high as the row, so a
        // near miss still ticks.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton ||
            !checkMargin(option.rect).contains(mouse->position().toPoint()))
            return false;
        // A double click is a press and release of its own: toggled on that
        // release, like two single clicks.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        break;
    }
    // A key has no position, so it toggles the row it was sent for without the margin test.
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // Only events that toggle get this far; the others have returned. The model then stores the
    // tick and signals the change, which repaints the row.
    const bool ticked = index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
    return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
