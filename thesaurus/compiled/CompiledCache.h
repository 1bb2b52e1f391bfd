// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QString>

#include <memory>
#include <stdexcept>

class CompiledThesaurus;
class LabelTable;

/**
 * The folder of compiled thesauri, derived from their sources and rebuilt
 * from them: one file per thesaurus and format version, named after the
 * resolved paths of its .dat and .idx, the label table it was read with and
 * the version, and tied in its header to both sources' sizes, modification
 * times and inodes. A thesaurus that changed is compiled again into the same
 * name; files of another version are left to their own builds, and removed
 * once unused for 30 days.
 */
class CompiledCache {
public:
    /** The folder cannot be written: the run answers from the text. */
    class Unwritable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /** $XDG_CACHE_HOME/verbaloom, else ~/.cache/verbaloom. */
    static QString defaultFolder();

    explicit CompiledCache(QString folder = defaultFolder());

    const QString& folder() const { return m_folder; }
    /** Where the compiled copy of files, read with the label table of labelLanguage, goes. */
    QString pathFor(const ThesaurusFiles& files, const QString& labelLanguage) const;
    /**
     * The compiled copy of files, mapped: none when there is none of this
     * version, or it was compiled from other sources or is damaged (it is
     * then due to be compiled again).
     */
    std::unique_ptr<CompiledThesaurus> open(const ThesaurusFiles& files,
                                            const QString& labelLanguage) const;
    /**
     * Reads files whole and writes their compiled copy: to a file without a
     * name, synced, then named and renamed into place, so that a compile
     * stopped at any moment leaves nothing behind and one that runs beside
     * another still leaves one whole file. Returns its path. Throws
     * ThesaurusFileError when the thesaurus cannot be read, Unwritable when
     * the folder cannot be written.
     */
    QString compile(const ThesaurusFiles& files, const QString& labelLanguage) const;
    /** Removes files of other versions unused for 30 days, and leftovers of stopped compiles. */
    void removeStale() const;

    /** The label table's rows, hashed: part of every name and header. */
    static quint64 tablesDigest(const LabelTable& table);

private:
    QString m_folder;
};
