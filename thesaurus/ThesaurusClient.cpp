#include "thesaurus/ThesaurusClient.h"

#include "thesaurus/MeaningWords.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/OleErrors.h"
#include "thesaurus/WordApplication.h"

QString wordApplicationProblem(const QString& failureMessage) {
    return QStringLiteral("Problem with MS Word application\r\n") + failureMessage;
}

ThesaurusClient::ThesaurusClient(QObject* owner, MessageNotifier& notifier)
    : m_ownOwner(owner ? nullptr : std::make_unique<QObject>())
    , m_owner(owner ? owner : m_ownOwner.get())
    , m_notifier(notifier) {}

// Connection objects replaced by a retry live until their owner goes.
ThesaurusClient::~ThesaurusClient() = default;

TWordApplication* ThesaurusClient::CreateWordApp() {
    m_wordApp = new TWordApplication(m_owner);
    return m_wordApp;
}

void ThesaurusClient::ReleaseWordApp() {
    if (!m_wordApp)
        return;
    TWordApplication* wordApp = m_wordApp;
    m_wordApp = nullptr;
    wordApp->Disconnect();
    delete wordApp;
}

WordList ThesaurusClient::LoadSynonyms(const QString& word) {
    WordList result;
    const QVariant language = QVariant::fromValue<qint32>(LanguageUsEnglish);
    if (!m_wordApp)
        throw EOleSysError(QStringLiteral("No connection to the thesaurus"), OleError::Fail);

    std::shared_ptr<ISynonymInfo> info;
    try {
        info = m_wordApp->SynonymInfo(word, language);
    } catch (const EOleException&) {
        // The connection may have gone bad: one more try on a fresh one. The
        // old object stays with its owner until the window goes, but lets go
        // of its server, which would otherwise keep a whole thesaurus alive.
        m_wordApp->Disconnect();
        CreateWordApp();
        try {
            info = m_wordApp->SynonymInfo(word, language);
        } catch (const std::exception& failure) {
            m_notifier.showMessage(wordApplicationProblem(failureMessage(failure)),
                                   QStringLiteral("Error"));
            return result;
        }
    }

    const int meaningCount = info->MeaningCount();
    for (int meaning = 1; meaning <= meaningCount; ++meaning) {
        const QVariant list = info->SynonymList(QVariant(qint32(meaning)));
        if (list.metaType() == QMetaType::fromType<MeaningWords>()) {
            // The in-process server's words come as ids: merged without any text.
            const MeaningWords& words = *static_cast<const MeaningWords*>(list.constData());
            if (result.isEmpty() && !result.table())
                result = WordList(words.answer->table());
            for (const WordTable::Id* id = words.answer->begin(meaning);
                 id != words.answer->end(meaning); ++id) {
                if (result.table() == words.answer->table())
                    result.appendIdIfAbsent(*id);
                else
                    result.appendIfAbsent(words.answer->table()->view(*id));
            }
        } else if (list.metaType().id() == QMetaType::QStringList) {
            for (const QString& synonym : list.toStringList())
                result.appendIfAbsent(synonym);
        } else {
            throw EOleSysError(EOleSysError::systemMessage(OleError::TypeMismatch),
                               OleError::TypeMismatch);
        }
    }
    return result;
}
