// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/** The .dat of a MyThes thesaurus and its .idx (empty when there is none beside it). */
struct ThesaurusFiles {
    QString datPath;
    QString idxPath;
};

/** An installed thesaurus: its language tag and its .dat. */
struct InstalledThesaurus {
    QString language;
    QString datPath;
};

/**
 * Where MyThes thesauri and Hunspell dictionaries lie: the usual locations
 * and the file names Debian gives them. A language is named by its tag, as
 * the files are: "en_US", "de_DE", "pt_BR".
 *
 * The locations are the data folders of the desktop's base directories
 * ($XDG_DATA_HOME, then each of $XDG_DATA_DIRS: ~/.local/share,
 * /usr/local/share and /usr/share unless set otherwise), each with its
 * mythes, myspell/dicts, myspell and hunspell folders, then LibreOffice's
 * extensions, which keep a language's files in one of their own.
 */
class ThesaurusLocator {
public:
    /** Whether tag names a language as the files do: ll_CC or lll_CC. */
    static bool isLanguageTag(const QString& tag);

    /**
     * Directories searched in order for language's thesaurus (with an empty
     * language, for any); a '*' stands for any directory name.
     */
    static QStringList searchPatterns(const QString& language);
    /** Directories searched in order for language's Hunspell dictionaries, as searchPatterns. */
    static QStringList dictionaryPatterns(const QString& language);
    /** The directories that exist of those patterns name, in order. */
    static QStringList directories(const QStringList& patterns);
    /** The .dat names looked for in each directory, preferred first. */
    static QStringList datFileNames(const QString& language);

    /** The first thesaurus of language found under patterns, searched directory by directory. */
    static std::optional<ThesaurusFiles> find(const QStringList& patterns, const QString& language);
    /** datPath with the .idx of the same stem beside it when that exists. */
    static ThesaurusFiles forDatFile(const QString& datPath);
    /** Every language with a thesaurus under patterns, sorted by tag, each with the one find()
     * takes. */
    static std::vector<InstalledThesaurus> installed(const QStringList& patterns);

    /** "looked for FILES in DIRS": the files of language's thesaurus, and where. */
    static QString lookedFor(const QStringList& patterns, const QString& language);
};
