// SPDX-License-Identifier: MIT
#include "thesaurus/compiled/CompileLock.h"

#include "util/PrivateFolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

CompileLock::CompileLock(const QString& cacheFolder, const QString& compiledName)
    : m_cacheFolder(cacheFolder)
    , m_folder(cacheFolder + u'/' + folderName)
    , m_name(compiledName + extension) {}

// Closing the descriptor lets the flock go as well. The lock file itself stays in the folder for
// the next compile, until CompiledCache::removeStale() finds it unused.
CompileLock::~CompileLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CompileLock::open() {
    // Nothing is made in a folder someone else could change.
    for (const QString& folderPath : {m_cacheFolder, m_folder}) {
        // The cache folder comes first because locks/ lies inside it; the first folder that fails
        // ends the loop with its reason in m_problem.
        if (const int error = PrivateFolder::make(folderPath); error != 0) {
            m_problem = QStringLiteral("%1: %2").arg(folderPath, systemMessage(error));
            return false;
        }
        const PrivateFolder folder(folderPath);
        if (!folder.trusted()) {
            m_problem =
                !folder.distrust().isEmpty()
                    ? folder.distrust()
                    : QStringLiteral("%1: %2").arg(folderPath, systemMessage(folder.error()));
            return false;
        }
    }
    const PrivateFolder folder(m_folder);
    PrivateFolder::File file = folder.open(m_name, O_RDWR | O_CREAT, 0600);
    if (file.fd() < 0) {
        const QString path = m_folder + u'/' + m_name;
        m_problem = file.found == PrivateFolder::Found::Untrusted ? file.distrust
                    : file.found == PrivateFolder::Found::Damaged
                        ? QStringLiteral("%1 is not a regular file").arg(path)
                        : QStringLiteral("%1: %2").arg(path, systemMessage(file.error));
        return false;
    }
    // From here m_fd owns the descriptor: take() closes it when the lock file turns out to be
    // replaced, the destructor otherwise.
    m_fd = file.release();
    return true;
}

CompileLock::Taken CompileLock::take(bool wait) {
    // A lock file CompiledCache::removeStale() took away while this waited
    // locks nothing any more: the one there now is taken instead.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A descriptor left open by an earlier call that ended in Busy is used again.
        if (m_fd < 0 && !open())
            return Taken::Failed;
        while (::flock(m_fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
            // A signal can interrupt the wait; that is no failure, so the lock is asked for again.
            if (errno == EINTR)
                continue;
            // Arises only with LOCK_NB, thus when wait is false.
            if (errno == EWOULDBLOCK)
                return Taken::Busy;
            m_problem = QStringLiteral("%1/%2: %3").arg(m_folder, m_name, systemMessage(errno));
            return Taken::Failed;
        }
        struct stat held {};
        struct stat there {};
        const QByteArray path = QFile::encodeName(m_folder + u'/' + m_name);
        // The lock belongs to the opened file, not to its name. If this process waited on inode
        // 100 and the name now leads to inode 101, or to nothing, another process could lock the
        // new file at the same time. Only when inode and device both agree does the lock count.
        if (::fstat(m_fd, &held) == 0 && ::stat(path.constData(), &there) == 0 &&
            held.st_ino == there.st_ino && held.st_dev == there.st_dev) {
            // Used now: removeStale() leaves it for another 30 days.
            ::futimens(m_fd, nullptr);
            return Taken::Yes;
        }
        ::close(m_fd);
        // Makes the next attempt open the name afresh, and keeps the destructor from closing the
        // old descriptor a second time.
        m_fd = -1;
    }
    m_problem = QStringLiteral("%1/%2: it keeps being removed").arg(m_folder, m_name);
    return Taken::Failed;
}
