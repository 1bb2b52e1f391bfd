// SPDX-License-Identifier: MIT
#include "app/cli/QuotedInput.h"

namespace {

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

void appendEscape(QString& out, char16_t c) {
    switch (c) {
    case u'\0':
        out += QStringLiteral("\\0");
        return;
    case u'\t':
        out += QStringLiteral("\\t");
        return;
    case u'\n':
        out += QStringLiteral("\\n");
        return;
    case u'\r':
        out += QStringLiteral("\\r");
        return;
    default:
        out += QStringLiteral("\\x%1").arg(unsigned(c), 2, 16, QChar(u'0'));
    }
}

// Appends text escaped to out; stops before the character that would make
// more than limit characters shown (-1: no limit), and says whether it did.
bool escape(QStringView text, QString& out, qsizetype limit) {
    qsizetype shown = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text.at(i + 1).unicode());
        const bool escaped = isControl(c);
        qsizetype width = 1;
        if (escaped)
            width = c == u'\0' || c == u'\t' || c == u'\n' || c == u'\r' ? 2 : 4;
        if (limit >= 0 && shown + width > limit)
            return true;
        shown += width;
        if (escaped) {
            appendEscape(out, c);
        } else if (pair) {
            out += text.mid(i, 2);
            ++i;
        } else {
            out += QChar(c);
        }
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
