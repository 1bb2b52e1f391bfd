// SPDX-License-Identifier: MIT
#include "thesaurus/automation/WordApplication.h"

#include "text/FailureText.h"
#include "thesaurus/automation/OleErrors.h"

TWordApplication::TWordApplication(QObject* owner, ThesaurusServer& server)
    : QObject(owner)
    , m_server(server) {}

TWordApplication::~TWordApplication() {
    Disconnect();
}

void TWordApplication::Connect(const ThesaurusLanguage& language) {
    if (isConnected())
        return;
    try {
        m_application = m_server.open(language);
    } catch (const EOleSysError& failure) {
        // Whatever opening threw, connecting is never a call failure: slice
        // it down so that no retry is attempted on it.
        throw EOleSysError(failure.message(), failure.errorCode());
    } catch (const std::exception& failure) {
        throw EOleSysError(failureMessage(failure), OleError::ServerStartFailed);
    }
}

void TWordApplication::Disconnect() {
    m_application.reset();
}
