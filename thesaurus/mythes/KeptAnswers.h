// SPDX-License-Identifier: MIT
#pragma once

#include "text/SynonymAnswer.h"
#include "text/WordTable.h"
#include "util/TableAllocator.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class SynonymAnswerStore;

/**
 * The answers an open thesaurus has given, kept by the id of the word asked,
 * and what it found out about words asked whether they are headwords: a word
 * asked again is answered without reading the files.
 */
class KeptAnswers {
public:
    using Id = WordTable::Id;

    KeptAnswers(std::shared_ptr<WordTable> table, std::shared_ptr<const SenseTable> senses);
    ~KeptAnswers();
    KeptAnswers(const KeptAnswers&) = delete;
    KeptAnswers& operator=(const KeptAnswers&) = delete;

    /** The answer kept for asked; nullptr when none is. */
    const SynonymAnswer* find(Id asked) const {
        return asked < m_answers.size() ? m_answers[asked] : nullptr;
    }
    /** Keeps the answer with no meaning for asked. */
    const SynonymAnswer& keepNone(Id asked);
    /** Keeps an answer for asked (see SynonymAnswerStore::add). */
    const SynonymAnswer& keep(Id asked, std::span<const Id> ids, std::span<const quint32> notes,
                              std::span<const quint32> ends, std::span<const quint32> labels,
                              std::span<const Id> merged);
    /** answer, shared with everything kept. */
    std::shared_ptr<const SynonymAnswer> share(const SynonymAnswer& answer) const;

    /** What is known of asked's headword: whether it was looked for, and the one found. */
    struct Headword {
        bool known = false;
        std::optional<Id> id; // of the headword as the thesaurus spells it
    };
    Headword headword(Id asked) const {
        if (asked >= m_headwords.size() || m_headwords[asked] == 0)
            return {};
        if (m_headwords[asked] == 1)
            return {true, std::nullopt};
        return {true, m_headwords[asked] - 2};
    }
    void keepHeadword(Id asked, std::optional<Id> headword);

private:
    const SynonymAnswer& keepFound(Id asked, const SynonymAnswer& answer);

    std::shared_ptr<WordTable> m_table;
    std::shared_ptr<SynonymAnswerStore> m_store;
    std::vector<const SynonymAnswer*, TableAllocator<const SynonymAnswer*>>
        m_answers; // by id of the word asked
    // By id of the word asked: 0 not looked for, 1 none, else the headword id + 2.
    std::vector<Id, TableAllocator<Id>> m_headwords;
};
