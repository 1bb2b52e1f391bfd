#include "text/SplitFns.h"

QString ExtractToken(const QString& text, QChar delimiter, qsizetype& pos) {
    const qsizetype length = text.size();
    while (pos <= length && text.at(pos - 1) == delimiter)
        ++pos;
    if (pos > length)
        return QString();
    qsizetype i = pos;
    while (i <= length && text.at(i - 1) != delimiter)
        ++i;
    QString token = text.mid(pos - 1, i - pos);
    pos = i + 1;
    return token;
}

void SplitWords(const QString& text, QChar delimiter, WordList& list) {
    qsizetype pos = 1;
    while (pos <= text.size())
        list.append(ExtractToken(text, delimiter, pos));
}
