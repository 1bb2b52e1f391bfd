// SPDX-License-Identifier: MIT
#include "util/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why what status describes, at path, cannot be trusted; empty when it can.
QString distrustOf(const struct stat& status, const QString& path) {
    if (status.st_uid != ::geteuid())
        return QStringLiteral("%1 is owned by another user").arg(path);
    // Only the write bits of group and others count: 0755 passes, while 0775 leaves 0020 and is
    // refused.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("%1 can be written by other users").arg(path);
    return QString();
}

} // namespace

int PrivateFolder::make(const QString& path) {
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    if (native.isEmpty())
        return ENOENT;
    // Each folder on the way, from the top: those there already are left as they are.
    for (qsizetype end = 1; end <= native.size(); ++end) {
        // A prefix ends before a slash or at the end of the path: "/a/b" stops at 2 and 4, making
        // "/a", then "/a/b". Starting at 1 skips the root's own slash, which would give an empty
        // name.
        if (end < native.size() && native[end] != '/')
            continue;
        const QByteArray folder = native.left(end);
        if (::mkdir(folder.constData(), 0700) == 0) {
            // The umask may have taken the owner's own bits too.
            ::chmod(folder.constData(), 0700);
        } else if (errno != EEXIST) {
            return errno;
        }
    }
    return 0;
}

PrivateFolder::PrivateFolder(const QString& path)
    : m_path(path)
    , m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    struct stat status {};
    // Asking the descriptor rather than the path describes the very folder that was opened, even
    // if the path has been renamed since.
    if (::fstat(m_fd, &status) != 0) {
        // Saved before close(), which may set errno itself.
        m_error = errno;
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    // A distrusted folder stays open, so error() is 0 and only trusted() tells the two apart.
    m_distrust = distrustOf(status, path);
}

PrivateFolder::~PrivateFolder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

PrivateFolder::File::~File() {
    if (m_fd >= 0)
        ::close(m_fd);
}

PrivateFolder::File::File(File&& other) noexcept
    : found(other.found)
    , error(other.error)
    , distrust(std::move(other.distrust))
    , m_fd(other.m_fd) {
    // Leaves one owner, so the descriptor is not closed twice.
    other.m_fd = -1;
}

int PrivateFolder::File::release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

PrivateFolder::File PrivateFolder::open(const QString& name, int flags, mode_t mode) const {
    File file;
    if (m_fd < 0) {
        file.error = m_error;
        return file;
    }
    // O_NONBLOCK makes opening a FIFO for reading return at once, so that the type check below can
    // turn it down.
    const int fd = ::openat(m_fd, QFile::encodeName(name).constData(),
                            flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        file.error = errno;
        // O_NOFOLLOW refuses a link with ELOOP.
        file.found = file.error == ELOOP ? Found::Damaged : Found::None;
        return file;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        file.error = errno;
        ::close(fd);
        return file;
    }
    // The type is checked before the owner: another user's FIFO is Damaged, not Untrusted.
    if (!S_ISREG(status.st_mode)) {
        file.found = Found::Damaged;
        ::close(fd);
        return file;
    }
    file.distrust = distrustOf(status, m_path + u'/' + name);
    if (!file.distrust.isEmpty()) {
        file.found = Found::Untrusted;
        ::close(fd);
        return file;
    }
    file.found = Found::Trusted;
    // Set only once all checks have passed; the earlier returns leave fd() at -1.
    file.m_fd = fd;
    return file;
}
