// SPDX-License-Identifier: MIT
#pragma once

#include "text/ZeroedArray.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

/**
 * The words met while one thesaurus is open, each held once and named by a
 * small integer id. Every word also knows the id of its case-folded form, so
 * that comparing two words without regard to case is comparing two integers.
 *
 * Ids are dense (0 to size() - 1) and stay valid as the table grows; a word's
 * text never moves once it is held. The hash is keyed per process, so no file
 * content can choose which words collide.
 */
class WordTable {
public:
    using Id = quint32;

    /** expectedWords: how many words the table should hold before it has to grow. */
    explicit WordTable(std::size_t expectedWords = 0);
    WordTable(const WordTable&) = delete;
    WordTable& operator=(const WordTable&) = delete;

    /** The id of word, which is added when it is new. */
    Id intern(QStringView word);
    /** The id of word when it is held. */
    std::optional<Id> find(QStringView word) const;
    /**
     * The id of the case-folded form of the word held as id (id itself when
     * the word is its own folded form). Equal ids mean equal words but for case.
     */
    Id foldedId(Id id) const { return m_folded[id]; }
    /** The folded id a word would have, when that form is held. */
    std::optional<Id> findFolded(QStringView word) const;

    /** The text of id; valid as long as the table. */
    QStringView view(Id id) const { return {m_words[id].text, qsizetype(m_words[id].size)}; }
    QString text(Id id) const { return view(id).toString(); }
    qsizetype size() const { return qsizetype(m_words.size()); }

private:
    // Sixteen bytes: four words to a cache line, as output and lookups reach
    // them in no order. A hash is worked out again when the table grows.
    struct Word {
        const char16_t* text;
        quint32 size;
    };

    size_t hashOf(QStringView word) const;
    // The slot holding word, or the free slot where it would go.
    size_t slotOf(QStringView word, size_t hash) const;
    Id add(QStringView word, size_t hash, size_t slot);
    const char16_t* store(QStringView word);
    void grow();

    size_t m_seed;
    std::vector<Word> m_words;
    std::vector<Id> m_folded; // by id: dense, as merging reads little else
    // Per slot: the hash's upper half, then id + 1 (0 is free): most probes
    // that miss never reach a word.
    ZeroedArray<quint64> m_slots;
    // Text lives in chunks that are never reallocated, so views stay valid.
    std::vector<std::unique_ptr<char16_t[]>> m_chunks;
    char16_t* m_free = nullptr;
    size_t m_freeSize = 0;
};
