// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/automation/AutomationInterfaces.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string_view>

/**
 * The connection to the word processor's application object. Creating it
 * contacts nothing; the first call connects (attach to a running server of
 * the class, else start one). Releasing it drops the connection and never
 * asks the server to quit.
 */
class TWordApplication : public QObject {
    Q_OBJECT
public:
    explicit TWordApplication(QObject* owner);
    ~TWordApplication() override;

    QUuid classId() const { return WordServerIdentity::ClassId; }
    bool isConnected() const { return m_application != nullptr; }

    /**
     * Connects unless connected: attaches to the running server of classId()
     * or starts one, and asks for the application interface. Every failure
     * here is an EOleSysError, never a call failure.
     */
    void Connect();
    /** Drops the interface, and with it this object's hold on the server. */
    void Disconnect();

    /** _Application.SynonymInfo, connecting first when needed. */
    std::shared_ptr<ISynonymInfo> SynonymInfo(const QString& word, const QVariant& languageId);

    /**
     * _Application.HeadwordOf, connecting first when needed: the headword of
     * word's entry as the server's thesaurus spells it; none when word has no
     * entry or the server cannot tell.
     */
    std::optional<QString> HeadwordOf(const QString& word);

    /**
     * _Application.AnswerById, connecting first when needed: none when the
     * server does not know table (it is not this process's server, or not
     * the one that handed the word out).
     */
    std::optional<LentAnswer> AnswerById(const std::shared_ptr<WordTable>& table, WordTable::Id id,
                                         const QVariant& languageId);

    /** _Application.PrefetchAnswer when connected: a hint, which never connects nor fails. */
    void PrefetchAnswer(const std::shared_ptr<WordTable>& table, WordTable::Id id,
                        int lookupsAhead) {
        if (m_application)
            m_application->PrefetchAnswer(table, id, lookupsAhead);
    }
    /** _Application.PrefetchHeadword when connected: a hint, which never connects nor fails. */
    void PrefetchHeadword(std::string_view word, int step) {
        if (m_application)
            m_application->PrefetchHeadword(word, step);
    }

private:
    std::shared_ptr<IWordApplication> m_application;
};
