// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/SynonymAnswerStore.h"

#include <algorithm>

// Lays each answer's numbers in one unbroken run of a large chunk and builds the SynonymAnswer
// over it. add() takes the run from allocate(), fills it, then passes on its start and the counts.
// The members m_table and m_senses must be declared before m_none, which is built from them.
SynonymAnswerStore::SynonymAnswerStore(std::shared_ptr<WordTable> table,
                                       std::shared_ptr<const SenseTable> senses)
    : m_table(std::move(table))
    , m_senses(std::move(senses))
    , m_none(m_table, m_senses.get()) {}

quint32* SynonymAnswerStore::allocate(std::size_t count) {
    // A run can't span chunks, so a remainder that is too short is given up. A count above
    // perPiece gets a chunk of exactly its size, which leaves nothing free.
    if (count > m_freeCount) {
        const std::size_t size = std::max(TableAllocator<quint32>::perPiece, count);
        m_chunks.push_back(TableAllocator<quint32>::makeChunk(size));
        m_free = m_chunks.back().get();
        m_freeCount = size;
    }
    quint32* data = m_free;
    m_free += count;
    m_freeCount -= count;
    return data;
}

const SynonymAnswer& SynonymAnswerStore::add(std::span<const Id> ids,
                                             std::span<const quint32> notes,
                                             std::span<const quint32> ends,
                                             std::span<const quint32> labels,
                                             std::span<const Id> merged) {
    // As merged is a subsequence of ids, equal sizes mean equal contents and it needs no copy.
    // With 2 meanings and 5 ids, 3 merged ids take 4 + 10 + 3 = 17 numbers, and 5 merged take 14.
    const bool apart = merged.size() != ids.size();
    quint32* data = allocate(2 * ends.size() + 2 * ids.size() + (apart ? merged.size() : 0));
    // The answer is told only the start and the counts, so the order is fixed: ends, labels, ids,
    // notes, merged.
    quint32* at = std::copy(ends.begin(), ends.end(), data);
    at = std::copy(labels.begin(), labels.end(), at);
    at = std::copy(ids.begin(), ids.end(), at);
    at = std::copy(notes.begin(), notes.end(), at);
    if (apart)
        std::copy(merged.begin(), merged.end(), at);
    return m_answers.emplace_back(m_table, m_senses.get(), data, int(ends.size()), ids.size(),
                                  merged.size());
}
