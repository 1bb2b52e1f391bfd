// SPDX-License-Identifier: MIT
#pragma once

#include "text/SenseTable.h"
#include "thesaurus/mythes/FileEncoding.h"
#include "thesaurus/mythes/LabelTable.h"

#include <absl/container/flat_hash_map.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

/**
 * The numbers, in an open thesaurus's SenseTable, of its meanings' labels and
 * its terms' notes, found by their bytes as the file has them. One met
 * before costs a hash of its bytes; a new one is decoded and read through
 * the language's LabelTable. A thesaurus has few of either.
 */
class SenseIds {
public:
    SenseIds(SenseTable& senses, const FileEncoding& encoding,
             std::shared_ptr<const LabelTable> labels);
    SenseIds(const SenseIds&) = delete;
    SenseIds& operator=(const SenseIds&) = delete;

    /** The number of the label bytes spell. */
    quint32 label(std::string_view bytes);
    /** The number of the notes bytes spell, joined by MeaningTerms::noteSeparator; 0 for none. */
    quint32 notes(std::string_view bytes);

    /**
     * The number of a single note met lately, when note is one; 0 otherwise.
     * A term that ends in such a note needs no second look ("word (generic
     * term)").
     */
    quint32 knownNote(std::string_view note) const {
        const Recent* recent = findRecent(m_recentNotes, note);
        return recent ? recent->number : 0;
    }

    const LabelTable& labelTable() const { return *m_labels; }

private:
    // The last few texts met, before the maps: a thesaurus uses a handful of
    // labels and notes for most of its lines (English: four of each).
    // Against looking every one up in the maps, compiling English took 0.974
    // of the CPU time (quartiles 0.840 to 1.070, 300 pairs of `script/bench
    // --compile --before` such a build), and batch (a) from the text 1.001
    // (0.939 to 1.071, 100 pairs of `script/bench --batch --no-cache
    // --before`): no gain to tell.
    struct Recent {
        std::string bytes;
        quint32 number = 0;
    };
    static constexpr std::size_t recentCount = 4;
    using RecentTexts = std::array<Recent, recentCount>;
    static const Recent* findRecent(const RecentTexts& recent, std::string_view bytes) {
        for (const Recent& held : recent) {
            if (held.bytes.size() == bytes.size() && held.number != 0 &&
                sameBytes(held.bytes.data(), bytes.data(), bytes.size()))
                return &held;
        }
        return nullptr;
    }
    // Labels and notes are short: from 8 to 16 bytes, two words compared,
    // overlapping, in place of a call to memcmp.
    static bool sameBytes(const char* a, const char* b, std::size_t size) {
        if (size < 8 || size > 16)
            return std::memcmp(a, b, size) == 0;
        quint64 a1, a2, b1, b2;
        std::memcpy(&a1, a, 8);
        std::memcpy(&b1, b, 8);
        std::memcpy(&a2, a + size - 8, 8);
        std::memcpy(&b2, b + size - 8, 8);
        return a1 == b1 && a2 == b2;
    }
    static void keepRecent(RecentTexts& recent, std::size_t& next, std::string_view bytes,
                           quint32 number) {
        recent[next] = {std::string(bytes), number};
        next = (next + 1) % recentCount;
    }

    SenseTable& m_senses;
    FileEncoding m_encoding;
    std::shared_ptr<const LabelTable> m_labels;
    absl::flat_hash_map<std::string, quint32> m_labelNumbers;
    absl::flat_hash_map<std::string, quint32> m_noteNumbers;
    RecentTexts m_recentLabels;
    RecentTexts m_recentNotes;
    std::size_t m_nextLabel = 0;
    std::size_t m_nextNote = 0;
};
