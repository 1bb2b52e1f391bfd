// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/FileEncoding.h"

#include <QByteArray>

namespace {
// What a message quotes of a file at most.
constexpr std::size_t excerptSize = 80;
} // namespace

std::optional<FileEncoding> FileEncoding::fromLine(std::string_view line) {
    const QByteArray name = QByteArray(line.data(), qsizetype(line.size())).trimmed().toUpper();
    if (name == "UTF-8" || name == "UTF8")
        return FileEncoding(true);
    if (name == "ISO8859-1" || name == "ISO-8859-1" || name == "ISO_8859-1" || name == "LATIN1")
        return FileEncoding(false);
    return std::nullopt;
}

QString FileEncoding::knownNames() {
    return QStringLiteral("UTF-8 and ISO8859-1 are read");
}

QString FileEncoding::decode(std::string_view bytes) const {
    // ASCII is read alike in both encodings, and Latin-1 is the faster path.
    if (!m_utf8 || isAscii(bytes))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

std::optional<std::string> FileEncoding::keyOf(QStringView word) const {
    std::string key;
    key.reserve(std::size_t(word.size()));
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            const QString lower = word.toString().toLower();
            if (m_utf8)
                return lower.toStdString();
            for (QChar l : lower) {
                if (l.unicode() > 0xFF)
                    return std::nullopt;
            }
            const QByteArray latin1 = lower.toLatin1();
            return std::string(latin1.constData(), std::size_t(latin1.size()));
        }
        key.push_back(char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u));
    }
    return key;
}

QString FileEncoding::quote(std::string_view bytes, bool cut) const {
    if (bytes.size() > excerptSize) {
        std::size_t size = excerptSize;
        while (m_utf8 && size > 0 && (static_cast<unsigned char>(bytes[size]) & 0xC0) == 0x80)
            --size; // not inside a character
        bytes = bytes.substr(0, size);
        cut = true;
    }
    QString text = decode(bytes);
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QChar::ReplacementCharacter;
    }
    if (cut)
        return u'\'' + text + QStringLiteral("…' (cut)");
    return u'\'' + text + u'\'';
}
