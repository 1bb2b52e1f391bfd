// SPDX-License-Identifier: MIT
// The stand-in automation layer: the interfaces a connection object reaches a
// thesaurus server through, the server's identity and the calls' failures.
#pragma once

#include "text/SynonymAnswer.h"
#include "text/WordTable.h"

#include <QString>
#include <QUuid>
#include <QVariant>

#include <memory>
#include <optional>
#include <string_view>

/** Identity of the word-processor application object the client connects to. */
namespace WordServerIdentity {
inline const QUuid ClassId{QStringLiteral("{000209FF-0000-0000-C000-000000000046}")};
inline const QUuid ApplicationInterfaceId{QStringLiteral("{00020970-0000-0000-C000-000000000046}")};
} // namespace WordServerIdentity

/** Language identifier of United States English. */
inline constexpr int LanguageUsEnglish = 1033;

/**
 * Synonym information of one word, meaning by meaning. Calls may throw
 * EOleException.
 *
 * MeaningCount and SynonymList are the designed route, which every server
 * answers: a list of strings per meaning. A server in this process may also
 * hand its answer over whole (WholeAnswer): its meanings as ids, merged once
 * for every later lookup, with no variant and no list made per meaning.
 */
class ISynonymInfo {
public:
    virtual ~ISynonymInfo() = default;
    /** Number of meanings; 0 or less means none. */
    virtual int MeaningCount() = 0;
    /** Synonyms of meaning 1..MeaningCount(); a QStringList in a variant. */
    virtual QVariant SynonymList(const QVariant& meaning) = 0;
    /** Every meaning at once, from a server in this process; nullptr from any other. */
    virtual std::shared_ptr<const SynonymAnswer> WholeAnswer() { return nullptr; }
};

/**
 * The server's application interface. Calls may throw EOleException.
 *
 * SynonymInfo is the designed call. The other two have answers only from a
 * server that can give them (the in-process one); any other says it cannot.
 */
class IWordApplication {
public:
    virtual ~IWordApplication() = default;
    virtual std::shared_ptr<ISynonymInfo> SynonymInfo(const QString& word,
                                                      const QVariant& languageId) = 0;
    /**
     * The headword of word's entry as the thesaurus spells it; none when
     * word has no entry or the server cannot tell.
     */
    virtual std::optional<QString> HeadwordOf(const QString& word) {
        Q_UNUSED(word);
        return std::nullopt;
    }
    /**
     * The whole answer of a word this server handed out, named by its id in
     * the server's word table, so that it goes back without its text and
     * comes back without an information object; none when table is not this
     * server's (the caller then asks by text). The expansion's lookups go
     * this way: W from a compiled thesaurus took 0.703 of the CPU time of
     * asking by text (quartiles 0.653 to 0.769, 100 pairs of `script/bench
     * --before` a build whose server answers no id).
     */
    virtual std::optional<LentAnswer> AnswerById(const std::shared_ptr<WordTable>& table,
                                                 WordTable::Id id, const QVariant& languageId) {
        Q_UNUSED(table);
        Q_UNUSED(id);
        Q_UNUSED(languageId);
        return std::nullopt;
    }
    /**
     * A hint that AnswerById(table, id) is asked after lookupsAhead other
     * lookups, so that a server that answers from memory may start loading
     * the answer; it answers nothing and fails never.
     */
    virtual void PrefetchAnswer(const std::shared_ptr<WordTable>& table, WordTable::Id id,
                                int lookupsAhead) {
        Q_UNUSED(table);
        Q_UNUSED(id);
        Q_UNUSED(lookupsAhead);
    }
    /**
     * A hint that HeadwordOf(word) is asked soon, word in UTF-8, given in
     * steps (ThesaurusAnswers::prefetchHeadwordOf); it answers nothing and
     * fails never.
     */
    virtual void PrefetchHeadword(std::string_view word, int step) {
        Q_UNUSED(word);
        Q_UNUSED(step);
    }
};

/**
 * A running automation server as the running-object table holds it: the
 * object a connection attaches to before it asks for the application
 * interface. Calls here are not call failures; a connection turns problems
 * into other failures.
 */
class IAutomationServer {
public:
    virtual ~IAutomationServer() = default;
    /** The application interface when iid names it; nullptr when it is not supported. */
    virtual std::shared_ptr<IWordApplication> QueryApplication(const QUuid& iid) = 0;
};
