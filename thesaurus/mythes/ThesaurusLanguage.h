// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct InstalledLanguage;

/**
 * A language as the engine is asked for one, named by its tag ("en_US",
 * "de_DE", "pt_BR"): the one place that turns a tag into its thesaurus
 * files and its Hunspell dictionary, and that knows the default, United
 * States English. Lookups name their language so, from the front ends to
 * the thesaurus server.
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
    bool operator==(const ThesaurusLanguage& other) const = default;

    /** The thesaurus installed for the language; none when there is none. */
    std::optional<ThesaurusFiles> thesaurusFiles() const;
    /**
     * Which files were looked for where, and the Debian package that
     * provides them, or that none is known.
     */
    QString thesaurusNotFoundMessage() const;

    /**
     * The Hunspell dictionary stems come from (its .aff, the .dic beside
     * it): the language's own, else that of another region of the same
     * language (the language's home region first: de_DE for de_CH); empty
     * when none is installed.
     */
    QString dictionary() const;
    /**
     * What a run without the language's dictionary says, in one line: that
     * seeds lose only their punctuation, and the Debian package to install.
     */
    QString dictionaryNotFoundMessage() const;

    /** The language's name in itself: "Deutsch", "English", "español"; the tag when unknown. */
    QString languageName() const;
    /** The region's name in the language: "United States", "Schweiz"; its code when unknown. */
    QString regionName() const;

    /** Every language with a thesaurus installed, sorted by tag, each with the file it reads. */
    static std::vector<InstalledThesaurus> installed();
    /**
     * Every installed thesaurus file once, as a person picks one: a file
     * that several tags lead to (21 Spanish tags share one) counts once,
     * under the tag its own name gives. Sorted by name. A name that shows
     * (when given) refuses, one in a script no font can draw, is given in
     * English instead: "Nepali" for "नेपाली".
     */
    static std::vector<InstalledLanguage>
    installedFiles(const std::function<bool(const QString&)>& shows = {});

private:
    QStringList thesaurusSearchPatterns() const;

    QString m_tag;
};

/** An installed thesaurus file, the language it is read as, and the name it goes by. */
struct InstalledLanguage {
    ThesaurusLanguage language;
    QString datPath;
    /** The language's own name, with the region where a language has several files:
     * "Deutsch", "English (United States)". */
    QString name;
};
