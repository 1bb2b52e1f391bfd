// SPDX-License-Identifier: MIT
#include "controls/ColorCheckListModel.h"

#include "text/WordList.h"

#include <algorithm>

// Keeps a column's words as ids into a shared word table, with a tick for each, and serves them to
// a view as rows. Two numberings matter: a word's place as appended, which indexes m_ids, m_ticks
// and m_groupOf, and the row the view sees. They are equal while there are no headings; once
// grouped, m_rows leads from row to word or heading, and wordAt() translates. Ticks therefore
// survive regrouping untouched. Changes to the set of rows are wrapped in the begin and end calls
// that views rely on, while a new tick is told by dataChanged.
ColorCheckListModel::ColorCheckListModel(QObject* parent)
    : QAbstractListModel(parent) {}

// Heading h is stored as -1 - h, and the same sum turns it back: a stored -3 is heading 2. A row
// out of range throws from at().
QString ColorCheckListModel::word(int row) const {
    const int w = wordAt(row);
    if (w < 0)
        return m_headings.at(std::size_t(-1 - m_rows.at(std::size_t(row)))).text;
    return m_table->text(m_ids.at(std::size_t(w)));
}

bool ColorCheckListModel::isChecked(int row) const {
    const int w = wordAt(row);
    return w >= 0 && m_ticks.at(std::size_t(w)) != 0;
}

