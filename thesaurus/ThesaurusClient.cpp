#include "thesaurus/ThesaurusClient.h"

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
        // old object stays with its owner until the window goes.
        CreateWordApp();
        try {
            info = m_wordApp->SynonymInfo(word, language);
        } catch (const std::exception& failure) {
            m_notifier.showMessage(wordApplicationProblem(failureMessage(failure)),
                                   QStringLiteral("Error"));
            return result;
        }
    }

    // Every list is asked for first, in meaning order, so that the result is
    // sized once; merging them afterwards gives the same words in the same order.
    const int meaningCount = info->MeaningCount();
    std::vector<QStringList> lists;
    lists.reserve(std::size_t(std::max(meaningCount, 0)));
    qsizetype total = 0;
    for (int meaning = 1; meaning <= meaningCount; ++meaning) {
        const QVariant list = info->SynonymList(QVariant(qint32(meaning)));
        if (list.metaType().id() != QMetaType::QStringList)
            throw EOleSysError(EOleSysError::systemMessage(OleError::TypeMismatch),
                               OleError::TypeMismatch);
        lists.push_back(list.toStringList());
        total += lists.back().size();
    }
    result.reserve(total);
    for (const QStringList& list : lists) {
        for (const QString& synonym : list)
            result.appendIfAbsent(synonym);
    }
    return result;
}

std::optional<QString> ThesaurusClient::headwordOf(const QString& word) {
    if (!m_wordApp)
        throw EOleSysError(QStringLiteral("No connection to the thesaurus"), OleError::Fail);
    return m_wordApp->HeadwordOf(word);
}
