// SPDX-License-Identifier: MIT
#include "thesaurus/automation/MyThesServer.h"

#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/compiled/CompiledThesaurus.h"
#include "thesaurus/mythes/FileAccess.h"
#include "thesaurus/mythes/ThesaurusFileError.h"

#include <QFileInfo>

namespace {

// One word's answer, whole or meaning by meaning.
class WholeSynonymInfo : public ISynonymInfo {
public:
    // The answer is shared, not copied, and must not be null: the calls below use it unchecked.
    explicit WholeSynonymInfo(std::shared_ptr<const SynonymAnswer> answer)
        : m_answer(std::move(answer)) {}

    int MeaningCount() override { return m_answer->meaningCount(); }

    QStringList SynonymList(int meaning) override {
        // Meanings count from 1: with three of them, 0 and 4 both throw, and an answer without
        // meanings refuses every number.
        if (meaning < 1 || meaning > m_answer->meaningCount())
            throw EOleException(QStringLiteral("Meaning %1 does not exist; there are %2")
                                    .arg(meaning)
                                    .arg(m_answer->meaningCount()),
                                OleError::InvalidArgument);
        return m_answer->meaning(meaning);
    }

    std::shared_ptr<const SynonymAnswer> WholeAnswer() override { return m_answer; }

private:
    std::shared_ptr<const SynonymAnswer> m_answer;
};

} // namespace

// A thesaurus opened for one language, answering from its text or its
// compiled copy (then also entries by spelling) until a damaged file takes
// it out of service.
class MyThesServer::OpenThesaurus : public IWordApplication {
public:
    // compiled is either null or the very object answers owns, which keeps the plain pointer valid
    // for as long as this lives.
    OpenThesaurus(std::unique_ptr<ThesaurusAnswers> answers, CompiledThesaurus* compiled,
                  const ThesaurusLanguage& language)
        : m_answers(std::move(answers))
        , m_compiled(compiled)
        , m_language(language) {}

    // Once a damaged file has been met this is false even for the same language, which makes
    // open() read the files again.
    bool serves(const ThesaurusLanguage& language) const {
        return m_inService && language == m_language;
    }
    const ThesaurusLanguage& language() const { return m_language; }
    // The compiled copy answering, when it is one.
    const CompiledThesaurus* compiled() const { return m_compiled; }

    // The whole answer is read here, so a damaged file fails this call and not a later one on the
    // information object.
    std::shared_ptr<ISynonymInfo> SynonymInfo(const QString& word,
                                              const ThesaurusLanguage& language) override {
        checkLanguage(language);
        return std::make_shared<WholeSynonymInfo>(
            answered([&] { return m_answers->answer(word); }));
    }

    std::optional<QString> HeadwordOf(const QString& word,
                                      const ThesaurusLanguage& language) override {
        checkLanguage(language);
        return answered([&] { return m_answers->headwordOf(word); });
    }

    std::optional<LentAnswer> AnswerById(const std::shared_ptr<WordTable>& table, WordTable::Id id,
                                         const ThesaurusLanguage& language) override {
        // The table is checked before the language: an id from a foreign table gives none, even
        // when the language would have thrown.
        if (!holds(table, id))
            return std::nullopt;
        checkLanguage(language);
        return answered([&] { return m_answers->lendAnswerOf(id); });
    }

    // Only a compiled copy has entries by spelling. A thesaurus read from text gives none, just as
    // a word without an entry does.
    std::optional<SpelledEntry> EntryOf(std::string_view utf8) override {
        if (!m_compiled)
            return std::nullopt;
        const std::optional<CompiledThesaurus::Entry> entry = m_compiled->entryOf(utf8);
        if (!entry)
            return std::nullopt;
        return SpelledEntry{m_compiled->wordTable(), entry->seed, entry->headword, entry->words};
    }

    void PrefetchAnswer(const std::shared_ptr<WordTable>& table, WordTable::Id id,
                        int lookupsAhead) override {
        // A hint must not fail, so an id that is not held here is passed over silently.
        if (holds(table, id))
            m_answers->prefetchAnswerOf(id, lookupsAhead);
    }

    void PrefetchHeadword(std::string_view word, int step) override {
        m_answers->prefetchHeadwordOf(word, step);
    }

private:
    bool holds(const std::shared_ptr<WordTable>& table, WordTable::Id id) const {
        // Tables are compared by identity, not by content. In a table of 100 words the ids 0 to 99
        // pass.
        return table == m_answers->wordTable() && id < WordTable::Id(table->size());
    }

    void checkLanguage(const ThesaurusLanguage& language) const {
        if (language != m_language)
            throw EOleException(QStringLiteral("No thesaurus for language %1; only %2 is open")
                                    .arg(language.tag(), m_language.tag()),
                                OleError::InvalidArgument);
    }

    // read(), with a damaged file a call failure that takes this out of service.
    template <typename Read> auto answered(Read&& read) -> decltype(read()) {
        try {
            return read();
        } catch (const ThesaurusFileError& failure) {
            // Set before the throw, so that a caller who retries through open() no longer gets
            // this object. Nothing sets it back; a fresh OpenThesaurus takes its place.
            m_inService = false;
            throw EOleException(failure.message(), OleError::Fail);
        }
    }

