// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/compiled/CompileLock.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QString>

#include <memory>
#include <optional>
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
 *
 * The folder is the user's own (PrivateFolder): made 0700, and neither read
 * nor written when it, or a compiled file in it, is someone else's or can be
 * written by others. A compile that fails or goes past its limits leaves a
 * marker beside its file (`.failed`, saying why), and no compile of that
 * thesaurus is tried again until its sources change.
 */
class CompiledCache {
public:
    /** The folder cannot be written: the run answers from the text. */
    class Unwritable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    /** The folder, or the compiled file, is not the user's alone: it is left as it is. */
    class Untrusted : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /** What a compile may take besides its compiled size, which is at most maxCompiledSize(). */
    struct Limits {
        /** The most address space the process may hold while it compiles; none: no limit. */
        std::optional<quint64> addressSpace;
    };
    /**
     * A detached compile's, as it starts: 1 GiB of address space more than
     * the process holds, or four times the sources' size when that is more.
     */
    static Limits detachedLimits(const ThesaurusFiles& files);
    /** The largest compiled file made of sources of sourceBytes: 1.5 times as large, and 64 KiB. */
    static quint64 maxCompiledSize(quint64 sourceBytes);

    /** The folder of compiled thesauri in the user's cache folder cacheHome. */
    static QString folderIn(const QString& cacheHome);

    explicit CompiledCache(QString folder);

    const QString& folder() const { return m_folder; }
    /** Where the compiled copy of files, read with the label table of labelLanguage, goes. */
    QString pathFor(const ThesaurusFiles& files, const QString& labelLanguage) const;
    /**
     * The compiled copy of files, mapped: none when there is none of this
     * version, or it was compiled from other sources or is damaged (it is
     * then due to be compiled again), or when it or the folder is not to be
     * trusted (why goes to distrust, when given).
     */
    std::unique_ptr<CompiledThesaurus> open(const ThesaurusFiles& files,
                                            const QString& labelLanguage,
                                            QString* distrust = nullptr) const;
    /**
     * Why the folder, or the compiled copy of files in it, is not to be
     * trusted; empty when they are, or are not there. A few system calls.
     */
    QString distrust(const ThesaurusFiles& files, const QString& labelLanguage) const;
    /** Whether a compile of files failed or gave up on the sources as they are now. */
    bool gaveUp(const ThesaurusFiles& files, const QString& labelLanguage) const;
    /** What a compile of files holds while it runs, so that it is the only one. */
    CompileLock lock(const ThesaurusFiles& files, const QString& labelLanguage) const;
    /**
     * Reads files whole and writes their compiled copy: to a file without a
     * name, synced, then named and renamed into place, so that a compile
     * stopped at any moment leaves nothing behind and one that runs beside
     * another still leaves one whole file. Removes what removeStale() does
     * first. Returns its path. Throws Untrusted when the folder or the file
     * there is not the user's alone, Unwritable when the folder cannot be
     * written, ThesaurusFileError when the thesaurus cannot be read, and
     * std::runtime_error past a limit; a failure once the folder is found
     * usable leaves the marker, which a compile that succeeds removes.
     */
    QString compile(const ThesaurusFiles& files, const QString& labelLanguage,
                    const Limits& limits = {}) const;
    /**
     * Removes files and markers of other versions unused for 30 days, lock
     * files unused as long, and the leftovers of stopped compiles whose
     * process has ended (or that are an hour old).
     */
    void removeStale() const;

    /** The label table's rows, hashed: part of every name and header. */
    static quint64 tablesDigest(const LabelTable& table);

    static inline const QString failedMark = QStringLiteral(".failed");

private:
    QString m_folder;
};
