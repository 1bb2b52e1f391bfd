// SPDX-License-Identifier: MIT
#include "app/cli/WordJson.h"

#include "app/cli/PieceWriter.h"
#include "text/WordList.h"

std::string_view WordJson::of(const WordList& words, qsizetype index) {
    const std::shared_ptr<WordTable>& table = words.table();
    if (table != m_table) {
        // A fresh server after a retry has a table of its own.
        m_table = table;
        m_spans.clear();
        m_text.clear();
    }
    const WordTable::Id id = words.idAt(index);
    if (id >= m_spans.size())
        m_spans.resize(std::max<std::size_t>(id + 1, std::size_t(table->size())));
    Span& span = m_spans[id];
    if (span.size == 0) {
        const QStringView word = table->view(id);
        const std::size_t begin = m_text.size();
        m_text.resize(begin + PieceWriter::jsonBound(word));
        char* end = PieceWriter::encodeJson(m_text.data() + begin, word);
        m_text.resize(std::size_t(end - m_text.data()));
        span = {quint32(begin), quint32(m_text.size() - begin)};
    }
    return {m_text.data() + span.begin, span.size};
}
