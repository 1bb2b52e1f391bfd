// SPDX-License-Identifier: MIT
#pragma once

#include "text/SynonymAnswer.h"
#include "text/WordTable.h"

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

    explicit KeptAnswers(std::shared_ptr<WordTable> table);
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
    const SynonymAnswer& keep(Id asked, std::span<const Id> ids, std::span<const quint32> ends,
                              std::span<const Id> merged);
    /** answer, shared with everything kept. */
    std::shared_ptr<const SynonymAnswer> share(const SynonymAnswer& answer) const;

    /** Whether asked is a headword, when that was found out before. */
    std::optional<bool> isHeadword(Id asked) const {
        if (asked >= m_isHeadword.size() || m_isHeadword[asked] == 0)
            return std::nullopt;
        return m_isHeadword[asked] == 2;
    }
    void keepIsHeadword(Id asked, bool isHeadword);

private:
    const SynonymAnswer& keepFound(Id asked, const SynonymAnswer& answer);

    std::shared_ptr<WordTable> m_table;
    std::shared_ptr<SynonymAnswerStore> m_store;
    std::vector<const SynonymAnswer*> m_answers; // by id of the word asked
    std::vector<quint8> m_isHeadword; // by id of the word asked: 0 not asked, 1 no, 2 yes
};
