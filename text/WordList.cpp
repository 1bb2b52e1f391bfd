#include "text/WordList.h"

namespace {
// Below this many words a scan beats keeping an index.
constexpr qsizetype scanLimit = 16;

size_t slotHash(WordTable::Id key) {
    return size_t(key) * 0x9E3779B97F4A7C15ull >> 20;
}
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
    if (m_index.empty() && count() >= scanLimit)
        growIndex();
    if (m_index.empty()) {
        for (size_t i = 0; i < m_ids.size(); ++i) {
            if (m_table->foldedId(m_ids[i]) == folded)
                return qsizetype(i);
        }
        return -1;
    }
    const size_t mask = m_index.size() - 1;
    for (size_t slot = slotHash(folded) & mask;; slot = (slot + 1) & mask) {
        const Slot& s = m_index[slot];
        if (s.key == folded + 1)
            return s.position;
        if (s.key == 0)
            return -1;
    }
}

// Records the last word, new to the list, as the first position of its folded form.
void WordList::indexLast() {
    if (m_index.empty())
        return; // made when first needed
    ++m_distinct;
    if (size_t(m_distinct) * 2 > m_index.size()) {
        growIndex();
        return;
    }
    const Id folded = m_table->foldedId(m_ids.back());
    const size_t mask = m_index.size() - 1;
    size_t slot = slotHash(folded) & mask;
    while (m_index[slot].key != 0)
        slot = (slot + 1) & mask;
    m_index[slot] = {folded + 1, qint32(m_ids.size() - 1)};
}

void WordList::growIndex() const {
    size_t size = 64;
    while (size < m_ids.size() * 4)
        size *= 2;
    m_index.assign(size, Slot{0, 0});
    m_distinct = 0;
    const size_t mask = size - 1;
    for (size_t i = 0; i < m_ids.size(); ++i) {
        const Id folded = m_table->foldedId(m_ids[i]);
        size_t slot = slotHash(folded) & mask;
        for (;; slot = (slot + 1) & mask) {
            if (m_index[slot].key == folded + 1)
                break; // a later duplicate: the first position stays
            if (m_index[slot].key == 0) {
                m_index[slot] = {folded + 1, qint32(i)};
                ++m_distinct;
                break;
            }
        }
    }
}

void WordList::clear() {
    m_ids.clear();
    m_index.clear();
    m_distinct = 0;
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
        m_index.clear();
        m_distinct = 0;
    }
    if (m_table == source.m_table)
        return appendIdIfAbsent(source.idAt(index));
    return appendIfAbsent(source.viewAt(index));
}

QStringList WordList::words() const {
    QStringList words;
    words.reserve(count());
    for (Id id : m_ids)
        words.append(m_table->text(id));
    return words;
}
