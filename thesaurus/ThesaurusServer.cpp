/*
 * Answers synonym lookups from thesaurus files read through one shared reader. A lookup checks its
 * language, fetches the word's meanings as views into the reader's bytes and returns them in an
 * object that makes a term list only when one meaning is asked for. That object shares ownership
 * of the reader, so it stays usable after the server is gone. When reading the files fails, the
 * server leaves the running-object table before the caller gets the error.
 */
#include "thesaurus/ThesaurusServer.h"

#include "thesaurus/MyThesReader.h"
#include "thesaurus/OleErrors.h"
#include "thesaurus/RunningObjectTable.h"
#include "thesaurus/ThesaurusFileError.h"

#include <string_view>
#include <vector>

namespace {

// One word's meanings; a meaning's terms are converted when they are asked for.
class ThesaurusSynonymInfo : public ISynonymInfo {
public:
    ThesaurusSynonymInfo(std::shared_ptr<const MyThesReader> reader,
                         std::vector<std::string_view> meanings)
        : m_reader(std::move(reader))
        , m_meanings(std::move(meanings)) {}

    int MeaningCount() override { return int(m_meanings.size()); }

    QVariant SynonymList(const QVariant& meaning) override {
        bool ok = false;
        const int number = meaning.toInt(&ok);
        if (!ok)
            throw EOleException(QString(), OleError::TypeMismatch);
        // Meanings are numbered from 1: of three, number 3 reads index 2, while 0 and 4 are turned
        // down here before the cast to an unsigned index.
        if (number < 1 || number > int(m_meanings.size()))
            throw EOleException(QStringLiteral("Meaning %1 does not exist; there are %2")
                                    .arg(number)
                                    .arg(m_meanings.size()),
                                OleError::InvalidArgument);
        return QVariant(m_reader->synonyms(m_meanings[std::size_t(number - 1)]));
    }

private:
    std::shared_ptr<const MyThesReader> m_reader; // keeps the viewed bytes alive
    std::vector<std::string_view> m_meanings;
};

// The connection an event sink holds; no events are sent.
struct EventConnection {};

} // namespace

ThesaurusServer::ThesaurusServer(const QString& datPath, const QString& idxPath,
                                 const QUuid& classId)
    : m_reader(std::make_shared<const MyThesReader>(datPath, idxPath))
    , m_classId(classId) {}

ThesaurusServer::~ThesaurusServer() = default;

std::shared_ptr<IWordApplication> ThesaurusServer::QueryApplication(const QUuid& iid) {
    if (iid != WordServerIdentity::ApplicationInterfaceId)
        return nullptr;
    // The server is its own application object, and the caller's pointer shares ownership of it.
    // This needs a server already held by a shared_ptr.
    return shared_from_this();
}

std::shared_ptr<void> ThesaurusServer::Advise(const QUuid& eventIid) {
    if (eventIid != WordServerIdentity::EventInterfaceId)
        return nullptr;
    return std::make_shared<EventConnection>();
}

std::shared_ptr<ISynonymInfo> ThesaurusServer::SynonymInfo(const QString& word,
                                                           const QVariant& languageId) {
    bool ok = false;
    const int language = languageId.toInt(&ok);
    // A tag such as "de_DE" does not convert to a number and ends here; a number such as 1031
    // converts and is turned down by the next check.
    if (!ok)
        throw EOleException(QString(), OleError::TypeMismatch);
    if (language != LanguageUsEnglish)
        throw EOleException(
            QStringLiteral("No thesaurus for language %1; only 1033 (en_US) is installed")
                .arg(language),
            OleError::InvalidArgument);

    std::vector<std::string_view> meanings;
    try {
        meanings = m_reader->meaningLines(word);
    } catch (const ThesaurusFileError& failure) {
        // Out of service: the retry's fresh connection starts a server that reads the files anew.
        RunningObjectTable::instance().revokeActiveObject(m_classId, this);
        throw EOleException(failure.message(), OleError::Fail);
    }
    return std::make_shared<ThesaurusSynonymInfo>(m_reader, std::move(meanings));
}

std::optional<QString> ThesaurusServer::HeadwordOf(const QString& word) {
    return m_reader->headwordOf(word);
}
