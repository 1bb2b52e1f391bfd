// SPDX-License-Identifier: MIT
#include "thesaurus/ThesaurusClient.h"

#include "text/FailureText.h"
#include "text/MeaningGate.h"
#include "text/NonspacingMarks.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/automation/WordApplication.h"

QString wordApplicationProblem(const QString& failureMessage) {
    return QStringLiteral("Problem with MS Word application\r\n") + failureMessage;
}

ThesaurusClient::ThesaurusClient(QObject* owner, MessageNotifier& notifier, ThesaurusServer& server)
    : m_ownOwner(owner ? nullptr : std::make_unique<QObject>())
    , m_owner(owner ? owner : m_ownOwner.get())
    , m_notifier(notifier)
    , m_server(server) {}

// Connection objects replaced by a retry live until their owner goes.
ThesaurusClient::~ThesaurusClient() = default;

TWordApplication* ThesaurusClient::CreateWordApp() {
    m_wordApp = new TWordApplication(m_owner, m_server);
    return m_wordApp;
}

void ThesaurusClient::ReleaseWordApp() {
    if (!m_wordApp)
        return;
    TWordApplication* wordApp = m_wordApp;
    // The member is cleared before Disconnect, so that anything reaching the client meanwhile
    // finds no connection rather than one being torn down. Deleting the object also removes it
    // from its owner's children, so it is not destroyed twice.
    m_wordApp = nullptr;
    wordApp->Disconnect();
    delete wordApp;
}

WordList ThesaurusClient::LoadSynonyms(const QString& word, const MeaningFilter& filter) {
    const std::optional<std::shared_ptr<ISynonymInfo>> found = askSynonymInfo(word);
    return found ? load(**found, filter) : WordList();
}

WordList ThesaurusClient::LoadSynonymsAt(const WordList& words, qsizetype index,
                                         const MeaningFilter& filter) {
    const std::optional<std::optional<LentAnswer>> lent = answerAt(words, index);
    if (!lent)
        return WordList();
    // After a retry the fresh thesaurus has a table of its own, and gets the text.
    if (!*lent)
        return loadTerm(words.at(index), filter);
    // Only a term without an entry pays for a second look.
    if ((*lent)->answer.meaningCount() == 0) {
        if (const std::optional<QString> bare =
                NonspacingMarks::stripped(*words.table(), words.idAt(index)))
            return LoadSynonyms(*bare, filter);
    }
    return wordsOf((*lent)->answer, (*lent)->lender, filter);
}

WordList ThesaurusClient::loadTerm(const QString& term, const MeaningFilter& filter) {
    const std::optional<std::shared_ptr<ISynonymInfo>> found = askSynonymInfo(term);
    if (!found)
        return WordList();
    if ((*found)->MeaningCount() <= 0) {
        if (const std::optional<QString> bare = NonspacingMarks::stripped(term))
            return LoadSynonyms(*bare, filter);
    }
    return load(**found, filter);
}

void ThesaurusClient::prefetchAt(const WordList& words, qsizetype index, int lookupsAhead) {
    if (IWordApplication* open = connection())
        open->PrefetchAnswer(words.table(), words.idAt(index), lookupsAhead);
}

std::shared_ptr<const SynonymAnswer> ThesaurusClient::LoadAnswer(const QString& word) {
    const auto info = askSynonymInfo(word);
    return info ? (*info)->WholeAnswer() : nullptr;
}

std::shared_ptr<const SynonymAnswer> ThesaurusClient::LoadAnswerAt(const WordList& words,
                                                                   qsizetype index) {
    const std::optional<std::optional<LentAnswer>> lent = answerAt(words, index);
    if (!lent)
        return nullptr;
    if (!*lent) {
        const QString term = words.at(index);
        std::shared_ptr<const SynonymAnswer> answer = LoadAnswer(term);
        if (answer && answer->meaningCount() == 0) {
            if (const std::optional<QString> bare = NonspacingMarks::stripped(term))
                return LoadAnswer(*bare);
        }
        return answer;
    }
    if ((*lent)->answer.meaningCount() == 0) {
        if (const std::optional<QString> bare =
                NonspacingMarks::stripped(*words.table(), words.idAt(index)))
            return LoadAnswer(*bare);
    }
    auto held = std::make_shared<LentAnswer>(std::move(**lent));
    return std::shared_ptr<const SynonymAnswer>(held, &held->answer);
}

