// SPDX-License-Identifier: MIT
#include "text/WordList.h"

#include <algorithm>

namespace {
// Below this many words a scan beats keeping an index.
constexpr qsizetype scanLimit = 16;
} // namespace

// table may be null: ensureTable() then makes one when the first word is appended as text.
WordList::WordList(std::shared_ptr<WordTable> table)
    : m_table(std::move(table)) {}

// lender must not be null, since it is what marks the list as borrowed: without it own() would
// leave the ids uncopied. The ids must be distinct ignoring case, as appendAllIfAbsent() passes
// them on unchecked.
WordList WordList::borrowing(std::shared_ptr<WordTable> table, std::span<const Id> ids,
                             std::shared_ptr<const void> lender) {
    WordList list(std::move(table));
    list.m_lent = ids;
    list.m_lender = std::move(lender);
    return list;
}

// Turns a borrowed list into one with its own ids, and must run before m_ids is changed. The ids
// are copied before the lender is let go, as it keeps them alive. m_present stays valid, since the
// words are the same.
void WordList::own() {
    if (!m_lender)
        return;
    m_ids.assign(m_lent.begin(), m_lent.end());
    m_lent = {};
    m_lender.reset();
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
    own();
    // Asked before the id goes in, or the word would find itself.
    const bool isNew = !holds(m_table->foldedId(id));
    m_ids.push_back(id);
    if (isNew)
        markLast();
}

// Skips the check for repeats: the caller vouches that the ids differ, ignoring case, from each
// other and from those held.
void WordList::appendDistinct(std::span<const Id> ids) {
    own();
    m_ids.reserve(m_ids.size() + ids.size());
    for (const Id id : ids) {
        m_ids.push_back(id);
        markLast();
    }
}

bool WordList::holds(Id folded) const {
    // The index is a cache, so even this const method may build it, once the list reaches
    // scanLimit words.
    if (m_present.empty() && count() >= scanLimit)
        buildIndex();
    if (m_present.empty()) {
        for (Id id : ids()) {
            if (m_table->foldedId(id) == folded)
                return true;
        }
        return false;
    }
    // Folded id 130 is bit 2 of element 2. An id past the end entered the table after the index
    // was sized, so it is not held.
    return folded / 64 < m_present.size() && (m_present[folded / 64] >> (folded % 64) & 1) != 0;
}

// Records the last word, new to the list, as held.
void WordList::markLast() {
    if (m_present.empty())
        return; // made when first needed
    const Id folded = m_table->foldedId(m_ids.back());
    // The table has grown since the index was sized; growing to the table's present size saves
    // resizing for each new word.
    if (folded / 64 >= m_present.size())
        m_present.resize(std::max<size_t>(folded / 64 + 1, size_t(m_table->size()) / 64 + 1), 0);
    m_present[folded / 64] |= quint64(1) << (folded % 64);
}

void WordList::buildIndex() const {
    m_present.assign(size_t(m_table->size()) / 64 + 1, 0);
    for (Id id : ids()) {
        const Id folded = m_table->foldedId(id);
        m_present[folded / 64] |= quint64(1) << (folded % 64);
    }
}

void WordList::clear() {
    // Drops a borrowed span as well, which clearing m_ids alone would leave in place.
    own();
    m_ids.clear();
    m_present.clear();
}

qsizetype WordList::indexOf(QStringView word) const {
    if (!m_table || isEmpty())
        return -1;
    // A word whose folded form the table lacks cannot be in the list, and holds() spares the scan
    // for one that is merely absent.
    const std::optional<Id> folded = m_table->findFolded(word);
    if (!folded || !holds(*folded))
        return -1;
    const std::span<const Id> held = ids();
    for (size_t i = 0; i < held.size(); ++i) {
        if (m_table->foldedId(held[i]) == *folded)
            return qsizetype(i);
    }
    return -1;
}

bool WordList::appendIfAbsent(QStringView word) {
    return appendIdIfAbsent(ensureTable().intern(word));
}

bool WordList::appendIdIfAbsent(Id id) {
    own();
    if (holds(m_table->foldedId(id)))
        return false;
    m_ids.push_back(id);
    markLast();
    return true;
}

bool WordList::appendIfAbsent(const WordList& source, qsizetype index) {
    own();
    // An empty list can take over the source's table, so that ids are compared from then on
    // instead of text. The old index goes, as its bits stand for ids of the former table.
    if (m_ids.empty() && m_table != source.m_table) {
        m_table = source.m_table;
        m_present.clear();
    }
    if (m_table == source.m_table)
        return appendIdIfAbsent(source.idAt(index));
    return appendIfAbsent(source.viewAt(index));
}

void WordList::appendAllIfAbsent(const WordList& source, std::vector<quint32>* appendedFrom) {
    if (source.isEmpty())
        return;
    if (isEmpty() && source.m_lender) {
        // A list lent whole holds no two words alike: this one borrows it too.
        m_table = source.m_table;
        m_ids.clear();
        m_present.clear();
        m_lent = source.m_lent;
        m_lender = source.m_lender;
        if (appendedFrom) {
            for (quint32 i = 0; i < quint32(source.count()); ++i)
                appendedFrom->push_back(i);
        }
        return;
    }
    own();
    if (m_ids.empty() && m_table != source.m_table) {
        m_table = source.m_table;
        m_present.clear();
    }
    // Across tables ids mean nothing to each other, so words go one by one as text. Within one
    // table this serves short lists: 5 and 10 words are scanned, 6 and 10 reach the limit and get
    // an index.
    if (m_table != source.m_table || (m_present.empty() && count() + source.count() < scanLimit)) {
        for (qsizetype i = 0; i < source.count(); ++i) {
            if (appendIfAbsent(source, i) && appendedFrom)
                appendedFrom->push_back(quint32(i));
        }
        return;
    }
    // One table, which cannot grow meanwhile: a check is one bit.
    if (m_present.empty())
        buildIndex();
    const WordTable& table = *m_table;
    // Done once up front, so that the loop needs no bounds check and the pointer taken next stays
    // valid.
    if (m_present.size() < size_t(table.size()) / 64 + 1)
        m_present.resize(size_t(table.size()) / 64 + 1, 0);
    quint64* present = m_present.data();
    const std::span<const Id> from = source.ids();
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Id folded = table.foldedId(from[i]);
        quint64& bits = present[folded / 64];
        const quint64 bit = quint64(1) << (folded % 64);
        if ((bits & bit) == 0) {
            // Set at once, so a repeat within source itself is left out too.
            bits |= bit;
            m_ids.push_back(from[i]);
            if (appendedFrom)
                appendedFrom->push_back(quint32(i));
        }
    }
}

QStringList WordList::words() const {
    QStringList words;
    words.reserve(count());
    for (Id id : ids())
        words.append(m_table->text(id));
    return words;
}
