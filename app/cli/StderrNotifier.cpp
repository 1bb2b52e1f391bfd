// SPDX-License-Identifier: MIT
#include "app/cli/StderrNotifier.h"

#include "app/cli/ConsoleOutput.h"

// Builds each message whole, with CRLF turned into LF, before one writeErr() call; the count later
// decides the exit code.
void StderrNotifier::showMessage(const QString& text, const QString& caption) {
    ++m_count;
    QString line = caption + QStringLiteral(": ") + text;
    if (m_line > 0)
        line.prepend(QStringLiteral("verbaloom-cli: line %1: ").arg(m_line));
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    line += u'\n';
    writeErr(line);
}