void ColorCheckListModel::setChecked(int row, bool checked) {
    const int w = wordAt(row);
    if (w < 0)
        return;
    char& tick = m_ticks.at(std::size_t(w));
    // An unchanged tick sends no signal, so the view is spared a repaint.
    if ((tick != 0) == checked)
        return;
    tick = checked ? 1 : 0;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

void ColorCheckListModel::uncheckAll() {
    if (m_ticks.empty())
        return;
    std::fill(m_ticks.begin(), m_ticks.end(), 0);
    // The range runs over all rows, headings included, since ticked words may stand anywhere among
    // them.
    emit dataChanged(index(0), index(count() - 1), {Qt::CheckStateRole});
}

void ColorCheckListModel::check(const std::vector<int>& rows) {
    if (rows.empty())
        return;
    for (const int row : rows)
        m_ticks.at(std::size_t(row)) = 1;
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    emit dataChanged(index(*first), index(*last), {Qt::CheckStateRole});
}

std::vector<int> ColorCheckListModel::checkedRows() const {
    std::vector<int> rows;
    for (std::size_t row = 0; row < m_ticks.size(); ++row) {
        if (m_ticks[row] != 0)
            rows.push_back(int(row));
    }
    return rows;
}

std::vector<int> ColorCheckListModel::rowsOf(const QStringList& words) const {
    std::vector<int> rows;
    // The table is null until words are first appended, and clear() empties the ids but keeps the
    // table, so both are tested.
    if (!m_table || m_ids.empty())
        return rows;
    // A bit a folded id: one test a row, whatever the number of words. A
    // Generate of W at level 3 that ticks twenty words of each column again
    // took 1.136 of the CPU time of one that ticks none (quartiles 1.070 to
    // 1.176, 10 pairs) with a binary search of the words' sorted ids, 0.997
    // (0.954 to 1.034) this way: bench_generate's
    // BM_GenerateTenSeedsLevel3Ticked against BM_GenerateTenSeedsLevel3.
    std::vector<quint64> wanted;
    for (const QString& word : words) {
        if (const std::optional<WordTable::Id> id = m_table->findFolded(word)) {
            // Made at the first word the table knows. If it knows none, wanted stays empty and the
            // scan over the rows is skipped.
            if (wanted.empty())
                wanted.assign(std::size_t(m_table->size()) / 64 + 1, 0);
            // Id 130 sets bit 2 of wanted[2], as 130 / 64 and 130 % 64 are both 2. The test
            // further down takes the same two steps.
            wanted[*id / 64] |= quint64(1) << (*id % 64);
        }
    }
    if (wanted.empty())
        return rows;
    for (std::size_t row = 0; row < m_ids.size(); ++row) {
        const WordTable::Id folded = m_table->foldedId(m_ids[row]);
        if (wanted[folded / 64] >> (folded % 64) & 1)
            rows.push_back(int(row));
    }
    return rows;
}

// The table and the tooltip provider stay. The next appendWords() replaces the table, because
// there are no ids left that refer to it.
void ColorCheckListModel::clear() {
    if (m_ids.empty() && m_headings.empty())
        return;
    beginResetModel();
    m_ids.clear();
    m_ticks.clear();
    m_headings.clear();
    m_groupOf.clear();
    m_rows.clear();
    endResetModel();
}

void ColorCheckListModel::appendWords(const WordList& words) {
    if (words.isEmpty())
        return;
    // A row, and so counts headings; firstWord below is a place among the words. The two differ
    // when grouped.
    const int first = count();
    const qsizetype added = words.count();
    // Filling an empty column is the common case: a reset is cheaper for the
    // view than an insertion of thousands of rows.
    const bool wasEmpty = first == 0;
    if (wasEmpty)
        beginResetModel();
    else
        beginInsertRows(QModelIndex(), first, int(first + added - 1));
    const int firstWord = int(m_ids.size());
    // Ids mean something only within their own table, so they can be copied as they are only if
    // the tables match or no older ids remain.
    if (m_ids.empty() || m_table == words.table()) {
        m_table = words.table();
        for (qsizetype i = 0; i < added; ++i)
            m_ids.push_back(words.idAt(i));
    } else {
        // Rows from another thesaurus: carried over by their text.
        WordList carried;
        // The older words go in first and in order, so that each keeps the place that m_ticks,
        // m_groupOf and m_rows know it by.
        for (const WordTable::Id id : m_ids)
            carried.append(m_table->view(id));
        for (qsizetype i = 0; i < added; ++i)
            carried.append(words.viewAt(i));
        // Only now may the table change: the loop above still read the old ids through it. The
        // shared pointer keeps the new table alive after carried is gone.
        m_table = carried.table();
        m_ids.clear();
        for (qsizetype i = 0; i < carried.count(); ++i)
            m_ids.push_back(carried.idAt(i));
    }
    // Ticks already there are kept, and m_ticks stays as long as m_ids.
    m_ticks.resize(m_ticks.size() + std::size_t(added), 0);
    // Grouped, they come last, under no heading: as placeRows() puts them.
    for (int w = firstWord; isGrouped() && w < int(m_ids.size()); ++w)
        m_rows.push_back(w);
    // Must end what was begun above. count() is no longer 0 here, which is why the answer was
    // remembered.
    if (wasEmpty)
        endResetModel();
    else
        endInsertRows();
}

// Any row may move, so this is a reset rather than a set of insertions. An empty list of headings
// leaves the words ungrouped, since isGrouped() looks at the headings alone.
void ColorCheckListModel::setGroups(std::vector<Heading> headings, std::vector<int> groupOf) {
    beginResetModel();
    m_headings = std::move(headings);
    m_groupOf = std::move(groupOf);
    placeRows();
    endResetModel();
}

void ColorCheckListModel::clearGroups() {
    if (!isGrouped())
        return;
    beginResetModel();
    m_headings.clear();
    m_groupOf.clear();
    m_rows.clear();
    endResetModel();
}

// Example: two headings and four words with groupOf {1, 0, 1, -1} give m_rows {-1, 1, -2, 0, 2,
// 3}: heading 0, word 1, heading 1, words 0 and 2, then word 3 under no heading.
void ColorCheckListModel::placeRows() {
    m_rows.clear();
    if (!isGrouped())
        return;
    const int groups = int(m_headings.size());
    // Words without a valid group share one extra group numbered after the last, which puts them
    // at the end.
    const auto groupOf = [&](std::size_t w) {
        const int group = w < m_groupOf.size() ? m_groupOf[w] : -1;
        return group >= 0 && group < groups ? group : groups;
    };
    // A counting sort: each group's words keep their order.
    std::vector<int> starts(std::size_t(groups) + 2, 0);
    for (std::size_t w = 0; w < m_ids.size(); ++w)
        ++starts[std::size_t(groupOf(w)) + 1];
    for (std::size_t g = 0; g < std::size_t(groups); ++g)
        ++starts[g + 1]; // its heading
    // Running totals turn sizes into positions: starts[g] becomes the first row of group g, and
    // the last entry the number of rows. In the example {0, 2, 3, 1} becomes {0, 2, 5, 6}.
    for (std::size_t g = 1; g < starts.size(); ++g)
        starts[g] += starts[g - 1];
    m_rows.resize(std::size_t(starts.back()));
    // Headings are placed before words: each takes its group's first row and moves the start on by
    // one, so the words land below it.
    for (int g = 0; g < groups; ++g)
        m_rows[std::size_t(starts[std::size_t(g)]++)] = -1 - g;
    for (std::size_t w = 0; w < m_ids.size(); ++w)
        m_rows[std::size_t(starts[std::size_t(groupOf(w))]++)] = int(w);
}

// A list has no children, so a valid parent has no rows.
int ColorCheckListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant ColorCheckListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // Headings are answered apart. They give no check state and no tooltip, and the delegate's
    // heading test relies on HeadingRole being set only here.
    if (isHeading(row)) {
        const Heading& heading = m_headings.at(std::size_t(-1 - m_rows.at(std::size_t(row))));
        switch (role) {
        case Qt::DisplayRole:
            return heading.text;
        case Qt::AccessibleTextRole:
            return heading.accessibleText;
        case HeadingRole:
            return true;
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return word(row);
    case Qt::CheckStateRole:
        return isChecked(row) ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole:
        return m_toolTips ? m_toolTips(wordAt(row)) : QString();
    default:
        return {};
    }
}

// The delegate's way in for ticks. Any state but Unchecked counts as ticked, and true is returned
// even if the tick was already so.
bool ColorCheckListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        isHeading(index.row()))
        return false;
    setChecked(index.row(), value.toInt() != Qt::Unchecked);
    return true;
}

// The missing check flag on headings is also what makes the delegate's editorEvent() refuse them.
Qt::ItemFlags ColorCheckListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Not enabled: clicks, keys and the selection pass a heading by.
    if (isHeading(index.row()))
        return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}
