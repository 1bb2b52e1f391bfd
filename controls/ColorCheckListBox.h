// SPDX-License-Identifier: MIT
// The check-list column: one column of words to tick, ticked rows in yellow.
#pragma once

#include "controls/ColorCheckListModel.h"

#include <QListView>

#include <functional>
#include <vector>

class ColorCheckListDelegate;
class WordList;

// A check-list column of words whose ticked rows are painted yellow. Its
// words may be shown grouped under headings: rows of their own kind, which
// take no tick and no selection and which the arrow keys pass over.
class TColorCheckListBox : public QListView {
    Q_OBJECT
public:
    using Heading = ColorCheckListModel::Heading;

    explicit TColorCheckListBox(QWidget* parent = nullptr);

    // Rows, headings included.
    int count() const;
    // A heading's row gives its text.
    QString word(int row) const;
    bool isHeading(int row) const;
    // Words and headings.
    void clear();
    // Appends every word as an unticked row.
    void appendWords(const WordList& words);
    // Shows the words under headings (ColorCheckListModel::setGroups), their ticks kept.
    void setGroups(std::vector<Heading> headings, std::vector<int> groupOf);
    // Shows the words alone again, in their order, their ticks kept.
    void clearGroups();

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void uncheckAll();
    // Ticks every row of `rows`.
    void check(const std::vector<int>& rows);
    std::vector<int> checkedRows() const;
    // The rows whose word is one of `words`, compared as the column's words
    // are (without regard to case).
    std::vector<int> rowsOf(const QStringList& words) const;

    // The selected row, -1 when none; setting -1 clears the selection.
    int itemIndex() const;
    void setItemIndex(int row);

    int itemHeight() const;
    void setItemHeight(int height);

    // Where row `row`'s check box sits, in viewport coordinates.
    QRect checkBoxRect(int row) const;

    ColorCheckListModel* items() const { return m_model; }
    // What a word's tooltip tells of it, asked for when the tooltip is
    // shown, by the word's place among the words as appended (a row, while
    // nothing is grouped); a word cut off by the column's edge shows whole
    // above it.
    void setToolTipProvider(std::function<QString(int word)> provider);

    // What an empty column says in place of rows unless told otherwise.
    static QString emptyNote() { return QStringLiteral("No synonyms found"); }
    // What this column says when it is empty: why it is.
    QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString& text);

signals:
    // A double click on the word of row `row`, not on its check box.
    void wordDoubleClicked(int row);
    // The column's menu asked for, by the mouse on row `row` or by the menu
    // key on the current row (-1: none), to be shown at `globalPos`.
    void menuRequested(int row, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The keys pass over headings, Home and the page keys too.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    ColorCheckListModel* m_model;
    ColorCheckListDelegate* m_delegate;
    QString m_emptyText = emptyNote();
};
