// SPDX-License-Identifier: MIT
#include "app/cli/ConsoleOutput.h"

#include "app/cli/ProgressLine.h"
#include "util/PieceWriter.h"

#include <cstdio>

// Writes text straight through: standard output is flushed before the call returns, so a refusal
// surfaces there; standard error goes out unchecked.
void writeOut(std::string_view text) {
    PieceWriter out;
    out.put(text);
    out.flush();
}

void writeErr(const QString& text) {
    ProgressLine::eraseShown();
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}
