// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

/**
 * A thesaurus file that cannot be read or does not follow the MyThes format.
 * The message names the file and, where one applies, the line.
 */
class ThesaurusFileError : public std::runtime_error {
public:
    /** line is 1-based; 0 when the problem is not tied to a line. */
    ThesaurusFileError(const QString& path, qsizetype line, const QString& problem)
        : std::runtime_error(compose(path, line, problem).toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }

private:
    static QString compose(const QString& path, qsizetype line, const QString& problem) {
        if (line <= 0)
            return path + QStringLiteral(": ") + problem;
        return QStringLiteral("%1, line %2: %3").arg(path).arg(line).arg(problem);
    }
};