    std::unique_ptr<ThesaurusAnswers> m_answers;
    CompiledThesaurus* m_compiled; // m_answers when they are compiled, else null
    ThesaurusLanguage m_language;
    bool m_inService = true;
};

MyThesServer::MyThesServer(MyThesReader::EntryAccess access)
    : m_access(access) {}

MyThesServer::MyThesServer(const QString& datPath, MyThesReader::EntryAccess access,
                           const QString& labelLanguage)
    : m_datPath(datPath)
    , m_access(access)
    , m_labelLanguage(labelLanguage) {}

MyThesServer::~MyThesServer() = default;

// Takes effect at the next thesaurus opened; one already open goes on answering as it is.
void MyThesServer::useCompiled(const CompiledCache& cache, Opened opened) {
    m_cache = cache;
    m_opened = std::move(opened);
}

// A file given at construction wins whatever the language, and the installed ones are then not
// searched. Every failure is a server start failure, not a call failure.
ThesaurusFiles MyThesServer::filesOf(const ThesaurusLanguage& language) const {
    if (!m_datPath.isEmpty()) {
        // Asked first so that the message can tell what stands at the path, where the next check
        // could only say that the file was not found.
        if (const QString kind = notRegularFile(m_datPath); !kind.isEmpty())
            throw EOleSysError(QStringLiteral("Thesaurus file %1 %2").arg(m_datPath, kind),
                               OleError::ServerStartFailed);
        if (!QFileInfo(m_datPath).isFile())
            throw EOleSysError(QStringLiteral("Thesaurus file %1 not found").arg(m_datPath),
                               OleError::ServerStartFailed);
        return ThesaurusLocator::forDatFile(m_datPath);
    }
    if (const std::optional<ThesaurusFiles> found = language.thesaurusFiles())
        return *found;
    throw EOleSysError(language.thesaurusNotFoundMessage(), OleError::ServerStartFailed);
}

// With a given file the language asked for says nothing about its labels, so the one set at
// construction is used, which may be empty.
QString MyThesServer::labelLanguageOf(const ThesaurusLanguage& language) const {
    return m_datPath.isEmpty() ? language.tag() : m_labelLanguage;
}

// Looks at the thesaurus opened last, so open() must call it before letting that one go. Once the
// text has replaced the damaged copy, compiled() is null, and the same damage is not told again.
bool MyThesServer::readsText(const ThesaurusLanguage& language) {
    if (const CompiledThesaurus* compiled = m_open ? m_open->compiled() : nullptr;
        compiled && compiled->damaged()) {
        // The language noted is that of the damaged copy, not the one asked for. If de_DE was
        // damaged and en_US is asked next, the damage is told, the check below clears the note and
        // en_US may still use its compiled copy; asking for de_DE again gives true.
        m_textOnly = m_open->language();
        if (m_damaged)
            m_damaged(compiled->path());
    }
    if (m_textOnly && *m_textOnly != language)
        m_textOnly.reset();
    return m_textOnly.has_value();
}

std::shared_ptr<IWordApplication> MyThesServer::open(const ThesaurusLanguage& language) {
    // A thesaurus still in service is returned as it is, with no look at the files.
    if (m_open && m_open->serves(language))
        return m_open;
    const bool fromText = readsText(language);
    // What no longer serves goes before another thesaurus is read.
    m_open.reset();
    const ThesaurusFiles files = filesOf(language);
    const QString labelLanguage = labelLanguageOf(language);
    // Null when no cache was set, when the text is required or when the cache opens no copy; the
    // text is read in each of these cases.
    std::unique_ptr<CompiledThesaurus> compiled =
        m_cache && !fromText ? m_cache->open(files, labelLanguage) : nullptr;
    // Must come before compiled is moved from below, as the test for null would then report every
    // thesaurus as read from text.
    if (m_opened)
        m_opened(files, labelLanguage, compiled != nullptr);
    // Taken before the move, because answers knows the object only by its base type while mapping
    // in and entries by spelling need the compiled one.
    CompiledThesaurus* entries = compiled.get();
    std::unique_ptr<ThesaurusAnswers> answers = std::move(compiled);
    // A run that maps its entries ends soon: with the answers mapped in at
    // once, those it asks for ahead come in ahead. Against mapping in page by
    // page, W took 1.029 and 1.045 of the CPU time (quartiles 0.951 to 1.110
    // and 0.944 to 1.141, 100 and 300 pairs of `script/bench --before` a build
    // whose MappedFile::mapIn does nothing): no gain to tell.
    if (entries && m_access == MyThesReader::EntryAccess::Mapping)
        entries->mapInAnswers();
    try {
        if (!answers)
            answers = std::make_unique<MyThesReader>(files.datPath, files.idxPath, m_access,
                                                     labelLanguage);
    } catch (const ThesaurusFileError& failure) {
        // A text that cannot be read when opening counts as a failed server start. m_open is empty
        // by now, so the next call begins afresh.
        throw EOleSysError(failure.message(), OleError::ServerStartFailed);
    }
    m_open = std::make_shared<OpenThesaurus>(std::move(answers), entries, language);
    return m_open;
}
