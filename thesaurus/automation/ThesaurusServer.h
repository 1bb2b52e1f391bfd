// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/automation/AutomationInterfaces.h"
#include "thesaurus/mythes/MyThesReader.h"

#include <QUuid>

#include <memory>

class MyThesReader;
class ThesaurusFileError;

/**
 * The in-process thesaurus server: answers SynonymInfo, MeaningCount and
 * SynonymList from a MyThes thesaurus, for the one language it was started
 * for: United States English (1033) unless told otherwise.
 *
 * A malformed entry or index line met while answering (a lookup or a
 * headword query) is a call failure, and the server
 * takes itself off the running-object table: the client's retry on a fresh
 * connection then starts a new server, which reads the files again (they may
 * have been replaced while this one ran).
 */
class ThesaurusServer : public IAutomationServer,
                        public IWordApplication,
                        public std::enable_shared_from_this<ThesaurusServer> {
public:
    /**
     * Reads the thesaurus (idxPath empty: the index is built from the .dat),
     * its entries as access says, its labels and notes with the table of
     * labelLanguage (empty: of the tag in the .dat's name). classId is the
     * class it runs as. Throws ThesaurusFileError.
     */
    ThesaurusServer(const QString& datPath, const QString& idxPath, const QUuid& classId,
                    MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Reads,
                    const QVariant& languageId = QVariant::fromValue<qint32>(LanguageUsEnglish),
                    const QString& labelLanguage = QString());
    /** Answers from answers: a thesaurus opened already, as text or compiled. */
    ThesaurusServer(std::unique_ptr<ThesaurusAnswers> answers, const QUuid& classId,
                    const QVariant& languageId = QVariant::fromValue<qint32>(LanguageUsEnglish));
    ~ThesaurusServer() override;

    std::shared_ptr<IWordApplication> QueryApplication(const QUuid& iid) override;

    std::shared_ptr<ISynonymInfo> SynonymInfo(const QString& word,
                                              const QVariant& languageId) override;

    std::optional<QString> HeadwordOf(const QString& word) override;

    std::optional<LentAnswer> AnswerById(const std::shared_ptr<WordTable>& table, WordTable::Id id,
                                         const QVariant& languageId) override;
    void PrefetchAnswer(const std::shared_ptr<WordTable>& table, WordTable::Id id,
                        int lookupsAhead) override {
        if (table == m_reader->wordTable() && id < WordTable::Id(table->size()))
            m_reader->prefetchAnswerOf(id, lookupsAhead);
    }
    void PrefetchHeadword(std::string_view word, int step) override {
        m_reader->prefetchHeadwordOf(word, step);
    }

    ThesaurusAnswers& answers() { return *m_reader; }

private:
    // Throws the call failure of a language this server does not answer to.
    void checkLanguage(const QVariant& languageId) const;
    template <typename Answer>
    std::shared_ptr<ISynonymInfo> synonymInfo(const QVariant& languageId, Answer&& answer);
    // A damaged file met while answering: off the running table, and a call failure.
    [[noreturn]] void outOfService(const ThesaurusFileError& failure);

    std::unique_ptr<ThesaurusAnswers> m_reader;
    QUuid m_classId;
    QVariant m_languageId; // an int, or a language tag
};
