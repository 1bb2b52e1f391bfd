// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/FileAccess.h"

#include "thesaurus/mythes/ThesaurusFileError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

quint64 openThesaurusFile(QFile& file, qint64 maxSize) {
    const QString path = file.fileName();
    const QFileInfo info(path);
    // Checked before opening, as opening a pipe can already block. A missing path passes, so that
    // open() fails and gives the system's reason.
    if (info.exists() && !info.isFile())
        throw ThesaurusFileError(path, 0, QStringLiteral("is not a regular file"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ThesaurusFileError(path, 0,
                                 QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    const qint64 bytes = file.size();
    // The shift by 20 rounds down to whole units of 1,048,576 bytes: a limit of 1 << 30 prints as
    // 1024.
    if (bytes > maxSize)
        throw ThesaurusFileError(path, 0,
                                 QStringLiteral("is %1 MB, more than a thesaurus file can be "
                                                "(at most %2 MB)")
                                     .arg(bytes >> 20)
                                     .arg(maxSize >> 20));
    // A negative size would turn into a huge unsigned one, so it counts as empty.
    return quint64(std::max<qint64>(bytes, 0));
}

void throwReadFailure(const QString& path, int error) {
    throw ThesaurusFileError(
        path, 0,
        QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(strerror(error))));
}
