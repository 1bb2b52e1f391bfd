// SPDX-License-Identifier: MIT
#include "text/WordList.h"

#include <algorithm>

namespace {
// Below this many words a scan beats keeping an index.
constexpr qsizetype scanLimit = 16;
} // namespace

WordList::WordList(std::shared_ptr<WordTable> table)
    : m_table(std::move(table)) {}

WordList WordList::distinct(std::shared_ptr<WordTable> table, std::vector<Id> ids) {
    WordList list(std::move(table));
    list.m_ids = std::move(ids);
    return list;
}

WordList::WordList(std::initializer_list<QString> words) {
    for (const QString& word : words)
        append(word);
}

WordTable& WordList::ensureTable() {
    if (!m_table)
        m_table = std::make_shared<WordTable>();
    return *m_table;
}

void WordList::append(QStringView word) {
    appendId(ensureTable().intern(word));
}

void WordList::appendId(Id id) {
    const bool isNew = positionOf(m_table->foldedId(id)) < 0;
    m_ids.push_back(id);
    if (isNew)
        indexLast();
}

qsizetype WordList::positionOf(Id folded) const {
    if (m_positions.empty() && count() >= scanLimit)
        buildIndex();
    if (m_positions.empty()) {
        for (size_t i = 0; i < m_ids.size(); ++i) {
            if (m_table->foldedId(m_ids[i]) == folded)
                return qsizetype(i);
        }
        return -1;
    }
    return folded < m_positions.size() ? m_positions[folded] : -1;
}

// Records the last word, new to the list, as the first position of its folded form.
void WordList::indexLast() {
    if (m_positions.empty())
        return; // made when first needed
    const Id folded = m_table->foldedId(m_ids.back());
    if (folded >= m_positions.size())
        m_positions.resize(std::max<size_t>(folded + 1, size_t(m_table->size())), -1);
    m_positions[folded] = qint32(m_ids.size() - 1);
}

void WordList::buildIndex() const {
    m_positions.assign(size_t(m_table->size()), -1);
    for (size_t i = m_ids.size(); i-- > 0;)
        m_positions[m_table->foldedId(m_ids[i])] = qint32(i); // the first position wins
}

void WordList::clear() {
    m_ids.clear();
    m_positions.clear();
}

qsizetype WordList::indexOf(QStringView word) const {
    if (!m_table || m_ids.empty())
        return -1;
    const std::optional<Id> folded = m_table->findFolded(word);
    return folded ? positionOf(*folded) : -1;
}

bool WordList::appendIfAbsent(QStringView word) {
    return appendIdIfAbsent(ensureTable().intern(word));
}

bool WordList::appendIdIfAbsent(Id id) {
    if (positionOf(m_table->foldedId(id)) >= 0)
        return false;
    m_ids.push_back(id);
    indexLast();
    return true;
}

bool WordList::appendIfAbsent(const WordList& source, qsizetype index) {
    if (m_ids.empty() && m_table != source.m_table) {
        m_table = source.m_table;
        m_positions.clear();
    }
    if (m_table == source.m_table)
        return appendIdIfAbsent(source.idAt(index));
    return appendIfAbsent(source.viewAt(index));
}

void WordList::appendAllIfAbsent(const WordList& source) {
    if (source.isEmpty())
        return;
    if (m_ids.empty() && m_table != source.m_table) {
        m_table = source.m_table;
        m_positions.clear();
    }
    if (m_table != source.m_table ||
        (m_positions.empty() && count() + source.count() < scanLimit)) {
        for (qsizetype i = 0; i < source.count(); ++i)
            appendIfAbsent(source, i);
        return;
    }
    // One table, which cannot grow meanwhile: a check is one load.
    if (m_positions.empty())
        buildIndex();
    const WordTable& table = *m_table;
    if (m_positions.size() < size_t(table.size()))
        m_positions.resize(size_t(table.size()), -1);
    for (Id id : source.m_ids) {
        qint32& position = m_positions[table.foldedId(id)];
        if (position < 0) {
            position = qint32(m_ids.size());
            m_ids.push_back(id);
        }
    }
}

QStringList WordList::words() const {
    QStringList words;
    words.reserve(count());
    for (Id id : m_ids)
        words.append(m_table->text(id));
    return words;
}
