// SPDX-License-Identifier: MIT
#include "app/cli/OneWordLines.h"

#include "app/cli/SeedColumns.h"
#include "app/cli/WordJson.h"
#include "thesaurus/ThesaurusClient.h"
#include "util/PieceWriter.h"

OneWordLines::OneWordLines(ThesaurusClient& client, int max)
    : m_thesaurus(client)
    , m_max(max) {}

OneWordLines::~OneWordLines() = default;

namespace {

// line without the blanks and control characters around it, as a seed text
// is trimmed.
std::string_view trimmed(std::string_view line) {
    std::size_t begin = 0;
    std::size_t end = line.size();
    while (begin < end && static_cast<unsigned char>(line[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(line[end - 1]) <= 32)
        --end;
    return line.substr(begin, end - begin);
}

} // namespace

std::string_view OneWordLines::oneWord(std::string_view line) {
    line = trimmed(line);
    const auto byteAt = [&](std::size_t i) {
        return i < line.size() ? static_cast<unsigned char>(line[i]) : 0U;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char byte = byteAt(i);
        if (byte - 33U < 94U)
            continue; // printable ASCII, most lines whole
        if (byte <= 32)
            return {}; // a blank or a break between words
        if (byte < 0x80)
            continue;
        // U+0085, U+2028 and U+2029 break lines as LF does; a byte-order mark
        // is left to the seed text, whose decoding decides what it is.
        const bool nextLine = byte == 0xC2 && byteAt(i + 1) == 0x85;
        const bool separator = byte == 0xE2 && byteAt(i + 1) == 0x80 &&
                               (byteAt(i + 2) == 0xA8 || byteAt(i + 2) == 0xA9);
        const bool byteOrderMark = byte == 0xEF && byteAt(i + 1) == 0xBB && byteAt(i + 2) == 0xBF;
        if (nextLine || separator || byteOrderMark)
            return {};
    }
    return line;
}

bool OneWordLines::answer(PieceWriter& out, WordJson& wordJson, std::string_view lineMember,
                          std::string_view line) {
    const std::string_view word = oneWord(line);
    if (word.empty())
        return false;
    const std::optional<SpelledEntry> entry = m_thesaurus.entryOf(word);
    if (!entry)
        return false;
    std::span<const WordTable::Id> words = entry->words;
    if (m_max > 0 && words.size() > std::size_t(m_max))
        words = words.first(std::size_t(m_max));
    SeedColumns::writeJson(out, lineMember, 1, entry->seed, entry->headword, entry->table, words,
                           wordJson);
    out.put("\n");
    return true;
}

void OneWordLines::prefetch(std::string_view line, int step) {
    // A hint need not be right: the line is taken for one word, unchecked.
    m_thesaurus.prefetchHeadword(trimmed(line), step);
}
