// SPDX-License-Identifier: MIT
#include "app/cli/CsvWriter.h"

#include "text/WordList.h"
#include "util/PieceWriter.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <charconv>

namespace {

// What a byte of a cell asks for: quotes around the cell, an escape of its
// own, a second look (0xC2 leads the C1 controls), a check that the cell is UTF-8.
enum Needs : quint8 { quotes = 1, escape = 2, nextByte = 4, nonAscii = 8 };

constexpr std::array<quint8, 256> needsOf = [] {
    std::array<quint8, 256> needs{};
    for (unsigned byte = 0; byte < needs.size(); ++byte) {
        if (byte == ',' || byte == '"' || byte == '\t' || byte == '\n' || byte == '\r')
            needs[byte] = quotes;
        else if (byte < 0x20 || byte == 0x7F)
            needs[byte] = escape;
        else if (byte == 0xC2)
            needs[byte] = nextByte | nonAscii;
        else if (byte >= 0x80)
            needs[byte] = nonAscii;
    }
    return needs;
}();

// C1 control characters, U+0080 to U+009F, are 0xC2 and one of these.
constexpr bool isC1Second(unsigned byte) {
    return byte >= 0x80 && byte < 0xA0;
}

char* escapeCode(char* at, unsigned code) {
    static constexpr char hex[] = "0123456789abcdef";
    *at++ = '\\';
    *at++ = 'x';
    *at++ = hex[code >> 4];
    *at++ = hex[code & 15];
    return at;
}

} // namespace

void CsvWriter::separate() {
    if (m_inRow)
        m_out.put(",");
    m_inRow = true;
}

void CsvWriter::endRow() {
    m_out.put("\r\n");
    m_inRow = false;
}

void CsvWriter::cell(std::string_view utf8) {
    separate();
    put(utf8);
}

void CsvWriter::cell(QStringView text) {
    separate();
    const QByteArray utf8 = text.toUtf8();
    put({utf8.constData(), std::size_t(utf8.size())});
}

void CsvWriter::cell(const WordList& words, qsizetype index) {
    if (const std::optional<std::string_view> utf8 = words.utf8At(index))
        cell(*utf8);
    else
        cell(words.viewAt(index));
}

void CsvWriter::cell(qint64 number) {
    separate();
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    m_out.put({digits, std::size_t(end - digits)});
}

void CsvWriter::put(std::string_view utf8) {
    if (utf8.empty()) {
        m_out.put("\"\"");
        return;
    }
    quint8 needs = 0;
    for (const char c : utf8)
        needs |= needsOf[static_cast<unsigned char>(c)];
    // A damaged compiled thesaurus must not make the output anything but UTF-8.
    if ((needs & nonAscii) && !QByteArrayView(utf8.data(), qsizetype(utf8.size())).isValidUtf8()) {
        const QByteArray mended = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUtf8();
        put({mended.constData(), std::size_t(mended.size())});
        return;
    }
    if ((needs & (quotes | escape | nextByte)) == 0) {
        m_out.put(utf8);
        return;
    }
    // An escape is four bytes at most, for one byte or two; a quote, two.
    char* at = m_out.room(4 * utf8.size() + 2);
    if (needs & quotes)
        *at++ = '"';
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const unsigned next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if (byte == '"') {
            *at++ = '"';
            *at++ = '"';
        } else if (needsOf[byte] == escape) {
            at = escapeCode(at, byte);
        } else if (byte == 0xC2 && isC1Second(next)) {
            at = escapeCode(at, next);
            ++i;
        } else {
            *at++ = char(byte);
        }
    }
    if (needs & quotes)
        *at++ = '"';
    m_out.wrote(at);
}
