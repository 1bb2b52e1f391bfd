// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/automation/ThesaurusServerRegistration.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

/**
 * A language as the engine is asked for one, named by its tag ("en_US",
 * "de_DE", "pt_BR"): the one place that turns a tag into its thesaurus
 * files, its Hunspell dictionary and the language identifier its lookups
 * name, and that knows the default, United States English.
 */
class ThesaurusLanguage {
public:
    /** The default: United States English, language 1033. */
    ThesaurusLanguage();
    /** The language of tag, which must pass isTag(). */
    explicit ThesaurusLanguage(const QString& tag);
    static ThesaurusLanguage usEnglish() { return ThesaurusLanguage(); }
    /** Whether tag names a language as the files do: ll_CC or lll_CC. */
    static bool isTag(const QString& tag);

    const QString& tag() const { return m_tag; }
    bool isUsEnglish() const;
    /** What lookups name: 1033 for United States English, else the tag. */
    QVariant languageId() const;

    /** The thesaurus installed for the language; none when there is none. */
    std::optional<ThesaurusFiles> thesaurusFiles() const;
    /** Which files were looked for where, and the Debian package that provides them. */
    QString thesaurusNotFoundMessage() const;
    /**
     * What the thesaurus servers of a process read: datPath when given (with
     * the .idx beside it), else the language's thesaurus, looked for each
     * time a server starts; entries read as access says.
     */
    ThesaurusServerClass
    serverClass(const QString& datPath = QString(),
                MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Reads) const;

    /** The language's Hunspell dictionary (its .aff, the .dic beside it); empty when none. */
    QString dictionary() const;
    /** Which dictionary was looked for where, and the Debian package that provides it. */
    QString dictionaryNotFoundMessage() const;

    /** Every language with a thesaurus installed, sorted by tag, each with the file it reads. */
    static std::vector<InstalledThesaurus> installed();

private:
    QStringList thesaurusSearchPatterns() const;
    static QStringList dictionarySearchDirs();

    QString m_tag;
};
