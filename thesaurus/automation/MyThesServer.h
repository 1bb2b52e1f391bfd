// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/automation/ThesaurusServer.h"
#include "thesaurus/compiled/CompiledCache.h"
#include "thesaurus/mythes/MyThesReader.h"

#include <functional>
#include <optional>

/**
 * The thesaurus server of this process: opens a language's MyThes
 * thesaurus, from its compiled copy when one is there, else from the text.
 * The files are looked for at each open, so that a thesaurus installed while
 * the program runs is found by the next one.
 *
 * A malformed entry or index line met while answering is a call failure,
 * and the thesaurus is dropped: the client's retry on a fresh connection
 * then opens the files again (they may have been replaced meanwhile). Once a
 * compiled copy read is found damaged, its language's thesaurus is read from
 * the text until another language is opened.
 */
class MyThesServer : public ThesaurusServer {
public:
    /** Told of each thesaurus opened: its files, its labels' language, whether compiled. */
    using Opened = std::function<void(const ThesaurusFiles& files, const QString& labelLanguage,
                                      bool fromCompiled)>;

    /** Told once of a compiled copy that changed under the thesaurus reading it. */
    using Damaged = std::function<void(const QString& compiledPath)>;

    /** Each language's thesaurus as installed, its entries read as access says. */
    explicit MyThesServer(MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Reads);
    /**
     * datPath (with the .idx of the same stem beside it, if there is one) for
     * whatever language is asked, its labels and notes read with the table of
     * labelLanguage (empty: of the tag in its name).
     */
    MyThesServer(const QString& datPath,
                 MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Reads,
                 const QString& labelLanguage = QString());
    ~MyThesServer() override;

    /** Compiled copies are looked for in cache; opened, when given, is told what was read. */
    void useCompiled(const CompiledCache& cache, Opened opened = nullptr);
    /**
     * damaged is told once when the compiled copy a thesaurus read changed
     * under it (CompiledThesaurus::damaged()), as the next is opened.
     */
    void whenCompiledDamaged(Damaged damaged) { m_damaged = std::move(damaged); }

    /**
     * The files language's thesaurus is read from; throws EOleSysError when
     * there are none, or the file given is no regular file.
     */
    ThesaurusFiles filesOf(const ThesaurusLanguage& language) const;
    /** The language whose table reads the labels of language's thesaurus; empty: its file's. */
    QString labelLanguageOf(const ThesaurusLanguage& language) const;

    std::shared_ptr<IWordApplication> open(const ThesaurusLanguage& language) override;

private:
    class OpenThesaurus;

    // Whether language's thesaurus is read from the text, a compiled copy
    // having changed under it; a change found is told.
    bool readsText(const ThesaurusLanguage& language);

    QString m_datPath; // empty: each language's own
    MyThesReader::EntryAccess m_access;
    QString m_labelLanguage;
    std::optional<CompiledCache> m_cache;
    Opened m_opened;
    Damaged m_damaged;
    std::optional<ThesaurusLanguage> m_textOnly; // whose compiled copy changed under it
    std::shared_ptr<OpenThesaurus> m_open;
};
