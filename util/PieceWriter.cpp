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

char* PieceWriter::encodeJson(char* at, std::string_view utf8) {
    char* const start = at;
    *at++ = '"';
    unsigned char all = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        all |= byte;
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            *at++ = c;
        else
            at = escapeByte(at, byte);
    }
    *at++ = '"';
    // Words of a compiled thesaurus are UTF-8 when it is whole; a damaged one
    // must not make the output anything else. Most words are ASCII, and valid
    // without a second look: against a check of every word, batch (b) took
    // 0.978 of the CPU time (quartiles 0.897 to 1.057, 150 pairs of
    // `script/bench --batch --before` such a build), (a) 0.977 and (a')
    // 0.939; W 0.999 (0.903 to 1.066, 300 pairs of `script/bench --before`).
    if (all >= 0x80 && !QByteArrayView(utf8.data(), qsizetype(utf8.size())).isValidUtf8())
        return encodeJson(start, QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    return at;
}

void PieceWriter::putJson(std::string_view prefix, std::string_view utf8) {
    char* at = room(prefix.size() + jsonBound(utf8));
    if (!prefix.empty())
        std::memcpy(at, prefix.data(), prefix.size());
    wrote(encodeJson(at + prefix.size(), utf8));
}
