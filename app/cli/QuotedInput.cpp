// SPDX-License-Identifier: MIT
#include "app/cli/QuotedInput.h"

#include <algorithm>
#include <limits>

namespace {

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

QString escapeOf(char16_t c) {
    switch (c) {
    case u'\0':
        return QStringLiteral("\\0");
    case u'\t':
        return QStringLiteral("\\t");
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    default:
        return QStringLiteral("\\x%1").arg(unsigned(c), 2, 16, QChar(u'0'));
    }
}

// Appends text escaped to out, at most room characters of it (-1: all);
// says whether it was cut. A cut never parts an escape or a surrogate pair.
bool escape(QStringView text, QString& out, qsizetype room) {
    if (room < 0)
        room = std::numeric_limits<qsizetype>::max();
    for (qsizetype i = 0; i < text.size();) {
        // The characters up to the next control character go as they are.
        qsizetype end = i;
        while (end < text.size() && !isControl(text.at(end).unicode()))
            ++end;
        if (end > i) {
            qsizetype size = std::min(end - i, room);
            if (size < end - i && size > 0 && text.at(i + size).isLowSurrogate())
                --size;
            out += text.mid(i, size);
            room -= size;
            if (size < end - i)
                return true;
            i = end;
            continue;
        }
        const QString escaped = escapeOf(text.at(i).unicode());
        if (escaped.size() > room)
            return true;
        out += escaped;
        room -= escaped.size();
        ++i;
    }
    return false;
}

} // namespace

QString quotedInput(QStringView text) {
    QString out;
    if (escape(text, out, quotedInputCharacters))
        out += u'…';
    return out;
}

QString escapedInput(QStringView text) {
    QString out;
    escape(text, out, -1);
    return out;
}

QString escapedMessage(QStringView text) {
    QString out;
    // A CR before a line's LF ends that line as the LF does.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = text.mid(start, end - start);
        const bool crlf = end < text.size() && line.endsWith(u'\r');
        if (crlf)
            line.chop(1);
        escape(line, out, -1);
        if (end == text.size())
            break;
        out += crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        start = end + 1;
    }
    return out;
}
