// SPDX-License-Identifier: MIT
#pragma once

#include "text/SynonymAnswer.h"
#include "text/WordTable.h"

#include <QString>

#include <memory>
#include <optional>
#include <string_view>

/**
 * An open thesaurus as its server asks it: each word's answer, and the
 * headword a word is found under. The text of a MyThes thesaurus answers so
 * (MyThesReader), and so does its compiled copy (CompiledThesaurus).
 */
class ThesaurusAnswers {
public:
    virtual ~ThesaurusAnswers() = default;

    /** The words every answer names by id. */
    virtual const std::shared_ptr<WordTable>& wordTable() const = 0;
    /** Every meaning of word, from every entry whose headword is word ignoring case. */
    virtual std::shared_ptr<const SynonymAnswer> answer(const QString& word) = 0;
    /** answer() of the word held as id in wordTable(). */
    virtual std::shared_ptr<const SynonymAnswer> answerOf(WordTable::Id id) = 0;
    /** answerOf(id), lent: by a reader that needs no allocation to hand an answer over. */
    virtual LentAnswer lendAnswerOf(WordTable::Id id) {
        std::shared_ptr<const SynonymAnswer> answer = answerOf(id);
        return {*answer, std::move(answer)};
    }
    /**
     * A hint that answerOf(id) is asked after lookupsAhead other lookups: a
     * reader that answers from memory may start loading it.
     */
    virtual void prefetchAnswerOf(WordTable::Id id, int lookupsAhead) {
        Q_UNUSED(id);
        Q_UNUSED(lookupsAhead);
    }
    /** The headword of word's first entry, spelled as the thesaurus has it; none when absent. */
    virtual std::optional<QString> headwordOf(const QString& word) = 0;
    /**
     * A hint that headwordOf(word) is asked soon, word in UTF-8: a reader
     * that answers from memory may start loading what its search reads. The
     * search reads one place after another, so the hint comes in steps,
     * headwordSteps of them, each well after the one before: step 0 first,
     * the last just before the word is asked.
     */
    virtual void prefetchHeadwordOf(std::string_view word, int step) {
        Q_UNUSED(word);
        Q_UNUSED(step);
    }
    static constexpr int headwordSteps = 3;
};
