// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/FileEncoding.h"

#include <QByteArray>
#include <QChar>

#include <algorithm>
#include <cstring>

namespace {

// What a message quotes of a file at most.
constexpr std::size_t excerptSize = 80;

// The next code point of UTF-8 at p (before end); an ill-formed byte reads as
// U+FFFD, which no folding changes.
char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end) {
    const unsigned char lead = *p++;
    if (lead < 0x80)
        return lead;
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0 || end - p < more)
        return 0xFFFD;
    char32_t c = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0xFFFD;
        c = c << 6 | (p[i] & 0x3F);
    }
    p += more;
    return c;
}

} // namespace

FileEncoding::FileEncoding()
    : FileEncoding(TextCodec::forName("UTF-8")) {}

FileEncoding::FileEncoding(std::shared_ptr<const TextCodec> codec)
    : m_codec(std::move(codec)) {
    if (!m_codec->isSingleByte())
        return;
    auto ownFold = std::make_shared<std::array<bool, 256>>();
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t c = m_codec->charOf(static_cast<unsigned char>(byte));
        (*ownFold)[std::size_t(byte)] = QChar::toCaseFolded(char32_t(c)) == char32_t(c);
    }
    m_ownFoldByte = std::move(ownFold);
}

std::optional<FileEncoding> FileEncoding::fromLine(std::string_view line) {
    std::shared_ptr<const TextCodec> codec = TextCodec::forName(line);
    if (!codec)
        return std::nullopt;
    return FileEncoding(std::move(codec));
}

bool FileEncoding::isLowerAscii(std::string_view bytes) {
    // Eight bytes at a time: a byte's top bit is set by +0x3F from 'A' up,
    // and by +0x25 above 'Z'; no sum carries into the next byte while the
    // top bits are clear. Opening the English thesaurus, whose index is all
    // lower-case ASCII, took 0.674 of the CPU time a byte at a time takes
    // (quartiles 0.669 to 0.679; 30 rounds of each build in turn, `bench_engine
    // --benchmark_filter=OpenLanguage/en_US --benchmark_repetitions=5`). An
    // index with a capital early is given up on there either way: the German
    // one at its seventh byte.
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 tops = ones * 0x80;
    std::size_t i = 0;
    quint64 bad = 0;
    // A block at a time, so that a whole index that is not gives up early.
    for (std::size_t block = 0; bad == 0 && i + 8 <= bytes.size(); block += 512) {
        for (; i + 8 <= bytes.size() && i < block + 512; i += 8) {
            quint64 word;
            std::memcpy(&word, bytes.data() + i, 8);
            bad |= (word & tops) | ((word + ones * 0x3F) & ~(word + ones * 0x25) & tops);
        }
    }
    if (bad != 0)
        return false;
    unsigned rest = 0;
    for (; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        rest |= (c & 0x80u) | unsigned(unsigned(c - 'A') < 26);
    }
    return rest == 0;
}

bool FileEncoding::isOwnFold(std::string_view headword) const {
    if (m_ownFoldByte) {
        for (const char c : headword) {
            if (!(*m_ownFoldByte)[static_cast<unsigned char>(c)])
                return false;
        }
        return true;
    }
    if (!isUtf8()) {
        const QString text = decode(headword);
        return text.toCaseFolded() == text;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(headword.data());
    const auto* end = p + headword.size();
    // Eight ASCII bytes at a time while they are (see isLowerAscii).
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 tops = ones * 0x80;
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & tops)
            break;
        if ((word + ones * 0x3F) & ~(word + ones * 0x25) & tops)
            return false;
    }
    while (p < end) {
        if (*p < 0x80) { // most are: no table asked
            if (unsigned(*p++ - 'A') < 26)
                return false;
            continue;
        }
        const char32_t c = nextCodePoint(p, end);
        if (QChar::toCaseFolded(c) != c)
            return false;
    }
    return true;
}

std::string FileEncoding::foldedUtf8(std::string_view headword) const {
    return decode(headword).toCaseFolded().toStdString();
}

FileEncoding::Folded FileEncoding::folded(QStringView word) const {
    Folded folded;
    bool ascii = true;
    for (QChar c : word)
        ascii &= c.unicode() < 0x80;
    if (ascii) {
        folded.utf8.resize(std::size_t(word.size()));
        for (qsizetype i = 0; i < word.size(); ++i) {
            const char16_t u = word[i].unicode();
            folded.utf8[std::size_t(i)] = char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
        }
        folded.inFile = folded.utf8;
        return folded;
    }
    const QString text = word.toString().toCaseFolded();
    folded.utf8 = text.toStdString();
    folded.inFile = isUtf8() ? std::optional(folded.utf8) : m_codec->encode(text);
    return folded;
}

QString FileEncoding::quote(std::string_view bytes, bool cut) const {
    if (bytes.size() > excerptSize) {
        std::size_t size = excerptSize;
        while (isUtf8() && size > 0 && (static_cast<unsigned char>(bytes[size]) & 0xC0) == 0x80)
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
