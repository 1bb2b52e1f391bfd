// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QFile;

/**
 * Opens file for unbuffered reading and returns its size. Throws
 * ThesaurusFileError when it is not a regular file (a device or a pipe could
 * block a read or never end), cannot be opened, or is larger than maxSize.
 */
quint64 openThesaurusFile(QFile& file, qint64 maxSize);

/**
 * What path is when it is there but no regular file, as "is a FIFO, not a
 * regular file" says it; empty for a regular file or nothing at all.
 */
QString notRegularFile(const QString& path);

/** The ThesaurusFileError of a read of path that failed with errno error. */
[[noreturn]] void throwReadFailure(const QString& path, int error);
