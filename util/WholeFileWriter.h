// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

/**
 * A file written whole or not at all: its bytes go to a file without a name
 * in the target's folder, are synced, then get a name of their own beside
 * the target (`path` + partMark + the process id + '-' + a random number)
 * and are renamed onto it. A writer stopped before the name leaves nothing;
 * one stopped between the name and the rename leaves the named part, for
 * its folder's owner to clear (partWriter() tells whose it was). A rename
 * replaces a file another writer put there meanwhile.
 */
class WholeFileWriter {
public:
    static inline const QString partMark = QStringLiteral(".part-");

    /** Writes pieces, in order, as the file at path; 0, or the errno of the step that failed. */
    static int write(const QString& path, const std::vector<std::span<const char>>& pieces);
    /** The process id of the writer that named a part so (a file name or path); none when it is not
     * a part. */
    static std::optional<qint64> partWriter(const QString& name);
};
