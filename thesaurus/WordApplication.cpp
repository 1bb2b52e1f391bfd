/*
 * Keeps a client's hold on a server's application object and passes lookups to it. Connect returns
 * quietly when a connection exists and otherwise throws the class-not-registered error.
 */
#include "thesaurus/WordApplication.h"

#include "thesaurus/OleErrors.h"

// Placeholder until the running-object table lands: no server class is known.
TWordApplication::TWordApplication(QObject* owner)
    : QObject(owner) {}

TWordApplication::~TWordApplication() {
    Disconnect();
}

void TWordApplication::Connect() {
    if (isConnected())
        return;
    throw EOleSysError(EOleSysError::systemMessage(OleError::ClassNotRegistered),
                       OleError::ClassNotRegistered);
}

void TWordApplication::Disconnect() {
    m_eventSink.reset();
    m_application.reset();
}

std::shared_ptr<ISynonymInfo> TWordApplication::SynonymInfo(const QString& word,
                                                            const QVariant& languageId) {
    // Throws unless connected, so m_application is not touched after a failed connection.
    Connect();
    return m_application->SynonymInfo(word, languageId);
}
