// SPDX-License-Identifier: MIT
#include "app/cli/StderrNotifier.h"

#include <cstdio>

void StderrNotifier::showMessage(const QString& text, const QString& caption) {
    ++m_count;
    QString line = caption + QStringLiteral(": ") + text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    line += u'\n';
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
