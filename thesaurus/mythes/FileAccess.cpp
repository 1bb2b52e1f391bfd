// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/FileAccess.h"

#include "thesaurus/mythes/ThesaurusFileError.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

QString notRegularFile(const QString& path) {
    struct stat status {};
    // Links are followed. A path that cannot be examined gives no kind, leaving open() to report
    // why.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return QString();
    const char* kind = S_ISDIR(status.st_mode)    ? "a directory"
                       : S_ISFIFO(status.st_mode) ? "a FIFO"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                       : S_ISCHR(status.st_mode)  ? "a character device"
                       : S_ISBLK(status.st_mode)  ? "a block device"
                                                  : "something else";
    return QStringLiteral("is %1, not a regular file").arg(QLatin1StringView(kind));
}

quint64 openThesaurusFile(QFile& file, qint64 maxSize) {
    const QString path = file.fileName();
    // Must come before open(), which can block on a FIFO without a writer.
    if (const QString kind = notRegularFile(path); !kind.isEmpty())
        throw ThesaurusFileError(path, 0, kind);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ThesaurusFileError(path, 0,
                                 QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    const qint64 bytes = file.size();
    // A file of exactly maxSize passes.
    if (bytes > maxSize)
        throw ThesaurusFileError(path, 0,
                                 QStringLiteral("is %1 MB, more than a thesaurus file can be "
                                                "(at most %2 MB)")
                                     .arg(bytes >> 20)
                                     .arg(maxSize >> 20));
    // Keeps a negative size from turning into a huge unsigned one.
    return quint64(std::max<qint64>(bytes, 0));
}

// The error is passed in because later calls may change errno.
void throwReadFailure(const QString& path, int error) {
    throw ThesaurusFileError(
        path, 0,
        QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(strerror(error))));
}
