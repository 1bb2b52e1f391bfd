// SPDX-License-Identifier: MIT
// The seam between the connection object WordApp and the thesaurus it
// reaches: what opens the thesaurus of a language, and the calls the open
// thesaurus answers. MyThesServer is the real side; the tests have a fake.
#pragma once

#include "text/SynonymAnswer.h"
#include "text/WordTable.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>
#include <string_view>

/**
 * Synonym information of one word. MeaningCount and SynonymList are the
 * designed route, which every thesaurus answers, and may throw EOleException;
 * WholeAnswer, the whole-answer route: the meanings as ids, merged once for
 * every later lookup, with no list made per meaning.
 */
class ISynonymInfo {
public:
    virtual ~ISynonymInfo() = default;
    /** Number of meanings; 0 or less means none. */
    virtual int MeaningCount() = 0;
    /** Synonyms of meaning 1..MeaningCount(). */
    virtual QStringList SynonymList(int meaning) = 0;
    /** Every meaning at once; nullptr from a thesaurus that answers meaning by meaning only. */
    virtual std::shared_ptr<const SynonymAnswer> WholeAnswer() = 0;
};

/** The entry a word finds as it is spelled: ids in table, valid while the thesaurus is open. */
struct SpelledEntry {
    const std::shared_ptr<WordTable>& table;
    WordTable::Id seed;
    WordTable::Id headword;
    /** The entry's words, merged. */
    std::span<const WordTable::Id> words;
};

/**
 * An open thesaurus, as a connection holds it: the designed SynonymInfo, the
 * whole-answer route beside it, and the hints that let a thesaurus answering
 * from memory load ahead. A lookup naming a language the thesaurus was not
 * opened for is a call failure. Lookups may throw EOleException; EntryOf and
 * the hints fail never, and the hints answer nothing.
 */
class IWordApplication {
public:
    virtual ~IWordApplication() = default;
    virtual std::shared_ptr<ISynonymInfo> SynonymInfo(const QString& word,
                                                      const ThesaurusLanguage& language) = 0;
    /** The headword of word's entry as the thesaurus spells it; none when it has no entry. */
    virtual std::optional<QString> HeadwordOf(const QString& word,
                                              const ThesaurusLanguage& language) = 0;
    /**
     * The whole answer of a word this thesaurus handed out, named by its id
     * in its word table, so that it goes back without its text and comes
     * back without an information object; none when table is not this
     * thesaurus's (the caller then asks by text). The expansion's lookups go
     * this way: W from a compiled thesaurus took 0.703 of the CPU time of
     * asking by text (quartiles 0.653 to 0.769, 100 pairs of `script/bench
     * --before` a build whose server answers no id).
     */
    virtual std::optional<LentAnswer> AnswerById(const std::shared_ptr<WordTable>& table,
                                                 WordTable::Id id,
                                                 const ThesaurusLanguage& language) = 0;
    /** The entry of the word spelled utf8, from a thesaurus whose words hold it so; else none. */
    virtual std::optional<SpelledEntry> EntryOf(std::string_view utf8) = 0;
    /** A hint that AnswerById(table, id) is asked after lookupsAhead other lookups. */
    virtual void PrefetchAnswer(const std::shared_ptr<WordTable>& table, WordTable::Id id,
                                int lookupsAhead) = 0;
    /**
     * A hint that HeadwordOf(word) or EntryOf(word) is asked soon, word in
     * UTF-8, given in steps (ThesaurusAnswers::prefetchHeadwordOf).
     */
    virtual void PrefetchHeadword(std::string_view word, int step) = 0;
};

/**
 * What WordApp connects through: opens the thesaurus of a language. One
 * opened already and still answering is handed out again, so that the
 * connections of a process share its files; one that failed on a damaged
 * file is dropped, and the next open reads the files afresh.
 */
class ThesaurusServer {
public:
    virtual ~ThesaurusServer() = default;
    /** Throws EOleSysError, saying what was looked for, when it cannot be opened. */
    virtual std::shared_ptr<IWordApplication> open(const ThesaurusLanguage& language) = 0;
};
