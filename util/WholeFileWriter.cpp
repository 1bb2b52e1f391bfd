// SPDX-License-Identifier: MIT
#include "util/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString partName(const QString& path, qint64 pid) {
    return path + WholeFileWriter::partMark + QString::number(pid) + u'-' +
           QString::number(QRandomGenerator::system()->generate64(), 16);
}

} // namespace

int WholeFileWriter::write(const QString& path, const std::vector<std::span<const char>>& pieces) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    const auto failed = [fd](int error) {
        ::close(fd);
        return error;
    };
    for (const std::span<const char> piece : pieces) {
        std::size_t written = 0;
        while (written < piece.size()) {
            const ssize_t n = ::write(fd, piece.data() + written, piece.size() - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return failed(n < 0 ? errno : ENOSPC);
            written += std::size_t(n);
        }
    }
    if (::fsync(fd) != 0)
        return failed(errno);
    // The tests stop a writer here, its bytes in the file without a name, to
    // kill it at the one moment that could leave something behind.
    if (qEnvironmentVariableIsSet("VERBALOOM_TEST_STOP_UNNAMED"))
        ::raise(SIGSTOP);
    // The process id tells a later writer whether the part's writer still
    // runs; the random part keeps a name a stopped writer left from being
    // taken again by a process that got the same id.
    const QByteArray part = QFile::encodeName(partName(path, ::getpid()));
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, part.constData(), AT_SYMLINK_FOLLOW) != 0)
        return failed(errno);
    ::close(fd);
    if (::rename(part.constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        ::unlink(part.constData());
        return error;
    }
    return 0;
}

std::optional<qint64> WholeFileWriter::partWriter(const QString& name) {
    const qsizetype mark = name.lastIndexOf(partMark);
    if (mark < 0)
        return std::nullopt;
    const qsizetype start = mark + partMark.size();
    qsizetype end = name.indexOf(u'-', start);
    if (end < 0)
        end = name.size();
    bool number = false;
    const qint64 pid = QStringView(name).sliced(start, end - start).toLongLong(&number);
    return number && pid > 0 ? std::optional<qint64>(pid) : std::nullopt;
}
