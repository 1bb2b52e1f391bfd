// SPDX-License-Identifier: MIT
#include "thesaurus/compiled/CompiledCheck.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstddef>
#include <mutex>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

using namespace CompiledFormat;

static_assert(offsetof(CompiledHeader, headerDigest) + sizeof(quint64) == sizeof(CompiledHeader),
              "the header's checksum covers every byte of the header before it");

namespace {

bool readAt(int fd, void* into, std::size_t size, off_t at) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= std::size_t(got);
        at += got;
    }
    return true;
}

// Whether path still names the file open as fd: a compile may have renamed a
// new one into its place since.
bool stillNamed(int fd, const char* path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path, &named) == 0 &&
           opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

// The detached process: holds none of the files of the process it came from
// (a pipe's reader would wait for it), and ends without running anything of
// that process's.
[[noreturn]] void touchOrRemove(const char* path) {
    ::setsid();
    ::setpriority(PRIO_PROCESS, 0, 19);
    if (const int null = ::open("/dev/null", O_RDWR); null >= 0) {
        for (int standard = 0; standard < 3; ++standard)
            ::dup2(null, standard);
    }
    if (::close_range(3, ~0U, 0) != 0) {
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
    }
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        if (CompiledCheck::isWhole(fd))
            ::futimens(fd, nullptr);
        else if (stillNamed(fd, path))
            ::unlink(path);
    }
    ::_exit(0);
}

} // namespace

quint64 CompiledCheck::headerDigest(const CompiledHeader& header) {
    return XXH3_64bits(&header, offsetof(CompiledHeader, headerDigest));
}

quint64 CompiledCheck::bodyDigest(std::span<const std::span<const char>> pieces) {
    XXH3_state_t state;
    XXH3_64bits_reset(&state);
    for (const std::span<const char> piece : pieces)
        XXH3_64bits_update(&state, piece.data(), piece.size());
    return XXH3_64bits_digest(&state);
}

bool CompiledCheck::isWhole(int fd) {
    CompiledHeader header;
    if (!readAt(fd, &header, sizeof header, 0) || header.magic != magic ||
        header.version != formatVersion || headerDigest(header) != header.headerDigest)
        return false;
    XXH3_state_t state;
    XXH3_64bits_reset(&state);
    char buffer[32 * 1024];
    for (off_t at = sizeof header;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        XXH3_64bits_update(&state, buffer, std::size_t(got));
        at += got;
    }
    return XXH3_64bits_digest(&state) == header.bodyDigest;
}

void CompiledCheck::touchOrRemoveDetached(const QString& path) {
    static std::mutex lock;
    static QSet<QString> started;
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (started.contains(path))
            return;
        started.insert(path);
    }
    // Made before the fork: the child allocates nothing.
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child < 0)
        return; // touched another day
    if (child == 0) {
        // The checker's parent ends at once, so nobody waits for the checker.
        if (::fork() == 0)
            touchOrRemove(name.constData());
        ::_exit(0);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}
