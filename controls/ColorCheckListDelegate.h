// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Paints a check-list row: the box in the left margin, then the rest of the
// row in the row's colours, ticked rows on yellow; a heading row in bold
// without a box.
class ColorCheckListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct RowColours {
        QColor background;
        QColor text;
    };

    explicit ColorCheckListDelegate(QObject* parent = nullptr);

    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height) { m_rowHeight = height; }

    // The four looks of a row; `group` is the palette group the view paints with.
    static RowColours rowColours(bool ticked, bool selected, const QPalette& palette,
                                 QPalette::ColorGroup group);
    // The margin holding the check box, and the box itself, of a row at `rowRect`.
    static QRect checkMargin(const QRect& rowRect);
    static QRect checkBox(const QRect& rowRect);
    // Where a row's word is drawn; a longer word is cut at its right edge.
    static QRect textRect(const QRect& rowRect);
    // Where a heading's text is drawn: it has no box.
    static QRect headingTextRect(const QRect& rowRect);

    void DrawItem(QPainter* painter, int Index, const QRect& Rect,
                  const QStyleOptionViewItem& State, bool ticked) const;
    // A heading row: bold, in the list's own colours, with no box.
    void DrawHeading(QPainter* painter, const QRect& Rect, const QStyleOptionViewItem& State) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The row's tooltip (Qt::ToolTipRole), under its word when the column's
    // edge cuts that off: a word cut off shows whole.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    int m_rowHeight = 13;
};
