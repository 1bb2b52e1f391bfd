// SPDX-License-Identifier: MIT
#include "thesaurus/automation/ThesaurusServer.h"

#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/automation/RunningObjectTable.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "thesaurus/mythes/ThesaurusFileError.h"

namespace {

// One word's meanings: whole to a client in this process, else meaning by meaning as text.
class ThesaurusSynonymInfo : public ISynonymInfo {
public:
    explicit ThesaurusSynonymInfo(std::shared_ptr<const SynonymAnswer> answer)
        : m_answer(std::move(answer)) {}

    int MeaningCount() override { return m_answer->meaningCount(); }

    QVariant SynonymList(const QVariant& meaning) override {
        const int number = meaning.toInt();
        // Meanings count from 1: with three of them, 1 to 3 pass while 0 and 4 throw. A variant
        // that cannot be converted gives 0 and is refused here as well.
        if (number < 1 || number > m_answer->meaningCount())
            throw EOleException(QStringLiteral("Meaning %1 does not exist; there are %2")
                                    .arg(number)
                                    .arg(m_answer->meaningCount()),
                                OleError::InvalidArgument);
        return m_answer->meaning(number);
    }

    std::shared_ptr<const SynonymAnswer> WholeAnswer() override { return m_answer; }

private:
    std::shared_ptr<const SynonymAnswer> m_answer;
};

} // namespace

ThesaurusServer::ThesaurusServer(const QString& datPath, const QString& idxPath,
                                 const QUuid& classId, MyThesReader::EntryAccess access,
                                 const QVariant& languageId, const QString& labelLanguage)
    : ThesaurusServer(std::make_unique<MyThesReader>(datPath, idxPath, access, labelLanguage),
                      classId, languageId) {}

ThesaurusServer::ThesaurusServer(std::unique_ptr<ThesaurusAnswers> answers, const QUuid& classId,
                                 const QVariant& languageId)
    : m_reader(std::move(answers))
    , m_classId(classId)
    , m_languageId(languageId) {}

ThesaurusServer::~ThesaurusServer() = default;

std::shared_ptr<IWordApplication> ThesaurusServer::QueryApplication(const QUuid& iid) {
    if (iid != WordServerIdentity::ApplicationInterfaceId)
        return nullptr;
    // Shares ownership with the server itself, so a client's interface keeps the server alive
    // after the table has let go of it. This needs the server to be owned by a shared_ptr, as
    // make_shared provides.
    return shared_from_this();
}

void ThesaurusServer::checkLanguage(const QVariant& languageId) const {
    // The window passes an int; the command line names another language by
    // its tag. Anything else is converted to the kind this server answers to.
    if (m_languageId.metaType() == QMetaType::fromType<QString>()) {
        // An exact text comparison: "de-DE" does not match "de_DE", and the int 1033 arrives as
        // the text "1033".
        if (languageId.toString() != m_languageId.toString())
            throw EOleException(QStringLiteral("No thesaurus for language %1; only %2 is open")
                                    .arg(languageId.toString(), m_languageId.toString()),
                                OleError::InvalidArgument);
    } else {
        // An int is read straight from the variant's storage; any other type goes through toInt,
        // which overwrites ok. The text "1033" is thus accepted as 1033, while "en_US" leaves ok
        // false and ends as a type mismatch, not as an unknown language.
        bool ok = languageId.metaType() == QMetaType::fromType<int>();
        const int language =
            ok ? *static_cast<const int*>(languageId.constData()) : languageId.toInt(&ok);
        // The empty description makes the exception take the system's text for the code.
        if (!ok)
            throw EOleException(QString(), OleError::TypeMismatch);
        if (language != m_languageId.toInt())
            throw EOleException(
                QStringLiteral("No thesaurus for language %1; only %2 (en_US) is installed")
                    .arg(language)
                    .arg(m_languageId.toInt()),
                OleError::InvalidArgument);
    }
}

template <typename Answer>
std::shared_ptr<ISynonymInfo> ThesaurusServer::synonymInfo(const QVariant& languageId,
                                                           Answer&& answer) {
    // Checked before the lookup, so a wrong language fails without reading the thesaurus and
    // cannot put the server out of service.
    checkLanguage(languageId);
    std::shared_ptr<const SynonymAnswer> found;
    try {
        // The lookup is passed in as a callable so that it runs inside this try block. Since
        // outOfService never returns, found is set whenever the code after the handler is reached.
        found = answer();
    } catch (const ThesaurusFileError& failure) {
        outOfService(failure);
    }
    return std::make_shared<ThesaurusSynonymInfo>(std::move(found));
}

std::shared_ptr<ISynonymInfo> ThesaurusServer::SynonymInfo(const QString& word,
                                                           const QVariant& languageId) {
    return synonymInfo(languageId, [&] { return m_reader->answer(word); });
}

std::optional<LentAnswer> ThesaurusServer::AnswerById(const std::shared_ptr<WordTable>& table,
                                                      WordTable::Id id,
                                                      const QVariant& languageId) {
    // An id means something only in the table that gave it out, so the table is compared by
    // identity, not by content. Ids run from 0 to size - 1: in a table of 100 words, 99 passes and
    // 100 gives nullopt. This comes before the language check, so a foreign table gives nullopt
    // even when the language is wrong too.
    if (table != m_reader->wordTable() || id >= WordTable::Id(table->size()))
        return std::nullopt;
    checkLanguage(languageId);
    try {
        return m_reader->lendAnswerOf(id);
    } catch (const ThesaurusFileError& failure) {
        outOfService(failure);
    }
}

// Passing this limits the revoke to this very server, so one already replaced does not stop its
// successor. The revoke may drop a reference to this object; afterwards only the failure is read,
// no member.
void ThesaurusServer::outOfService(const ThesaurusFileError& failure) {
    // The retry's fresh connection starts a server that reads the files anew.
    RunningObjectTable::instance().revokeActiveObject(m_classId, this);
    throw EOleException(failure.message(), OleError::Fail);
}

// Takes no language and so checks none. A damaged file throws, which keeps it apart from an empty
// result.
std::optional<QString> ThesaurusServer::HeadwordOf(const QString& word) {
    try {
        return m_reader->headwordOf(word);
    } catch (const ThesaurusFileError& failure) {
        outOfService(failure);
    }
}
