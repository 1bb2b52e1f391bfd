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

    /**
     * Hints for a find(utf8) to come, each a step further along its search,
     * given far apart so that each step's loads have come in by the next:
     * prefetchSlot loads where the search starts; slotHolder then reads it
     * and guesses the id found there, unchecked, whose place prefetch(id)
     * loads; prefetchBytes(id) then loads the word's bytes.
     */
    void prefetchSlot(std::string_view utf8) const;
    std::optional<Id> slotHolder(std::string_view utf8) const;
    /** A hint that folded(id) is asked soon; id below count(). */
    void prefetchFolded(Id id) const { __builtin_prefetch(&m_data.folded[id]); }
    /** A hint that id's bytes are read soon, once its place has come in; id below count(). */
    void prefetchBytes(Id id) const {
        const quint32 begin = m_data.offsets[id];
        if (begin < m_data.bytes.size())
            __builtin_prefetch(m_data.bytes.data() + begin);
    }

    /** Where a word's search starts: the index's hash of its text. */
    static quint64 hash(std::string_view utf8, quint64 seed);

private:
    // The slot where utf8's search starts; the index must be a power of two.
    std::size_t firstSlot(std::string_view utf8) const {
        return std::size_t(hash(utf8, m_data.hashSeed)) & (m_data.index.size() - 1);
    }
    bool indexUsable() const {
        const std::size_t slotCount = m_data.index.size();
        return slotCount != 0 && (slotCount & (slotCount - 1)) == 0;
    }

    Data m_data;
    quint32 m_count = 0;
};
