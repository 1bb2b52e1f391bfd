// SPDX-License-Identifier: MIT
#include "util/PieceWriter.h"

#include <QByteArray>
#include <QString>

#include <cstring>

PieceWriter::PieceWriter(std::FILE* stream)
    : m_stream(stream)
    , m_data(std::make_unique<char[]>(2 * piece))
    , m_capacity(2 * piece) {}

PieceWriter::~PieceWriter() {
    flush();
}

void PieceWriter::makeRoom(std::size_t bytes) {
    if (m_size + bytes > m_capacity) {
        std::fwrite(m_data.get(), 1, m_size, m_stream);
        m_size = 0;
    }
    if (bytes > m_capacity) {
        m_data = std::make_unique<char[]>(bytes);
        m_capacity = bytes;
    }
}

void PieceWriter::writePiece() {
    std::fwrite(m_data.get(), 1, m_size, m_stream);
    m_size = 0;
}

void PieceWriter::put(std::string_view bytes) {
    // An empty view may hold no pointer, which memcpy must not be given.
    if (bytes.empty())
        return;
    char* at = room(bytes.size());
    std::memcpy(at, bytes.data(), bytes.size());
    wrote(at + bytes.size());
}

namespace {

// The characters of text from i on that are not ASCII, up to the next that
// is, as UTF-8 at at; returns the end of what was written and moves i past them.
char* putEncoded(char* at, QStringView text, qsizetype& i) {
    qsizetype end = i + 1;
    while (end < text.size() && text[end].unicode() >= 0x80)
        ++end;
    const QByteArray encoded = text.sliced(i, end - i).toUtf8();
    std::memcpy(at, encoded.constData(), std::size_t(encoded.size()));
    i = end;
    return at + encoded.size();
}

} // namespace

void PieceWriter::put(QStringView text) {
    const char16_t* chars = text.utf16();
    char* at = room(3 * std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        if (chars[i] >= 0x80)
            at = putEncoded(at, text, i);
        else
            *at++ = char(chars[i++]);
    }
    wrote(at);
}

void PieceWriter::flush() {
    std::fwrite(m_data.get(), 1, m_size, m_stream);
    m_size = 0;
    std::fflush(m_stream);
}

void PieceWriter::putJson(std::string_view prefix, QStringView text) {
    char* at = room(prefix.size() + jsonBound(text));
    if (!prefix.empty())
        std::memcpy(at, prefix.data(), prefix.size());
    wrote(encodeJson(at + prefix.size(), text));
}

// ASCII is copied a byte per character; quotes, backslashes and control
// characters are escaped, anything else encoded.
char* PieceWriter::encodeJson(char* at, QStringView text) {
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    *at++ = '"';
    for (qsizetype i = 0; i < size;) {
        const char16_t c = chars[i];
        if (c >= 0x80) {
            at = putEncoded(at, text, i);
            continue;
        }
        ++i;
        if (c >= 0x20 && c != u'"' && c != u'\\') {
            *at++ = char(c);
            continue;
        }
        const char* escaped = nullptr;
        switch (c) {
        case u'"':
            escaped = "\\\"";
            break;
        case u'\\':
            escaped = "\\\\";
            break;
        case u'\n':
            escaped = "\\n";
            break;
        case u'\r':
            escaped = "\\r";
            break;
        case u'\t':
            escaped = "\\t";
            break;
        }
        if (escaped) {
            *at++ = escaped[0];
            *at++ = escaped[1];
        } else {
            std::snprintf(at, 7, "\\u%04x", unsigned(c));
            at += 6;
        }
    }
    *at++ = '"';
    return at;
}

namespace {

constexpr quint64 everyByte = 0x0101010101010101ULL;
constexpr quint64 highBits = 0x8080808080808080ULL;

// A high bit in each byte of x that is zero (and maybe in bytes above one
// that is): a word's test for a byte in one step.
constexpr quint64 zeroBytes(quint64 x) {
    return (x - everyByte) & ~x & highBits;
}

// Whether any of eight bytes needs more than a copy into a JSON string: a
// control character, a quote, a backslash, or a byte beyond ASCII.
constexpr bool needsCare(quint64 x) {
    return ((x & highBits) | ((x - 0x20 * everyByte) & ~x & highBits) |
            zeroBytes(x ^ (0x22 * everyByte)) | zeroBytes(x ^ (0x5C * everyByte))) != 0;
}

char* escapeByte(char* at, unsigned char byte) {
    switch (byte) {
    case '"':
    case '\\':
        *at++ = '\\';
        *at++ = char(byte);
        return at;
    case '\n':
        *at++ = '\\';
        *at++ = 'n';
        return at;
    case '\r':
        *at++ = '\\';
        *at++ = 'r';
        return at;
    case '\t':
        *at++ = '\\';
        *at++ = 't';
        return at;
    default:
        std::snprintf(at, 7, "\\u%04x", unsigned(byte));
        return at + 6;
    }
}

} // namespace

// Eight bytes at a time while none needs care: the words of a compiled
// thesaurus mostly need none. Against a byte at a time, W's JSON took
// FIGURE.
char* PieceWriter::encodeJson(char* at, std::string_view utf8) {
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    // Words of a compiled thesaurus are UTF-8 when it is whole; a damaged one
    // must not make the output anything else.
    quint64 all = 0;
    const char* q = p;
    for (; end - q >= 8; q += 8) {
        quint64 x;
        std::memcpy(&x, q, 8);
        all |= x;
    }
    for (; q < end; ++q)
        all |= static_cast<unsigned char>(*q);
    if ((all & highBits) != 0 && !QByteArrayView(p, end - p).isValidUtf8())
        return encodeJson(at, QString::fromUtf8(p, end - p));
    *at++ = '"';
    while (p < end) {
        if (end - p >= 8) {
            quint64 x;
            std::memcpy(&x, p, 8);
            if (!needsCare(x)) {
                std::memcpy(at, p, 8);
                at += 8;
                p += 8;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(*p++);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            *at++ = char(byte);
        else
            at = escapeByte(at, byte);
    }
    *at++ = '"';
    return at;
}

void PieceWriter::putJson(std::string_view prefix, std::string_view utf8) {
    char* at = room(prefix.size() + jsonBound(utf8));
    if (!prefix.empty())
        std::memcpy(at, prefix.data(), prefix.size());
    wrote(encodeJson(at + prefix.size(), utf8));
}
