// SPDX-License-Identifier: MIT
#pragma once

#include "text/KeyedHash.h"
#include "thesaurus/mythes/EntryLocation.h"

#include <absl/container/flat_hash_set.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/**
 * Headwords found by their case-folded form, for those an index cannot be
 * searched for in place: every headword of an index out of order or of a
 * .dat without one, and the headwords of a sorted index that are not their
 * own folded form ("Cairo"). Every entry of a repeated headword is kept.
 */
class HeadwordTable {
public:
    HeadwordTable();
    HeadwordTable(const HeadwordTable&) = delete;
    HeadwordTable& operator=(const HeadwordTable&) = delete;

    /**
     * Adds the entry at offset of headword, whose folded form in UTF-8 is
     * folded, named by its line of the index (0: none).
     */
    void add(std::string_view folded, std::string_view headword, quint64 offset, qint64 indexLine);
    /** Appends to found the entries of the headwords whose folded form is folded, as added. */
    void find(std::string_view folded, std::vector<EntryLocation>& found) const;
    qsizetype size() const { return qsizetype(m_entries.size()); }
    /** The headword added n-th (from 0). */
    std::string_view headword(qsizetype n) const { return m_entries[std::size_t(n)].headword; }
    /** Where the entry added n-th lies. */
    EntryLocation location(qsizetype n) const {
        const Entry& entry = m_entries[std::size_t(n)];
        return {entry.offset, entry.indexLine, 0, 0, entry.headword};
    }

private:
    static constexpr quint32 noEntry = ~quint32(0);
    struct Entry {
        std::string_view folded; // into m_keys, which is made once and never moves
        std::string_view headword;
        quint64 offset;
        qint64 indexLine;
        quint32 nextSame = noEntry; // the next entry of the same folded form
    };
    // The set holds the first entry of each folded form; its hash and
    // equality read their keys, and take a key's bytes alike, so that a
    // lookup needs no entry made.
    struct KeyHash {
        using is_transparent = void;
        const HeadwordTable* table;
        std::size_t operator()(quint32 entry) const {
            return (*this)(table->m_entries[entry].folded);
        }
        std::size_t operator()(std::string_view key) const { return table->m_hash(key); }
    };
    struct KeyEqual {
        using is_transparent = void;
        const HeadwordTable* table;
        std::string_view keyOf(quint32 entry) const { return table->m_entries[entry].folded; }
        std::string_view keyOf(std::string_view key) const { return key; }
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            return keyOf(a) == keyOf(b);
        }
    };

    std::string_view keep(std::string_view bytes);

    KeyedHash m_hash;
    // Keys in chunks that never move, so that the entries' views stay valid.
    std::vector<std::unique_ptr<char[]>> m_chunks;
    char* m_free = nullptr;
    std::size_t m_freeSize = 0;
    std::vector<Entry> m_entries;
    std::vector<quint32> m_lastSame; // by first entry: the last of its folded form
    absl::flat_hash_set<quint32, KeyHash, KeyEqual> m_set;
};
