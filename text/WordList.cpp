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
    const bool isNew = !holds(m_table->foldedId(id));
    m_ids.push_back(id);
    if (isNew)
        markLast();
}

bool WordList::holds(Id folded) const {
    if (m_present.empty() && count() >= scanLimit)
        buildIndex();
    if (m_present.empty()) {
        for (Id id : m_ids) {
            if (m_table->foldedId(id) == folded)
                return true;
        }
        return false;
    }
    return folded / 64 < m_present.size() && (m_present[folded / 64] >> (folded % 64) & 1) != 0;
}

// Records the last word, new to the list, as held.
void WordList::markLast() {
    if (m_present.empty())
        return; // made when first needed
    const Id folded = m_table->foldedId(m_ids.back());
    if (folded / 64 >= m_present.size())
        m_present.resize(std::max<size_t>(folded / 64 + 1, size_t(m_table->size()) / 64 + 1), 0);
    m_present[folded / 64] |= quint64(1) << (folded % 64);
}

void WordList::buildIndex() const {
    m_present.assign(size_t(m_table->size()) / 64 + 1, 0);
    for (Id id : m_ids) {
        const Id folded = m_table->foldedId(id);
        m_present[folded / 64] |= quint64(1) << (folded % 64);
    }
}

void WordList::clear() {
    m_ids.clear();
    m_present.clear();
}

qsizetype WordList::indexOf(QStringView word) const {
    if (!m_table || m_ids.empty())
        return -1;
    const std::optional<Id> folded = m_table->findFolded(word);
    if (!folded || !holds(*folded))
        return -1;
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (m_table->foldedId(m_ids[i]) == *folded)
            return qsizetype(i);
    }
    return -1;
}

bool WordList::appendIfAbsent(QStringView word) {
    return appendIdIfAbsent(ensureTable().intern(word));
}

bool WordList::appendIdIfAbsent(Id id) {
    if (holds(m_table->foldedId(id)))
        return false;
    m_ids.push_back(id);
    markLast();
    return true;
}

bool WordList::appendIfAbsent(const WordList& source, qsizetype index) {
    if (m_ids.empty() && m_table != source.m_table) {
        m_table = source.m_table;
        m_present.clear();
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
        m_present.clear();
    }
    if (m_table != source.m_table || (m_present.empty() && count() + source.count() < scanLimit)) {
        for (qsizetype i = 0; i < source.count(); ++i)
            appendIfAbsent(source, i);
        return;
    }
    // One table, which cannot grow meanwhile: a check is one bit.
    if (m_present.empty())
        buildIndex();
    const WordTable& table = *m_table;
    if (m_present.size() < size_t(table.size()) / 64 + 1)
        m_present.resize(size_t(table.size()) / 64 + 1, 0);
    quint64* present = m_present.data();
    for (Id id : source.m_ids) {
        const Id folded = table.foldedId(id);
        quint64& bits = present[folded / 64];
        const quint64 bit = quint64(1) << (folded % 64);
        if ((bits & bit) == 0) {
            bits |= bit;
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
