// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/** The .dat of a MyThes thesaurus and its .idx (empty when there is none beside it). */
struct ThesaurusFiles {
    QString datPath;
    QString idxPath;
};

/**
 * Where the English thesaurus is looked for: the one place that knows the
 * default locations and file names.
 */
class ThesaurusLocator {
public:
    /** Directories searched in order; a '*' stands for any directory name. */
    static QStringList defaultSearchPatterns();
    /** The .dat names looked for in each directory, preferred first. */
    static QStringList datFileNames();

    /** The first thesaurus found under patterns, searched directory by directory. */
    static std::optional<ThesaurusFiles> find(const QStringList& patterns);
    /** datPath with the .idx of the same stem beside it when that exists. */
    static ThesaurusFiles forDatFile(const QString& datPath);

    /** Which files were looked for where, and which package provides them. */
    static QString notFoundMessage(const QStringList& patterns);
};
