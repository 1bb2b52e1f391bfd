// SPDX-License-Identifier: MIT
#include "text/SplitFns.h"

#include <algorithm>

// Cuts text into words at a single delimiter and cleans up blanks and line breaks around and
// within it. The splitter calls the tokenizer until its 1-based position passes the end of the
// text, and seed words are trimmed first and then split at spaces. Turning breaks into spaces is a
// separate step that the seed split does not do itself.
QString ExtractToken(QStringView text, QChar delimiter, qsizetype& pos) {
    const qsizetype length = text.size();
    while (pos <= length && text.at(pos - 1) == delimiter)
        ++pos;
    if (pos > length)
        return QString();
    qsizetype i = pos;
    while (i <= length && text.at(i - 1) != delimiter)
        ++i;
    // In "ab cd" from pos 1, i stops at 3, the delimiter: the token is the 2 characters from index
    // 0, and pos becomes 4, the "c".
    const QStringView token = text.sliced(pos - 1, i - pos);
    pos = i + 1;
    return token.toString();
}

void SplitWords(QStringView text, QChar delimiter, WordList& list) {
    qsizetype pos = 1;
    while (pos <= text.size())
        list.append(ExtractToken(text, delimiter, pos));
}

QString breaksToSpaces(const QString& text) {
    // Most texts hold no break at all, and are taken as they are.
    const auto isBreak = [](QChar c) {
        const char16_t u = c.unicode();
        // Tab to CR takes in LF, vertical tab and form feed; the set must match the cases of the
        // switch below.
        return (u >= u'\t' && u <= u'\r') || u == 0x85 || u == 0x2028 || u == 0x2029;
    };
    if (std::none_of(text.begin(), text.end(), isBreak))
        return text;
    QString spaced;
    spaced.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text.at(i).unicode()) {
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            spaced.append(u' ');
            break;
        case u'\t':
        case u'\n':
        case u'\v':
        case u'\f':
        case 0x85:
        case 0x2028:
        case 0x2029:
            spaced.append(u' ');
            break;
        default:
            spaced.append(text.at(i));
        }
    }
    return spaced;
}

QStringView trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

WordList seedWords(const QString& text, std::shared_ptr<WordTable> table) {
    WordList seeds(std::move(table));
    // Once trimmed, the text cannot end in a space, so no empty seed arises, and a blank text
    // gives no seeds.
    SplitWords(trimBlanks(text), u' ', seeds);
    return seeds;
}
