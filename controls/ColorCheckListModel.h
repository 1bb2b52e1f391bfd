// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <QAbstractListModel>

#include <functional>
#include <memory>
#include <vector>

class WordList;

// Word ids plus one tick bit per row; a row's text is made only when it is
// painted or asked for. Filling ten columns of many thousand rows copies
// integers, not strings.
class ColorCheckListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ColorCheckListModel(QObject* parent = nullptr);

    int count() const { return int(m_ids.size()); }
    QString word(int row) const { return m_table->text(m_ids.at(std::size_t(row))); }
    bool isChecked(int row) const { return m_ticks.at(std::size_t(row)) != 0; }
    void setChecked(int row, bool checked);
    void uncheckAll();
    // Ticks every row of `rows`, with one change told.
    void check(const std::vector<int>& rows);
    std::vector<int> checkedRows() const;
    // The rows whose word is one of `words`, compared as WordList compares
    // them (case folded), in row order.
    std::vector<int> rowsOf(const QStringList& words) const;

    void clear();
    // New rows come unticked.
    void appendWords(const WordList& words);
    // What a row's tooltip says besides its word, asked for only when the
    // tooltip is (Qt::ToolTipRole): the column knows words, not why they are there.
    void setToolTipProvider(std::function<QString(int row)> provider) {
        m_toolTips = std::move(provider);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::shared_ptr<const WordTable> m_table;
    std::vector<WordTable::Id> m_ids;
    std::vector<char> m_ticks;
    std::function<QString(int row)> m_toolTips;
};
