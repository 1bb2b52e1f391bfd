// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <optional>
#include <span>
#include <string_view>

/**
 * Words kept in a file that is mapped, read where they lie: each word's text
 * in UTF-8 and the id of its case-folded form, and an open-addressing index
 * that finds a word by its text. Every offset and id is checked as it is
 * read: damaged data gives wrong words, never a read outside it or a search
 * without end.
 */
class MappedWords {
public:
    using Id = quint32;

    struct Data {
        std::span<const quint32> offsets; // words + 1
        std::span<const char> bytes;
        std::span<const quint32> folded; // words
        std::span<const quint32> index;  // a power of two: id + 1, 0 empty
        quint64 hashSeed = 0;
        quint32 maxProbes = 0;
        /** The first ownFolds words are their own folded forms. */
        quint32 ownFolds = 0;
    };

    MappedWords() = default;
    explicit MappedWords(const Data& data);

    quint32 count() const { return m_count; }
    /** The text of id, which must be below count(); empty when the data are damaged. */
    std::string_view utf8(Id id) const;
    /** The id of id's folded form; id itself when the data name none that exists. */
    Id folded(Id id) const {
        if (id < m_data.ownFolds)
            return id;
        const Id form = m_data.folded[id];
        return form < m_count ? form : id;
    }
    /** A hint that utf8(id) is asked for soon; id must be below count(). */
    void prefetch(Id id) const { __builtin_prefetch(&m_data.offsets[id]); }
    /** The id of the word utf8 spells; none when it is not held. */
    std::optional<Id> find(std::string_view utf8) const;

    /** Where a word's search starts: the index's hash of its text. */
    static quint64 hash(std::string_view utf8, quint64 seed);

private:
    Data m_data;
    quint32 m_count = 0;
};
