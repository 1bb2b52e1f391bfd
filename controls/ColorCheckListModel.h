// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <QAbstractListModel>

#include <functional>
#include <memory>
#include <vector>

class WordList;

// Word ids plus one tick bit per word; a row's text is made only when it is
// painted or asked for. Filling ten columns of many thousand rows copies
// integers, not strings.
//
// Grouped, the words stand under heading rows of their own kind: a heading
// has no box and no tick, and is never selected nor ticked. Rows are then
// the headings and the words in the order shown; a word's tick stays with
// it whichever way it is shown.
class ColorCheckListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // A heading above a group of words: its text, and what a screen reader says.
    struct Heading {
        QString text;
        QString accessibleText;
    };
    // Qt::UserRole data of a row: true for a heading.
    static constexpr int HeadingRole = Qt::UserRole;

    explicit ColorCheckListModel(QObject* parent = nullptr);

    // Rows, headings included.
    int count() const { return int(isGrouped() ? m_rows.size() : m_ids.size()); }
    bool isHeading(int row) const { return isGrouped() && m_rows.at(std::size_t(row)) < 0; }
    // The word's place among the words as they were appended; -1 for a heading.
    int wordAt(int row) const {
        return isGrouped() ? std::max(-1, m_rows.at(std::size_t(row))) : row;
    }
    // A heading's row gives its text.
    QString word(int row) const;
    bool isChecked(int row) const;
    // A heading takes no tick.
    void setChecked(int row, bool checked);
    void uncheckAll();
    // Ticks every row of `rows`, with one change told.
    void check(const std::vector<int>& rows);
    std::vector<int> checkedRows() const;
    // The rows whose word is one of `words`, compared as WordList compares
    // them (case folded), in row order.
    std::vector<int> rowsOf(const QStringList& words) const;

    // Words and headings.
    void clear();
    // New rows come unticked; grouped, after every group, under no heading.
    void appendWords(const WordList& words);
    // Shows the words under headings: word w (its place as appended) under
    // headings[groupOf[w]], in their order; words of no group (-1, or beyond
    // groupOf) after every group, under none.
    void setGroups(std::vector<Heading> headings, std::vector<int> groupOf);
    // The words alone again, in their order.
    void clearGroups();
    bool isGrouped() const { return !m_headings.empty(); }

    // What a word's tooltip says besides the word, asked for only when the
    // tooltip is (Qt::ToolTipRole), with the word's place as appended: the
    // column knows words, not why they are there.
    void setToolTipProvider(std::function<QString(int word)> provider) {
        m_toolTips = std::move(provider);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Lays out m_rows from the groups.
    void placeRows();

    std::shared_ptr<const WordTable> m_table;
    std::vector<WordTable::Id> m_ids;
    std::vector<char> m_ticks; // by word
    std::function<QString(int word)> m_toolTips;
    std::vector<Heading> m_headings;
    std::vector<int> m_groupOf; // by word, when grouped
    // When grouped, each row's word, or -1 - h for heading h.
    std::vector<int> m_rows;
};
