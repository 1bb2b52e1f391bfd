// SPDX-License-Identifier: MIT
#pragma once

#include "text/KeyedHash.h"
#include "thesaurus/mythes/EntryLocation.h"

#include <absl/container/flat_hash_set.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/**
 * Headwords found by their bytes, for a thesaurus whose index cannot be
 * searched in place: an index out of order, or none, when the .dat's own
 * entries are walked. The first entry of a repeated headword answers.
 */
class HeadwordTable {
public:
    HeadwordTable();
    HeadwordTable(const HeadwordTable&) = delete;
    HeadwordTable& operator=(const HeadwordTable&) = delete;

    /** Adds headword's entry at offset, named by its line of the index (0: none). */
    void add(std::string_view headword, quint64 offset, qint64 indexLine);
    std::optional<EntryLocation> find(std::string_view headword) const;
    qsizetype size() const { return qsizetype(m_entries.size()); }
    /** The headword added n-th (from 0). */
    std::string_view headword(qsizetype n) const { return keyOf(quint32(n)); }

private:
    struct Entry {
        quint32 keyStart;
        quint32 keySize;
        quint64 offset;
        qint64 indexLine;
    };
    // The set holds entry numbers; its hash and equality read their keys,
    // and take a key's bytes alike, so that a lookup needs no entry made.
    struct KeyHash {
        using is_transparent = void;
        const HeadwordTable* table;
        std::size_t operator()(quint32 entry) const { return (*this)(table->keyOf(entry)); }
        std::size_t operator()(std::string_view key) const { return table->m_hash(key); }
    };
    struct KeyEqual {
        using is_transparent = void;
        const HeadwordTable* table;
        std::string_view keyOf(quint32 entry) const { return table->keyOf(entry); }
        std::string_view keyOf(std::string_view key) const { return key; }
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            return keyOf(a) == keyOf(b);
        }
    };

    std::string_view keyOf(quint32 entry) const {
        const Entry& held = m_entries[entry];
        return std::string_view(m_keys).substr(held.keyStart, held.keySize);
    }

    KeyedHash m_hash;
    std::string m_keys; // one after another
    std::vector<Entry> m_entries;
    absl::flat_hash_set<quint32, KeyHash, KeyEqual> m_set;
};
