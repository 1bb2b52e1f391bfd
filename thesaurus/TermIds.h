#pragma once

#include "text/WordTable.h"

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

    /** Terms of a file in UTF-8 (utf8) or ISO 8859-1, put into table. */
    TermIds(WordTable& table, bool utf8);
    TermIds(const TermIds&) = delete;
    TermIds& operator=(const TermIds&) = delete;

    /** The ids of the word bytes spell; id is none when they spell no word. */
    Term idOf(std::string_view bytes);

private:
    struct Entry {
        quint64 hash;  // kept for growing, which then reads entries in order
        quint32 start; // in m_bytes
        quint32 size;
        Term term;
    };

    quint64 hashOf(std::string_view bytes) const;
    Term decode(std::string_view bytes);
    void grow();

    WordTable& m_table;
    bool m_utf8;
    quint64 m_seed;
    std::string m_bytes; // every term held, one after another
    std::vector<Entry> m_entries;
    // Per slot: the hash's upper half, then entry + 1 (0 is free): most
    // probes that miss never reach an entry.
    std::vector<quint64> m_slots;
    std::u16string m_wide;
};
