// SPDX-License-Identifier: MIT
#pragma once

#include "text/SynonymAnswer.h"
#include "util/TableAllocator.h"

#include <deque>
#include <memory>
#include <span>
#include <vector>

/**
 * The answers of one open thesaurus, kept together: their ids are laid one
 * after another in large chunks, so that keeping an answer costs no
 * allocation of its own and letting all go frees a few chunks. An answer is
 * handed out as a shared pointer that keeps the whole store alive.
 */
class SynonymAnswerStore : public std::enable_shared_from_this<SynonymAnswerStore> {
public:
    using Id = WordTable::Id;

    SynonymAnswerStore(std::shared_ptr<WordTable> table, std::shared_ptr<const SenseTable> senses);
    SynonymAnswerStore(const SynonymAnswerStore&) = delete;
    SynonymAnswerStore& operator=(const SynonymAnswerStore&) = delete;

    /** The answer with no meaning at all. */
    const SynonymAnswer& none() const { return m_none; }
    /**
     * Keeps an answer: ends holds one past each meaning's last position in
     * ids, labels each meaning's label, notes each id's notes; merged is a
     * subsequence of ids. Valid as long as the store.
     */
    const SynonymAnswer& add(std::span<const Id> ids, std::span<const quint32> notes,
                             std::span<const quint32> ends, std::span<const quint32> labels,
                             std::span<const Id> merged);
    /** answer, shared with the store. */
    std::shared_ptr<const SynonymAnswer> share(const SynonymAnswer& answer) {
        return std::shared_ptr<const SynonymAnswer>(shared_from_this(), &answer);
    }

private:
    quint32* allocate(std::size_t count);

    std::shared_ptr<WordTable> m_table;
    std::shared_ptr<const SenseTable> m_senses;
    SynonymAnswer m_none;
    std::deque<SynonymAnswer> m_answers; // never moved once made
    std::vector<TableAllocator<quint32>::Chunk> m_chunks;
    quint32* m_free = nullptr;
    std::size_t m_freeCount = 0;
};
