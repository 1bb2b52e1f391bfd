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

    /** The id of bytes that decode to no word (a lone byte-order mark). */
    static constexpr Id none = ~Id(0);

    /**
     * Terms of a file in encoding, put into table; expectedTerms is how many
     * it should hold before it has to grow.
     */
    TermIds(WordTable& table, const FileEncoding& encoding, std::size_t expectedTerms = 0);
    TermIds(const TermIds&) = delete;
    TermIds& operator=(const TermIds&) = delete;

    /** Room for terms terms before the table has to grow. */
    void reserve(std::size_t terms);

    /** A term's bytes with their hash, worked out once for a prefetch and a lookup. */
    struct Hashed {
        std::string_view bytes;
        std::size_t hash;
    };
    Hashed hashed(std::string_view bytes) const { return {bytes, m_hash(bytes)}; }
    /** A hint that term is looked up soon. */
    void prefetch(const Hashed& term) const { m_terms.prefetch(term); }

    /** The id of the word bytes spell; none when they spell no word. */
    Id idOf(std::string_view bytes) { return idOf(hashed(bytes)); }
    Id idOf(const Hashed& term);

private:
    // The map's keys are where a term's size and bytes start in m_bytes; its
    // hash and equality read them there, and take a term's bytes alike.
    using Start = quint32;
    struct TermHash {
        using is_transparent = void;
        const TermIds* terms;
        std::size_t operator()(Start start) const { return (*this)(terms->bytesAt(start)); }
        std::size_t operator()(std::string_view bytes) const { return terms->m_hash(bytes); }
        std::size_t operator()(const Hashed& term) const { return term.hash; }
    };
    struct TermEqual {
        using is_transparent = void;
        const TermIds* terms;
        std::string_view bytesOf(Start start) const { return terms->bytesAt(start); }
        std::string_view bytesOf(std::string_view bytes) const { return bytes; }
        std::string_view bytesOf(const Hashed& term) const { return term.bytes; }
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            return sameBytes(bytesOf(a), bytesOf(b));
        }
    };
    // Whether a and b hold the same bytes. Most terms are of 4 to 16 bytes,
    // compared in two loads each instead of a call to memcmp: compiling
    // English took 18.7 million instructions fewer (823.8 million against
    // 842.4, `valgrind --tool=cachegrind build/app/cli/verbaloom-cli
    // --compile`).
    static bool sameBytes(std::string_view a, std::string_view b) {
        const std::size_t size = a.size();
        if (size != b.size())
            return false;
        if (size > 16)
            return std::memcmp(a.data(), b.data(), size) == 0;
        if (size >= 8)
            return sameAt<quint64>(a, b, 0) && sameAt<quint64>(a, b, size - 8);
        if (size >= 4)
            return sameAt<quint32>(a, b, 0) && sameAt<quint32>(a, b, size - 4);
        return a == b;
    }
    template <typename Word>
    static bool sameAt(std::string_view a, std::string_view b, std::size_t at) {
        Word x;
        Word y;
        std::memcpy(&x, a.data() + at, sizeof x);
        std::memcpy(&y, b.data() + at, sizeof y);
        return x == y;
    }

    // A term's size takes one byte before it, or longSize and four more.
    static constexpr unsigned char longSize = 0xff;
    std::string_view bytesAt(Start start) const {
        const char* const at = m_bytes.data() + start;
        const auto size = static_cast<unsigned char>(*at);
        if (size != longSize) [[likely]]
            return std::string_view(at + 1, size);
        quint32 longer;
        std::memcpy(&longer, at + 1, sizeof longer);
        return std::string_view(at + 1 + sizeof longer, longer);
    }
    Id decode(std::string_view bytes);

    WordTable& m_table;
    FileEncoding m_encoding;
    KeyedHash m_hash;
    // Every term held, each as its size then its bytes. Eight bytes a slot
    // and a byte for most sizes: less for the processor's cache to hold as
    // a compile looks its terms up.
    std::vector<char, TableAllocator<char>> m_bytes;
    absl::flat_hash_map<Start, Id, TermHash, TermEqual, TableAllocator<std::pair<const Start, Id>>>
        m_terms;
    std::u16string m_wide;
};
