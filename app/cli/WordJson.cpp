// SPDX-License-Identifier: MIT
#include "app/cli/WordJson.h"

#include "text/WordList.h"
#include "util/PieceWriter.h"

#include <cstring>

const WordJson::Span& WordJson::spanOf(WordTable::Id id) {
    Span& span = m_spans[id];
    if (span.size == 0) {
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
    }
    return span;
}

void WordJson::write(PieceWriter& out, const WordList& words) {
    const qsizetype count = words.count();
    if (count == 0)
        return;
    if (words.table() != m_table) {
        // A fresh server after a retry has a table of its own.
        m_table = words.table();
        m_spans.clear();
        m_text.clear();
    }
    if (m_spans.size() < std::size_t(m_table->size()))
        m_spans.resize(std::size_t(m_table->size()));
    for (qsizetype w = 0; w < count; ++w) {
        const Span& span = spanOf(words.idAt(w));
        char* at = out.room(span.size + 2);
        if (w > 0) {
            *at++ = ',';
            *at++ = ' ';
        }
        std::memcpy(at, m_text.data() + span.begin, span.size);
        out.wrote(at + span.size);
    }
}
