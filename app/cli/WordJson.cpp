// SPDX-License-Identifier: MIT
#include "app/cli/WordJson.h"

#include "text/WordList.h"
#include "util/PieceWriter.h"

#include <algorithm>
#include <cstring>

namespace {

// A JSON string this long or shorter is copied as this many bytes: a fixed
// size is two moves where a call per word cost more than the copying. Batch
// (b) took 0.930 of the CPU time of a call per word (quartiles 0.866 to
// 1.004, 150 pairs; 0.929 in a run of 60), `script/bench --batch --before` a
// build that copies each string by its size.
constexpr std::size_t shortCopy = 32;
// Words come in no order of the table: the span of the word twice this far
// on, and the text of the word this far on when it is not encoded yet, are
// asked for ahead. W took 0.971 of the CPU time of a writer that does not
// (quartiles 0.879 to 1.062, 300 pairs; 0.960 in a run of 100),
// `script/bench --before` such a build.
constexpr std::size_t prefetchAhead = 8;

} // namespace

const WordJson::Span& WordJson::spanOf(WordTable::Id id) {
    Span& span = m_spans[id];
    if (span.size == 0) {
        // Room beyond the last string, so that a short copy reads within m_text.
        m_text.resize(m_text.size() - std::min(m_text.size(), shortCopy));
        const std::size_t begin = m_text.size();
        const char* end;
        if (const std::optional<std::string_view> utf8 = m_table->utf8(id)) {
            m_text.resize(begin + PieceWriter::jsonBound(*utf8));
            end = PieceWriter::encodeJson(m_text.data() + begin, *utf8);
        } else {
            const QStringView word = m_table->view(id);
            m_text.resize(begin + PieceWriter::jsonBound(word));
            end = PieceWriter::encodeJson(m_text.data() + begin, word);
        }
        m_text.resize(std::size_t(end - m_text.data()));
        span = {quint32(begin), quint32(m_text.size() - begin)};
        m_text.resize(m_text.size() + shortCopy);
    }
    return span;
}

void WordJson::use(const std::shared_ptr<WordTable>& table) {
    if (table != m_table) {
        // A fresh server after a retry has a table of its own.
        m_table = table;
        m_spans.clear();
        m_text.clear();
    }
    if (m_spans.size() < std::size_t(m_table->size()))
        m_spans.resize(std::size_t(m_table->size()));
}

void WordJson::put(PieceWriter& out, std::string_view prefix,
                   const std::shared_ptr<WordTable>& table, WordTable::Id id) {
    use(table);
    const Span& span = spanOf(id);
    char* at = out.room(prefix.size() + span.size);
    std::memcpy(at, prefix.data(), prefix.size());
    std::memcpy(at + prefix.size(), m_text.data() + span.begin, span.size);
    out.wrote(at + prefix.size() + span.size);
}

void WordJson::write(PieceWriter& out, const WordList& words) {
    if (!words.isEmpty())
        write(out, words.table(), words.ids());
}

void WordJson::write(PieceWriter& out, const std::shared_ptr<WordTable>& table,
                     std::span<const WordTable::Id> words) {
    const std::size_t count = words.size();
    if (count == 0)
        return;
    use(table);
    for (std::size_t w = 0; w < count; ++w) {
        if (w + 2 * prefetchAhead < count)
            __builtin_prefetch(&m_spans[words[w + 2 * prefetchAhead]]);
        if (w + prefetchAhead < count && m_spans[words[w + prefetchAhead]].size == 0)
            m_table->prefetchText(words[w + prefetchAhead]);
        const Span& span = spanOf(words[w]);
        char* at = out.room(std::max<std::size_t>(span.size, shortCopy) + 2);
        if (w > 0) {
            *at++ = ',';
            *at++ = ' ';
        }
        if (span.size <= shortCopy)
            std::memcpy(at, m_text.data() + span.begin, shortCopy);
        else
            std::memcpy(at, m_text.data() + span.begin, span.size);
        out.wrote(at + span.size);
    }
}
