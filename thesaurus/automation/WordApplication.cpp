// SPDX-License-Identifier: MIT
#include "thesaurus/automation/WordApplication.h"

#include "text/FailureText.h"
#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/automation/RunningObjectTable.h"

// Holds at most one application interface and forwards calls to it. SynonymInfo, AnswerById and
// HeadwordOf go through Connect first, which returns at once when an interface is held, else gets
// a server from the running object table and asks it for one. A forwarded call that throws leaves
// the interface held, so Disconnect must come before a fresh server can be reached.
TWordApplication::TWordApplication(QObject* owner)
    : QObject(owner) {}

TWordApplication::~TWordApplication() {
    Disconnect();
}

void TWordApplication::Connect() {
    if (isConnected())
        return;
    try {
        std::shared_ptr<IAutomationServer> server =
            RunningObjectTable::instance().attachOrStart(classId());
        std::shared_ptr<IWordApplication> application =
            server->QueryApplication(WordServerIdentity::ApplicationInterfaceId);
        if (!application)
            throw EOleSysError(EOleSysError::systemMessage(OleError::NoInterface),
                               OleError::NoInterface);
        // Set last, so any failure above leaves the object unconnected and the next call tries
        // again.
        m_application = std::move(application);
    } catch (const EOleSysError& failure) {
        // Whatever the server threw while starting, connecting is never a call
        // failure: slice it down so that no retry is attempted on it.
        throw EOleSysError(failure.message(), failure.errorCode());
    } catch (const std::exception& failure) {
        // Other exceptions, such as a failed allocation, carry no error code and are reported as a
        // failed start.
        throw EOleSysError(failureMessage(failure), OleError::ServerStartFailed);
    }
}

void TWordApplication::Disconnect() {
    m_application.reset();
}

std::shared_ptr<ISynonymInfo> TWordApplication::SynonymInfo(const QString& word,
                                                            const QVariant& languageId) {
    // Connect either sets m_application or throws, so the pointer needs no test here.
    Connect();
    return m_application->SynonymInfo(word, languageId);
}

std::optional<LentAnswer> TWordApplication::AnswerById(const std::shared_ptr<WordTable>& table,
                                                       WordTable::Id id,
                                                       const QVariant& languageId) {
    Connect();
    return m_application->AnswerById(table, id, languageId);
}

std::optional<QString> TWordApplication::HeadwordOf(const QString& word) {
    Connect();
    return m_application->HeadwordOf(word);
}
