// SPDX-License-Identifier: MIT
#include "util/PieceWriter.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include <sys/stat.h>

PieceWriter::WriteFailed::WriteFailed(int error)
    : std::runtime_error(std::strerror(error))
    , m_error(error) {}

PieceWriter::PieceWriter(int fd)
    : m_fd(fd)
    , m_data(std::make_unique<char[]>(2 * piece))
    , m_capacity(2 * piece) {}

PieceWriter::~PieceWriter() = default;

void PieceWriter::makeRoom(std::size_t bytes) {
    writeHeld(m_wholeRecords ? m_recordEnd : m_size);
    if (m_size + bytes > m_capacity) {
        const std::size_t capacity = std::max(2 * m_capacity, m_size + bytes);
        auto data = std::make_unique<char[]>(capacity);
        std::memcpy(data.get(), m_data.get(), m_size);
        m_data = std::move(data);
        m_capacity = capacity;
    }
}

void PieceWriter::writePiece() {
    writeHeld(m_size);
}

void PieceWriter::writeHeld(std::size_t bytes) {
    if (bytes == 0)
        return;
    // After a failure the output is not whole, and nothing is added to it.
    for (std::size_t written = 0; !m_failed && written < bytes;) {
        const ssize_t n = ::write(m_fd, m_data.get() + written, bytes - written);
        if (n > 0)
            written += std::size_t(n);
        else if (n == 0 || errno != EINTR)
            fail(n < 0 ? errno : ENOSPC, written);
    }
    m_size -= bytes;
    std::memmove(m_data.get(), m_data.get() + bytes, m_size);
    m_recordEnd = m_recordEnd > bytes ? m_recordEnd - bytes : 0;
}

void PieceWriter::fail(int error, std::size_t written) {
    m_failed = true;
    m_size = 0;
    m_recordEnd = 0;
    // The write began where a record ends. A regular file that ends with the
    // part that went out, nobody having written after it, is cut back there.
    if (m_wholeRecords && written > 0) {
        struct stat status {};
        const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
        if (end >= off_t(written) && ::fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_size == end)
            static_cast<void>(::ftruncate(m_fd, end - off_t(written)));
    }
    throw WriteFailed(error);
}

void PieceWriter::keepRecordsWhole() {
    m_wholeRecords = true;
    m_writeAt = std::numeric_limits<std::size_t>::max();
    m_recordEnd = m_size;
}

void PieceWriter::endRecord() {
    m_recordEnd = m_size;
    if (m_size >= piece)
        writeHeld(m_size);
}

void PieceWriter::flush() {
    writeHeld(m_wholeRecords ? m_recordEnd : m_size);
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

// The characters of text from i on that are least or above, up to the next
// that is not, as UTF-8 at at; returns the end of what was written and moves
// i past them.
char* putEncoded(char* at, QStringView text, qsizetype& i, char16_t least = 0x80) {
    qsizetype end = i + 1;
    while (end < text.size() && text[end].unicode() >= least)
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

namespace {

// C1 control characters, U+0080 to U+009F; from U+00A0 on, UTF-8 is copied.
constexpr char16_t firstAfterC1 = 0xA0;

// What a TSV cell escapes of ASCII: a control character, or the backslash
// that starts an escape.
constexpr bool isTsvEscapedAscii(unsigned code) {
    return code < 0x20 || code == 0x7F || code == '\\';
}

// The bytes of UTF-8 a TSV cell looks at twice: those it escapes, and 0xC2,
// which leads the C1 controls and the characters after them.
constexpr std::array<bool, 256> tsvLooksAt = [] {
    std::array<bool, 256> looks{};
    for (unsigned byte = 0; byte < looks.size(); ++byte)
        looks[byte] = isTsvEscapedAscii(byte) || byte == 0xC2;
    return looks;
}();

char* escapeTsv(char* at, unsigned code) {
    *at++ = '\\';
    switch (code) {
    case '\t':
        *at++ = 't';
        return at;
    case '\n':
        *at++ = 'n';
        return at;
    case '\r':
        *at++ = 'r';
        return at;
    case '\\':
        *at++ = '\\';
        return at;
    default:
        static constexpr char hex[] = "0123456789abcdef";
        *at++ = 'x';
        *at++ = hex[code >> 4];
        *at++ = hex[code & 15];
        return at;
    }
}

} // namespace

void PieceWriter::putTsv(std::string_view utf8) {
    const char* from = utf8.data();
    const char* const end = from + utf8.size();
    // Most words need no escape, and are copied whole. Each byte is looked up
    // in a table: against comparing it four times, W in TSV (`verbaloom-cli
    // --level 3 W`, paired by hyperfine) took 0.908 of the CPU time (quartiles
    // 0.827 to 1.014, 60 pairs) and 60.7 million instructions against 68.4
    // (valgrind --tool=callgrind).
    from =
        std::find_if(from, end, [](char c) { return tsvLooksAt[static_cast<unsigned char>(c)]; });
    if (from == end) {
        put(utf8);
        return;
    }
    // An escape is four bytes at most, for one byte or two.
    char* at = room(4 * utf8.size());
    std::memcpy(at, utf8.data(), std::size_t(from - utf8.data()));
    at += from - utf8.data();
    while (from < end) {
        const auto byte = static_cast<unsigned char>(*from++);
        if (!tsvLooksAt[byte]) {
            *at++ = char(byte);
            continue;
        }
        const unsigned next = from < end ? static_cast<unsigned char>(*from) : 0;
        if (byte != 0xC2) {
            at = escapeTsv(at, byte);
        } else if (next >= 0x80 && next < firstAfterC1) {
            at = escapeTsv(at, next);
            ++from;
        } else {
            *at++ = char(byte);
        }
    }
    wrote(at);
}

void PieceWriter::putTsv(QStringView text) {
    const char16_t* chars = text.utf16();
    char* at = room(4 * std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = chars[i];
        if (isTsvEscapedAscii(c) || (c >= 0x80 && c < firstAfterC1)) {
            at = escapeTsv(at, c);
            ++i;
        } else if (c < 0x80) {
            *at++ = char(c);
            ++i;
        } else {
            at = putEncoded(at, text, i, firstAfterC1);
        }
    }
    wrote(at);
}
