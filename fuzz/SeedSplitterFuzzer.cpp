// SPDX-License-Identifier: MIT
// The seed splitter on any text and delimiter, checked against QString::split.

#include "text/SplitFns.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

// Each check ends in abort(), which the fuzzing engine takes as a failure; a normal return means
// the input passed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first character is the delimiter, the rest the text.
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // front() needs a non-empty string, so an empty input ends here.
    if (input.isEmpty())
        return 0;
    const QChar delimiter = input.front();
    const QString text = input.sliced(1);

    WordList tokens;
    SplitWords(text, delimiter, tokens);
    QStringList nonEmpty;
    for (qsizetype i = 0; i < tokens.count(); ++i) {
        const QString& token = tokens.at(i);
        if (token.contains(delimiter))
            std::abort();
        // One empty token is tolerated, in last place; it is left out of nonEmpty because
        // SkipEmptyParts drops empty parts too.
        if (token.isEmpty() && i + 1 != tokens.count())
            std::abort();
        if (!token.isEmpty())
            nonEmpty.append(token);
    }
    if (nonEmpty != text.split(delimiter, Qt::SkipEmptyParts))
        std::abort();

    const QStringView trimmed = trimBlanks(text);
    // front() and back() may not be called on an empty view, hence the isEmpty() test before them.
    if (!text.contains(trimmed) ||
        (!trimmed.isEmpty() && (trimmed.front().unicode() <= 32 || trimmed.back().unicode() <= 32)))
        std::abort();
    const WordList seeds = seedWords(text);
    for (qsizetype i = 0; i < seeds.count(); ++i) {
        if (seeds.viewAt(i).contains(u' '))
            std::abort();
    }
    return 0;
}
