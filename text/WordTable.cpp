// SPDX-License-Identifier: MIT
#include "text/WordTable.h"

#include <algorithm>
#include <cstring>

namespace {

// Gives each distinct word an id and keeps its text where it never moves. Lookups try the mapped
// words first and the table's own after, so a mapped word never gets a second id; own ids start at
// m_base, and m_words and m_folded are indexed by id less m_base. Const lookups fill mutable
// caches and text chunks, so even readers on separate threads need a lock around them.
constexpr size_t firstChunkSize = 32 * 1024; // characters

// word's case-folded form; a null string when word is its own folded form.
// Most words are ASCII, which skips the Unicode tables.
QString foldedForm(QStringView word) {
    bool hasUpper = false;
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            QString folded = word.toString().toCaseFolded();
            return folded == word ? QString() : folded;
        }
        // The scan goes on past a capital, since a later character of 0x80 or above must still
        // send the whole word through Unicode folding.
        hasUpper |= u >= u'A' && u <= u'Z';
    }
    if (!hasUpper)
        return QString();
    QString folded(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t u = word[i].unicode();
        folded[i] = QChar(char16_t(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u));
    }
    return folded;
}

// Whether word is ASCII without capitals, and so its own folded form: most
// words are, and need no string made to know it.
bool isLowerAscii(QStringView word) {
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'A' && u <= u'Z'))
            return false;
    }
    return true;
}

} // namespace

WordTable::WordTable(std::size_t expectedWords)
    : m_ids(0, WordHash{this}, WordEqual{this}) {
    m_ids.reserve(expectedWords);
    // Reserved, not touched: the pages come as the words do, and no word is copied by growing.
    m_words.reserve(expectedWords);
    m_folded.reserve(expectedWords);
}

void WordTable::reserve(std::size_t words) {
    // Only the index gets room here. m_words may still reallocate as it fills, which moves its
    // records but not the text they point to.
    m_ids.reserve(words);
}

WordTable::WordTable(const MappedWords& mapped)
    : m_mapped(mapped)
    , m_base(mapped.count())
    , m_ids(0, WordHash{this}, WordEqual{this}) {}

std::optional<WordTable::Id> WordTable::findOwned(QStringView word) const {
    const auto found = m_ids.find(word);
    if (found == m_ids.end())
        return std::nullopt;
    return *found;
}

std::optional<WordTable::Id> WordTable::findMapped(QStringView word) const {
    // A miss is remembered as well as a hit; m_lastAsked keeps the initial empty m_lastMapped from
    // passing for an earlier question.
    if (m_lastAsked && word == QStringView(m_lastMapped))
        return m_lastFound;
    m_lastAsked = true;
    m_lastMapped.assign(word.utf16(), std::size_t(word.size()));
    m_utf8.clear();
    for (const QChar c : word) {
        if (c.unicode() >= 0x80) {
            const QByteArray encoded = word.toUtf8();
            // Replaces the ASCII bytes gathered so far, because encoded holds the whole word.
            m_utf8.assign(encoded.constData(), std::size_t(encoded.size()));
            break;
        }
        m_utf8.push_back(char(c.unicode()));
    }
    m_lastFound = m_mapped.find(m_utf8);
    return m_lastFound;
}

std::optional<WordTable::Id> WordTable::find(QStringView word) const {
    if (m_base > 0) {
        if (const std::optional<Id> mapped = findMapped(word))
            return mapped;
    }
    return findOwned(word);
}

QStringView WordTable::mappedView(Id id) const {
    // One probe both finds and reserves the entry; store() leaves m_decoded alone, so held is
    // still valid when it is filled.
    auto [held, added] = m_decoded.try_emplace(id);
    if (added) {
        const std::string_view bytes = m_mapped.utf8(id);
        const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        held->second = {store(text), quint32(text.size())};
    }
    return {held->second.text, qsizetype(held->second.size)};
}

std::optional<WordTable::Id> WordTable::findFolded(QStringView word) const {
    const QString folded = foldedForm(word);
    return find(folded.isNull() ? word : QStringView(folded));
}

WordTable::Id WordTable::intern(QStringView word) {
    if (m_base > 0) {
        if (const std::optional<Id> mapped = findMapped(word))
            return *mapped;
    }
    bool added = false;
    const Id id = *m_ids.lazy_emplace(word, [&](const auto& construct) {
        added = true;
        // The new id is the next free index: with m_base 1000 and 5 own words it is 1005. The word
        // is recorded before construct, because the set hashes and compares an id by reading its
        // text.
        const Id next = m_base + Id(m_words.size());
        m_words.push_back({store(word), quint32(word.size())});
        m_folded.push_back(next);
        construct(next);
    });
    if (added && !isLowerAscii(word)) {
        const QString folded = foldedForm(word);
        // Runs after the insertion, as it enters the set again. In an empty table "Paris" gets 0,
        // then "paris" gets 1, and both fold to 1. The right side is evaluated first, so m_folded
        // may grow in the inner call before it is indexed.
        if (!folded.isNull())
            m_folded[id - m_base] = intern(folded);
    }
    return id;
}

const char16_t* WordTable::store(QStringView word) const {
    const size_t size = size_t(word.size());
    // What is left of the current chunk is given up when the word does not fit. A word longer than
    // the doubled size sets the request by itself, without raising m_chunkSize.
    if (size > m_freeSize) {
        m_chunkSize = m_chunkSize == 0
                          ? firstChunkSize
                          : std::min(2 * m_chunkSize, TableAllocator<char16_t>::perPiece);
        const size_t chunk = TableAllocator<char16_t>::chunkRoomFor(std::max(m_chunkSize, size));
        m_chunks.push_back(TableAllocator<char16_t>::makeChunk(chunk));
        m_free = m_chunks.back().get();
        m_freeSize = chunk;
    }
    char16_t* text = m_free;
    if (size > 0)
        std::copy_n(word.utf16(), size, text);
    m_free += size;
    m_freeSize -= size;
    return text;
}
