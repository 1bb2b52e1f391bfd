// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/automation/ThesaurusServer.h"

#include <QObject>

#include <memory>

/**
 * The connection to the thesaurus, reached through a server. Creating it
 * contacts nothing; the first lookup connects, opening the thesaurus of the
 * language it names. Releasing it drops the connection and never asks the
 * server to close anything.
 */
class TWordApplication : public QObject {
    Q_OBJECT
public:
    /** server outlives this. */
    TWordApplication(QObject* owner, ThesaurusServer& server);
    ~TWordApplication() override;

    bool isConnected() const { return m_application != nullptr; }
    /**
     * Connects unless connected: the thesaurus of language, from the server.
     * Every failure here is an EOleSysError, never a call failure.
     */
    void Connect(const ThesaurusLanguage& language);
    /** Drops the connection, and with it this object's hold on the thesaurus. */
    void Disconnect();

    /** The thesaurus connected to, the lookups' (connecting to language's first when needed). */
    IWordApplication& Application(const ThesaurusLanguage& language) {
        if (!m_application)
            Connect(language);
        return *m_application;
    }
    /** The thesaurus connected to, for calls that never connect; null when not connected. */
    IWordApplication* connection() const { return m_application.get(); }

private:
    ThesaurusServer& m_server;
    std::shared_ptr<IWordApplication> m_application;
};
