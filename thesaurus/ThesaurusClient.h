// SPDX-License-Identifier: MIT
// The thesaurus client: lookups through the connection object, with the one
// retry on a fresh connection; what the expansion and the seed fallback use.
#pragma once

#include "text/MeaningFilter.h"
#include "text/MeaningMerger.h"
#include "text/SynonymAnswer.h"
#include "text/WordList.h"

#include "thesaurus/automation/WordApplication.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_set>

class QObject;
class MessageNotifier;

/** Anything that turns a word into the list of its synonyms. */
class SynonymLookup {
public:
    virtual ~SynonymLookup() = default;
    /** The words of word's meanings that filter takes, each once ignoring case, first form kept. */
    virtual WordList LoadSynonyms(const QString& word, const MeaningFilter& filter) = 0;
    /**
     * The synonyms of words.at(index), a word met while widening:
     * LoadSynonyms(words.at(index), filter). A lookup that knows the list's
     * words may skip their text, and one that knows entries may answer a
     * word without one from another spelling of it.
     */
    virtual WordList LoadSynonymsAt(const WordList& words, qsizetype index,
                                    const MeaningFilter& filter) {
        return LoadSynonyms(words.at(index), filter);
    }
    /** A hint that LoadSynonymsAt(words, index, ...) is asked after lookupsAhead other lookups. */
    virtual void prefetchAt(const WordList& words, qsizetype index, int lookupsAhead) {
        Q_UNUSED(words);
        Q_UNUSED(index);
        Q_UNUSED(lookupsAhead);
    }
    /** The synonyms of word: the words related to it, antonyms left out. */
    WordList LoadSynonyms(const QString& word) { return LoadSynonyms(word, MeaningFilter()); }
};

/**
 * Holds the current connection object WordApp (owned by the window) and
 * looks words up through it, retrying once on a fresh connection when the
 * thesaurus answers a call with an error.
 */
class ThesaurusClient : public SynonymLookup {
public:
    /**
     * owner owns every connection object; with none, the client owns them.
     * Each connects through server, which outlives the client.
     */
    ThesaurusClient(QObject* owner, MessageNotifier& notifier, ThesaurusServer& server);
    ~ThesaurusClient() override;

    /** Makes a new connection object owned by the owner; it becomes WordApp. */
    TWordApplication* CreateWordApp();
    /** Disconnects and destroys WordApp, if there is one. */
    void ReleaseWordApp();
    TWordApplication* WordApp() const { return m_wordApp; }

    /** The language every lookup names: United States English (1033) unless set. */
    void setLanguage(const ThesaurusLanguage& language) { m_language = language; }
    const ThesaurusLanguage& language() const { return m_language; }

    /**
     * The synonyms of every meaning of word, first occurrence kept (ignoring
     * case). A call failure is retried once on a fresh connection; when that
     * fails too, the message "Problem with MS Word application" is shown and
     * the list is empty. Other failures propagate.
     */
    WordList LoadSynonyms(const QString& word, const MeaningFilter& filter) override;
    using SynonymLookup::LoadSynonyms;
    /**
     * LoadSynonyms; a word the thesaurus handed out goes back by its id. A
     * term with no entry as written is looked up again without its
     * nonspacing marks (NonspacingMarks::stripped), when it has any: the
     * Arabic thesaurus's terms are vocalized, its headwords not. A term with
     * an entry is never changed, and the words keep their spelling.
     */
    WordList LoadSynonymsAt(const WordList& words, qsizetype index,
                            const MeaningFilter& filter) override;
    void prefetchAt(const WordList& words, qsizetype index, int lookupsAhead) override;

    /**
     * word's answer whole, its meanings' labels and its terms' relations and
     * notes with it; nullptr from a thesaurus that answers meaning by meaning,
     * or when the lookup failed (its message shown, as LoadSynonyms shows it).
     */
    std::shared_ptr<const SynonymAnswer> LoadAnswer(const QString& word);
    /**
     * LoadAnswer(words.at(index)), by id where the thesaurus handed the word
     * out; a term without an entry answers as LoadSynonymsAt() finds it.
     */
    std::shared_ptr<const SynonymAnswer> LoadAnswerAt(const WordList& words, qsizetype index);

    /**
     * Meanings a filter by kind has left out so far for naming no kind of
     * word, each answer counted once.
     */
    qint64 meaningsWithoutKind() const { return m_meaningsWithoutKind; }

    /**
     * The headword of word's entry as the thesaurus spells it, asked through
     * WordApp; none when word has no entry. A call
     * failure is retried once on a fresh connection, as lookups are; when
     * that fails too the answer is none and no message is shown (the lookup
     * that follows reports it). Other failures propagate.
     */
    std::optional<QString> headwordOf(const QString& word);
    /**
     * A hint that headwordOf(word) is asked soon, word in UTF-8, given in
     * steps (ThesaurusAnswers::prefetchHeadwordOf); never connects nor fails.
     */
    void prefetchHeadword(std::string_view word, int step) {
        if (IWordApplication* open = connection())
            open->PrefetchHeadword(word, step);
    }
    /**
     * The entry of the word spelled utf8, from the thesaurus WordApp has
     * open (IWordApplication::EntryOf); none when it is not connected.
     * Never connects nor fails.
     */
    std::optional<SpelledEntry> entryOf(std::string_view utf8) {
        IWordApplication* open = connection();
        return open ? open->EntryOf(utf8) : std::nullopt;
    }

private:
    IWordApplication* connection() const { return m_wordApp ? m_wordApp->connection() : nullptr; }
    // call() on WordApp; after a call failure once more on a fresh connection.
    // Empty when that fails too: retryFailed(failure) has then been told why.
    template <typename Call, typename OnRetryFailed>
    auto retried(Call&& call, OnRetryFailed&& retryFailed) -> std::optional<decltype(call())>;
    // word's SynonymInfo, asked on WordApp as the call that may be retried;
    // none when it failed again after a retry, with its message shown.
    std::optional<std::shared_ptr<ISynonymInfo>> askSynonymInfo(const QString& word);
    // The words of info's meanings that filter takes, merged.
    WordList load(ISynonymInfo& info, const MeaningFilter& filter);
    // LoadSynonyms of a term met while widening, by its text (see LoadSynonymsAt).
    WordList loadTerm(const QString& term, const MeaningFilter& filter);
    // The whole answer of words.at(index), by id: none when it failed again
    // after a retry (its message shown); an empty one when the thesaurus
    // does not know the list's table.
    std::optional<std::optional<LentAnswer>> answerAt(const WordList& words, qsizetype index);
    // answer's words that filter takes, merged.
    WordList wordsOf(const SynonymAnswer& answer, const std::shared_ptr<const void>& lender,
                     const MeaningFilter& filter);

    std::unique_ptr<QObject> m_ownOwner; // only when no owner was given
    QObject* m_owner;
    MessageNotifier& m_notifier;
    ThesaurusServer& m_server;
    QPointer<TWordApplication> m_wordApp;
    MeaningMerger m_merger;
    ThesaurusLanguage m_language;
    std::vector<WordTable::Id> m_taken;
    std::vector<WordTable::Id> m_merged;
    qint64 m_meaningsWithoutKind = 0;
    std::unordered_set<const void*> m_countedWithoutKind;
};

/** "Problem with MS Word application", CR LF, then the failure's message. */
QString wordApplicationProblem(const QString& failureMessage);
