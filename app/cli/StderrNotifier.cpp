// SPDX-License-Identifier: MIT
#include "app/cli/StderrNotifier.h"

#include "app/cli/ConsoleOutput.h"
#include "app/cli/QuotedInput.h"

void StderrNotifier::showMessage(const QString& text, const QString& caption) {
    ++m_count;
    // The text may quote the seed or a file's name.
    QString line = caption + QStringLiteral(": ") + escapedMessage(text);
    if (m_line > 0)
        line.prepend(QStringLiteral("verbaloom-cli: line %1: ").arg(m_line));
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    line += u'\n';
    writeErr(line);
}
