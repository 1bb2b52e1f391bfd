// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"
#include "text/ZeroedArray.h"

#include <string>
#include <string_view>
#include <vector>

/**
 * The word-table ids of a thesaurus's terms, found by the terms' bytes as the
 * file has them. A term met before costs one hash of its bytes; only a new one
 * is decoded and put into the table. The hash is keyed per process, so no
 * file content can choose which terms collide.
 */
class TermIds {
public:
    using Id = WordTable::Id;

    struct Term {
        Id id;
        Id folded; // the table's id of its case-folded form
    };
    /** The id of bytes that decode to no word (a lone byte-order mark). */
    static constexpr Id none = ~Id(0);

    /**
     * Terms of a file in UTF-8 (utf8) or ISO 8859-1, put into table;
     * expectedTerms is how many it should hold before it has to grow.
     */
    TermIds(WordTable& table, bool utf8, std::size_t expectedTerms = 0);
    TermIds(const TermIds&) = delete;
    TermIds& operator=(const TermIds&) = delete;

    /** The ids of the word bytes spell; id is none when they spell no word. */
    Term idOf(std::string_view bytes) { return idOf(bytes, hashOf(bytes)); }
    /** idOf() with the hash of bytes worked out before. */
    Term idOf(std::string_view bytes, quint64 hash);
    quint64 hashOf(std::string_view bytes) const;
    /**
     * Starts fetching where a term of this hash is held: the terms of a line
     * are hashed and fetched all at once, then looked up while their slots
     * come in, instead of one memory wait after another.
     */
    void prefetch(quint64 hash) const {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&m_slots[std::size_t(hash) & (m_slots.size() - 1)]);
#else
        Q_UNUSED(hash);
#endif
    }

private:
    // A held term: where its bytes are, and its ids. A lookup that finds
    // its term reads the slot and the bytes, nothing else.
    struct Slot {
        quint32 tag;   // the hash's upper half
        quint32 start; // of the term's size and bytes in m_bytes; 0 is a free slot
        Term term;
    };

    Term decode(std::string_view bytes);
    void grow();

    WordTable& m_table;
    bool m_utf8;
    quint64 m_seed;
    std::string m_bytes;       // every term held, each as its size then its bytes
    ZeroedArray<Slot> m_slots; // all zero: free
    std::size_t m_count = 0;
    std::u16string m_wide;
};