std::optional<std::optional<LentAnswer>> ThesaurusClient::answerAt(const WordList& words,
                                                                   qsizetype index) {
    return retried(
        [&] {
            return m_wordApp->Application(m_language)
                .AnswerById(words.table(), words.idAt(index), m_language);
        },
        [&](const std::exception& failure) {
            m_notifier.showMessage(wordApplicationProblem(failureMessage(failure)),
                                   QStringLiteral("Error"));
        });
}

WordList ThesaurusClient::wordsOf(const SynonymAnswer& answer,
                                  const std::shared_ptr<const void>& lender,
                                  const MeaningFilter& filter) {
    if (filter.isDefault())
        return WordList::borrowing(answer.table(), answer.merged(), lender);
    m_taken.clear();
    const int withoutKind = answer.take(filter, m_taken);
    if (withoutKind > 0 && m_countedWithoutKind.insert(answer.identity()).second)
        m_meaningsWithoutKind += withoutKind;
    m_merger.merge(*answer.table(), m_taken, m_merged);
    // The merged words are distinct: looking each up would make a list of
    // sixteen or more index its table's every word. With every lookup
    // filtered (--follow meaning), batch (b) took 0.915 of the CPU time of
    // appending them one by one (quartiles 0.846 to 0.963) and W at level 3
    // 0.940 (0.849 to 1.017), 40 pairs of `script/bench --meanings --before`
    // a build that appends them one by one.
    WordList result(answer.table());
    result.appendDistinct(m_merged);
    return result;
}

// call must reach the connection through m_wordApp each time it runs, not through a pointer taken
// beforehand, since the second try runs after that member has been replaced. It may run twice, so
// it should have no effects that must not be repeated.
template <typename Call, typename OnRetryFailed>
auto ThesaurusClient::retried(Call&& call, OnRetryFailed&& retryFailed)
    -> std::optional<decltype(call())> {
    // This is thrown outside the try block, so a client that was never connected, or was released,
    // reports it to the caller instead of connecting by itself.
    if (!m_wordApp)
        throw EOleSysError(QStringLiteral("No connection to the thesaurus"), OleError::Fail);
    try {
        return call();
    } catch (const EOleException&) {
        // The connection may have gone bad: one more try on a fresh one. The
        // old object stays with its owner until the window goes, but lets go
        // of the thesaurus it holds, which would otherwise stay in memory.
        m_wordApp->Disconnect();
        // The fresh object stays WordApp even if the second try fails, so the next lookup starts
        // from it.
        CreateWordApp();
        try {
            return call();
        } catch (const std::exception& failure) {
            // On the second try every std::exception ends here, not just EOleException as on the
            // first, and becomes an empty result.
            retryFailed(failure);
            return std::nullopt;
        }
    }
}

std::optional<std::shared_ptr<ISynonymInfo>> ThesaurusClient::askSynonymInfo(const QString& word) {
    return retried([&] { return m_wordApp->Application(m_language).SynonymInfo(word, m_language); },
                   [&](const std::exception& failure) {
                       m_notifier.showMessage(wordApplicationProblem(failureMessage(failure)),
                                              QStringLiteral("Error"));
                   });
}

WordList ThesaurusClient::load(ISynonymInfo& info, const MeaningFilter& filter) {
    // An answer given whole is taken so: its meanings, merged, are kept with it.
    if (const std::shared_ptr<const SynonymAnswer> answer = info.WholeAnswer())
        return wordsOf(*answer, answer, filter);

    // Any other thesaurus answers meaning by meaning, each a list of strings:
    // its words are synonyms, of meanings that name no kind of word.
    const int meaningCount = info.MeaningCount();
    if (filter.kinds || !filter.relations.testFlag(Relation::Synonym))
        return WordList();
    auto table = std::make_shared<WordTable>();
    std::vector<WordTable::Id> ids;
    for (int meaning = 1; meaning <= meaningCount; ++meaning) {
        const std::size_t first = ids.size();
        for (const QString& synonym : info.SynonymList(meaning))
            ids.push_back(table->intern(synonym));
        if (filter.gate && !filter.gate->takes(meaning, *table,
                                               std::span<const WordTable::Id>(ids).subspan(first)))
            ids.resize(first);
    }
    m_merger.merge(*table, ids, m_merged);
    WordList result(table);
    result.reserve(qsizetype(m_merged.size()));
    for (const WordTable::Id id : m_merged)
        result.appendId(id);
    return result;
}

std::optional<QString> ThesaurusClient::headwordOf(const QString& word) {
    return retried([&] { return m_wordApp->Application(m_language).HeadwordOf(word, m_language); },
                   [](const std::exception&) {})
        .value_or(std::nullopt);
}
