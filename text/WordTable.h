// SPDX-License-Identifier: MIT
#pragma once

#include "text/KeyedHash.h"
#include "text/MappedWords.h"
#include "util/TableAllocator.h"

#include <QString>
#include <QStringView>

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

/**
 * The words met while one thesaurus is open, each held once and named by a
 * small integer id. Every word also knows the id of its case-folded form, so
 * that comparing two words without regard to case is comparing two integers.
 *
 * Ids are dense (0 to size() - 1) and stay valid as the table grows; a word's
 * text never moves once it is held. The hash is keyed per process (KeyedHash).
 *
 * A table may start with the words of a compiled thesaurus (MappedWords):
 * they keep their ids there and are read where they lie; words met beyond
 * them are added after.
 */
class WordTable {
public:
    using Id = quint32;

    /** expectedWords: how many words the table should hold before it has to grow. */
    explicit WordTable(std::size_t expectedWords = 0);
    /** A table whose first words are mapped's, ids and all. */
    explicit WordTable(const MappedWords& mapped);
    WordTable(const WordTable&) = delete;
    WordTable& operator=(const WordTable&) = delete;

    /** Room in the index for words words of its own before it has to grow. */
    void reserve(std::size_t words);

    /** The id of word, which is added when it is new. */
    Id intern(QStringView word);
    /** The id of word when it is held. */
    std::optional<Id> find(QStringView word) const;
    /**
     * The id of the case-folded form of the word held as id (id itself when
     * the word is its own folded form). Equal ids mean equal words but for case.
     */
    Id foldedId(Id id) const { return id < m_base ? m_mapped.folded(id) : m_folded[id - m_base]; }
    /** The folded id a word would have, when that form is held. */
    std::optional<Id> findFolded(QStringView word) const;

    /** The text of id; valid as long as the table. */
    QStringView view(Id id) const {
        if (id < m_base)
            return mappedView(id);
        const Word& word = m_words[id - m_base];
        return {word.text, qsizetype(word.size)};
    }
    QString text(Id id) const {
        if (id < m_base) {
            const std::string_view bytes = m_mapped.utf8(id);
            return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        }
        return view(id).toString();
    }
    /**
     * The text of id as a compiled thesaurus holds it, in UTF-8, where it
     * does: written out as it is, it needs no decoding.
     */
    std::optional<std::string_view> utf8(Id id) const {
        if (id < m_base)
            return m_mapped.utf8(id);
        return std::nullopt;
    }
    qsizetype size() const { return qsizetype(m_base + m_words.size()); }
    /** A hint that the text of id is asked for soon. */
    void prefetchText(Id id) const {
        if (id < m_base)
            m_mapped.prefetch(id);
    }

private:
    // Sixteen bytes: four words to a cache line, as output and lookups reach
    // them in no order.
    struct Word {
        const char16_t* text;
        quint32 size;
    };
    // The set holds ids; its hash and equality read their words, and take a
    // word's text alike, so that a lookup needs no id made.
    struct WordHash {
        using is_transparent = void;
        const WordTable* table;
        std::size_t operator()(Id id) const { return (*this)(table->view(id)); }
        std::size_t operator()(QStringView word) const {
            return table->m_hash(word.utf16(), std::size_t(word.size()) * sizeof(char16_t));
        }
    };
    struct WordEqual {
        using is_transparent = void;
        const WordTable* table;
        QStringView viewOf(Id id) const { return table->view(id); }
        QStringView viewOf(QStringView word) const { return word; }
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            const QStringView x = viewOf(a);
            const QStringView y = viewOf(b);
            return x.size() == y.size() && std::equal(x.utf16(), x.utf16() + x.size(), y.utf16());
        }
    };

    const char16_t* store(QStringView word) const;
    // A mapped word's text, decoded when first asked for.
    QStringView mappedView(Id id) const;
    std::optional<Id> findOwned(QStringView word) const;
    // word among the mapped words, by its UTF-8 (encoded into m_utf8).
    std::optional<Id> findMapped(QStringView word) const;

    MappedWords m_mapped;
    Id m_base = 0; // the mapped words' count: owned ids start here
    KeyedHash m_hash;
    std::vector<Word, TableAllocator<Word>> m_words; // by id - m_base
    std::vector<Id, TableAllocator<Id>>
        m_folded; // by id - m_base: dense, as merging reads little else
    absl::flat_hash_set<Id, WordHash, WordEqual, TableAllocator<Id>> m_ids;
    // The mapped words asked for as text so far, decoded: a run shows a few
    // thousand of a thesaurus's words. Filled by a view, which changes no word.
    mutable absl::flat_hash_map<Id, Word> m_decoded;
    // A word looked for among the mapped words, in UTF-8; kept from word to word.
    mutable std::string m_utf8;
    // The last word looked for there, and what was found: a seed is looked
    // for as a headword, then for its answer. Batch (a) took 0.972 of the CPU
    // time without it (quartiles 0.914 to 1.059, 150 pairs of `script/bench
    // --batch --before` a build without it), (a') 1.020: no gain to tell.
    mutable std::u16string m_lastMapped; // its room kept from word to word
    mutable bool m_lastAsked = false;
    mutable std::optional<Id> m_lastFound;
    // Text lives in chunks that are never reallocated, so views stay valid.
    // They double up to a huge page's size, as words keep coming.
    mutable std::vector<TableAllocator<char16_t>::Chunk> m_chunks;
    mutable size_t m_chunkSize = 0;
    mutable char16_t* m_free = nullptr;
    mutable size_t m_freeSize = 0;
};
