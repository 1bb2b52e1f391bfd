// SPDX-License-Identifier: MIT
// The tests' side of the thesaurus seam: a scripted thesaurus that answers
// meaning by meaning, as the designed calls do, records every call, and
// fails as it is told.
#pragma once

#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/automation/ThesaurusServer.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class FakeThesaurusServer : public ThesaurusServer {
public:
    // What one SynonymInfo call does before answering.
    struct Step {
        enum Kind { Answer, CallFailure, OtherFailure } kind = Answer;
        QString description;
        std::uint32_t code = OleError::Fail;
    };

    std::shared_ptr<IWordApplication> open(const ThesaurusLanguage&) override {
        ++opens;
        if (failOpen)
            failOpen();
        return application;
    }

    // The meanings of each word, each a list of synonyms; a word not here has none.
    QHash<QString, QList<QStringList>> meanings;
    // What the next SynonymInfo calls do, first first; they answer once it is empty.
    QList<Step> steps;
    // Words whose every lookup fails otherwise, with the failure's message.
    QHash<QString, QString> failures;
    // Throws what opening should throw; opening succeeds without it.
    std::function<void()> failOpen;

    QStringList words;
    QList<ThesaurusLanguage> languages;
    int listCalls = 0;
    int opens = 0;

private:
    class Info : public ISynonymInfo {
    public:
        Info(QList<QStringList> meanings, int& listCalls)
            : m_meanings(std::move(meanings))
            , m_listCalls(listCalls) {}
        int MeaningCount() override { return int(m_meanings.size()); }
        QStringList SynonymList(int meaning) override {
            ++m_listCalls;
            return m_meanings.at(meaning - 1);
        }
        std::shared_ptr<const SynonymAnswer> WholeAnswer() override { return nullptr; }

    private:
        QList<QStringList> m_meanings;
        int& m_listCalls;
    };

    class Application : public IWordApplication {
    public:
        explicit Application(FakeThesaurusServer& server)
            : m_server(server) {}
        std::shared_ptr<ISynonymInfo> SynonymInfo(const QString& word,
                                                  const ThesaurusLanguage& language) override {
            m_server.words.append(word);
            m_server.languages.append(language);
            const Step step = m_server.steps.isEmpty() ? Step{} : m_server.steps.takeFirst();
            if (step.kind == Step::CallFailure)
                throw EOleException(step.description, step.code);
            if (step.kind == Step::OtherFailure)
                throw EOleSysError(step.description, step.code);
            if (m_server.failures.contains(word))
                throw EOleSysError(m_server.failures.value(word), OleError::Fail);
            return std::make_shared<Info>(m_server.meanings.value(word), m_server.listCalls);
        }
        std::optional<QString> HeadwordOf(const QString&, const ThesaurusLanguage&) override {
            return std::nullopt;
        }
        std::optional<LentAnswer> AnswerById(const std::shared_ptr<WordTable>&, WordTable::Id,
                                             const ThesaurusLanguage&) override {
            return std::nullopt;
        }
        std::optional<SpelledEntry> EntryOf(std::string_view) override { return std::nullopt; }
        void PrefetchAnswer(const std::shared_ptr<WordTable>&, WordTable::Id, int) override {}
        void PrefetchHeadword(std::string_view, int) override {}

    private:
        FakeThesaurusServer& m_server;
    };

public:
    // What every open hands out; held by the connections that opened it.
    const std::shared_ptr<IWordApplication> application = std::make_shared<Application>(*this);
};
