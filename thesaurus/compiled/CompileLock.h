// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

/**
 * What lets one compile of a compiled thesaurus run at a time for a user: a
 * lock file of its own in the cache folder's locks/ (never the thesaurus
 * itself, which anyone who can read it could hold), held with flock, which
 * the system lets go however its process ends.
 */
class CompileLock {
public:
    /** The lock of the compiled file named compiledName in the cache folder; nothing is opened yet.
     */
    CompileLock(const QString& cacheFolder, const QString& compiledName);
    ~CompileLock();
    CompileLock(const CompileLock&) = delete;
    CompileLock& operator=(const CompileLock&) = delete;

    enum class Taken {
        Yes,
        Busy,   // another process holds it
        Failed, // it cannot be made or held (see problem)
    };
    /** Takes it, waiting for the process that holds it when wait says so. */
    Taken take(bool wait);
    /** Why it could not be taken. */
    const QString& problem() const { return m_problem; }

    static inline const QString folderName = QStringLiteral("locks");
    static inline const QString extension = QStringLiteral(".lock");

private:
    bool open();

    QString m_cacheFolder;
    QString m_folder;
    QString m_name;
    int m_fd = -1;
    QString m_problem;
};
