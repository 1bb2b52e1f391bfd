// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/automation/AutomationInterfaces.h"
#include "thesaurus/compiled/CompiledCache.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

/** What the thesaurus servers of a process read, and the language they answer to. */
struct ThesaurusServerClass {
    /**
     * The files a server reads, looked for each time one starts, so that a
     * thesaurus installed while the program runs is found by the next start.
     * Throws EOleSysError, saying what was looked for, when there are none.
     */
    std::function<ThesaurusFiles()> locate;
    /** The language identifier lookups must name: 1033, or a tag such as "de_DE". */
    QVariant languageId = QVariant::fromValue<qint32>(LanguageUsEnglish);
    /** How entries are read. */
    MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Reads;
    /** The language whose labels and notes the thesaurus has; empty: the one its file names. */
    QString labelLanguage;
    /** Where its compiled copy is looked for; none: it is always read as text. */
    std::optional<CompiledCache> compiled;
    /**
     * A compiled copy the process has open already: servers answer from it,
     * sharing its mapping, instead of opening the file again.
     */
    std::shared_ptr<const CompiledThesaurus> opened;
    /** Told when a server has started on files, whether it answers from a compiled copy. */
    std::function<void(const ThesaurusFiles& files, bool fromCompiled)> started;
    /**
     * Told once when the compiled copy at compiledPath changed under a server
     * that read it (CompiledThesaurus::damaged()): the servers started after
     * it read the text.
     */
    std::function<void(const QString& compiledPath)> compiledDamaged;

    /** datPath, with the .idx of the same stem beside it if there is one. */
    static std::function<ThesaurusFiles()> file(const QString& datPath);
};

/**
 * Makes the thesaurus server the class behind WordServerIdentity::ClassId, so
 * that a connection object can start it, and stops any server of that class
 * still running. A server that cannot start (no files, unreadable or
 * malformed files) fails the connection with an EOleSysError. Once a compiled
 * copy a server read is found damaged, the servers that follow read the text.
 */
void registerThesaurusServerClass(const ThesaurusServerClass& serverClass);

/** The thesaurus at datPath, answering to language 1033, its entries read as access says. */
void registerThesaurusServerClass(
    const QString& datPath, MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Reads);
