// SPDX-License-Identifier: MIT
#pragma once

#include "text/KeyedHash.h"
#include "text/WordTable.h"
#include "thesaurus/mythes/FileEncoding.h"
#include "util/TableAllocator.h"

#include <absl/container/flat_hash_map.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/**
 * The word-table ids of a thesaurus's terms, found by the terms' bytes as the
 * file has them. A term met before costs one hash of its bytes; only a new one
 * is decoded and put into the table. The hash is keyed per process (KeyedHash).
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
     * Terms of a file in encoding, put into table; expectedTerms is how many
     * it should hold before it has to grow.
     */
    TermIds(WordTable& table, const FileEncoding& encoding, std::size_t expectedTerms = 0);
    TermIds(const TermIds&) = delete;
    TermIds& operator=(const TermIds&) = delete;

    /** The ids of the word bytes spell; id is none when they spell no word. */
    Term idOf(std::string_view bytes);

private:
    // The map's keys are where a term's size and bytes start in m_bytes; its
    // hash and equality read them there, and take a term's bytes alike.
    using Start = quint32;
    struct TermHash {
        using is_transparent = void;
        const TermIds* terms;
        std::size_t operator()(Start start) const { return (*this)(terms->bytesAt(start)); }
        std::size_t operator()(std::string_view bytes) const { return terms->m_hash(bytes); }
    };
    struct TermEqual {
        using is_transparent = void;
        const TermIds* terms;
        std::string_view bytesOf(Start start) const { return terms->bytesAt(start); }
        std::string_view bytesOf(std::string_view bytes) const { return bytes; }
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            return bytesOf(a) == bytesOf(b);
        }
    };

    std::string_view bytesAt(Start start) const {
        quint32 size;
        std::memcpy(&size, m_bytes.data() + start, sizeof size);
        return std::string_view(m_bytes.data() + start + sizeof size, size);
    }
    Term decode(std::string_view bytes);

    WordTable& m_table;
    FileEncoding m_encoding;
    KeyedHash m_hash;
    std::vector<char, TableAllocator<char>>
        m_bytes; // every term held, each as its size then its bytes
    absl::flat_hash_map<Start, Term, TermHash, TermEqual,
                        TableAllocator<std::pair<const Start, Term>>>
        m_terms;
    std::u16string m_wide;
};
