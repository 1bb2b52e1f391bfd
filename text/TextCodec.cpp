// SPDX-License-Identifier: MIT
#include "text/TextCodec.h"

#include <QtEndian>

#include <cerrno>
#include <vector>

#include <iconv.h>

namespace {

// Opens converters for a named encoding, tests how it treats each single byte, and then picks one
// of three ways to convert: Qt for UTF-8, a table of 256 characters, or iconv itself. The test
// also rejects encodings that do not read ASCII bytes as ASCII, which the table encoder relies on.
// An iconv descriptor carries state from call to call, so each conversion starts by resetting it.
// The value here marks a descriptor that was never opened.
const iconv_t none = reinterpret_cast<iconv_t>(-1);

// Text as iconv writes and reads it: UTF-16 in the machine's byte order.
const char* const wideName =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";

// Makes spellings of one name comparable: "iso_8859-1" and "ISO8859-1" both become "ISO88591".
// Only ASCII ranges are tested, so the locale has no say.
QByteArray canonical(const QByteArray& name) {
    QByteArray letters;
    for (char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            letters += c;
        else if (c >= 'a' && c <= 'z')
            letters += char(c - 'a' + 'A');
    }
    return letters;
}

// One byte through the converter: the character, U+FFFD for a byte that
// stands for none, or none when the byte begins a longer sequence.
std::optional<char16_t> charOfByte(iconv_t decoder, unsigned char byte) {
    // Drops any state the byte tried before has left, so that each byte is judged on its own.
    iconv(decoder, nullptr, nullptr, nullptr, nullptr);
    char in = char(byte);
    char* inAt = &in;
    std::size_t inLeft = 1;
    char16_t out[4];
    char* outAt = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    // EINVAL means the input ended inside a sequence, so the byte is a lead byte; other errors
    // count as no character.
    if (iconv(decoder, &inAt, &inLeft, &outAt, &outLeft) == std::size_t(-1))
        return errno == EINVAL ? std::nullopt : std::optional<char16_t>(u'\uFFFD');
    // A state-changing encoding may hold the byte back until flushed.
    iconv(decoder, nullptr, nullptr, &outAt, &outLeft);
    // outLeft counts bytes: of the 8 in out, 6 left means one unit was written. More than one unit
    // does not fit a table entry and reads as U+FFFD.
    const std::size_t units = (sizeof out - outLeft) / sizeof(char16_t);
    if (units == 1)
        return out[0];
    return units == 0 ? std::nullopt : std::optional<char16_t>(u'\uFFFD');
}

} // namespace

TextCodec::TextCodec(const QByteArray& name)
    : m_name(name)
    , m_canonical(canonical(name)) {}

TextCodec::~TextCodec() {
    if (m_decoder != none)
        iconv_close(static_cast<iconv_t>(m_decoder));
    if (m_encoder != none)
        iconv_close(static_cast<iconv_t>(m_encoder));
}

std::shared_ptr<const TextCodec> TextCodec::forName(std::string_view name) {
    const QByteArray given = QByteArray(name.data(), qsizetype(name.size())).trimmed();
    // A name, not a path or a converter option ("//IGNORE"): the file chooses
    // what it is written in, never how the converter behaves.
    if (given.isEmpty() || given.size() > 64)
        return nullptr;
    for (char c : given) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
        if (!allowed)
            return nullptr;
    }
    // Made before the descriptors are opened, so that each early return below closes through the
    // destructor whatever is open by then.
    const std::shared_ptr<TextCodec> codec = std::shared_ptr<TextCodec>(new TextCodec(given));
    if (codec->m_canonical == "UTF8") {
        codec->m_utf8 = true;
        return codec;
    }
    const iconv_t decoder = iconv_open(wideName, given.constData());
    if (decoder == none)
        return nullptr;
    codec->m_decoder = decoder;
    const iconv_t encoder = iconv_open(given.constData(), wideName);
    if (encoder == none)
        return nullptr;
    codec->m_encoder = encoder;
    // Assumed until a byte turns out to begin a longer sequence. The loop still runs on after
    // that, as the ASCII half must be checked in full.
    codec->m_singleByte = true;
    for (int byte = 0; byte < 256; ++byte) {
        const std::optional<char16_t> c = charOfByte(decoder, static_cast<unsigned char>(byte));
        if (!c) {
            codec->m_singleByte = false;
            if (byte < 0x80)
                return nullptr;
            continue;
        }
        if (byte < 0x80 && *c != char16_t(byte))
            return nullptr;
        codec->m_chars[std::size_t(byte)] = *c;
    }
    return codec;
}

bool TextCodec::sameAs(const TextCodec& other) const {
    if (m_canonical == other.m_canonical)
        return true;
    // Names that differ may still be aliases of one encoding; for single-byte encodings, equal
    // tables prove it.
    return m_singleByte && other.m_singleByte && m_chars == other.m_chars;
}

QString TextCodec::decode(std::string_view bytes) const {
    if (m_utf8)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    if (!m_singleByte)
        return decodeByConverter(bytes);
    // One byte gives exactly one UTF-16 unit, so the size is known and every unit is overwritten.
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    char16_t* at = reinterpret_cast<char16_t*>(text.data());
    for (char c : bytes)
        *at++ = m_chars[static_cast<unsigned char>(c)];
    return text;
}

QString TextCodec::decodeByConverter(std::string_view bytes) const {
    const iconv_t decoder = static_cast<iconv_t>(m_decoder);
    iconv(decoder, nullptr, nullptr, nullptr, nullptr);
    std::vector<char16_t> out(bytes.size() + 8);
    char* inAt = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t written = 0;
    // Runs iconv until the input is used up or an error other than a full buffer comes, and
    // returns that error or 0. The output pointer is worked out anew each round, because resizing
    // may move the buffer.
    const auto convert = [&](char** in, std::size_t* left) {
        for (;;) {
            char* outAt = reinterpret_cast<char*>(out.data() + written);
            std::size_t outLeft = (out.size() - written) * sizeof(char16_t);
            const std::size_t result = iconv(decoder, in, left, &outAt, &outLeft);
            // Kept at once, before another call can change errno.
            const int error = errno;
            written = out.size() - outLeft / sizeof(char16_t);
            if (result != std::size_t(-1))
                return 0;
            if (error != E2BIG)
                return error;
            out.resize(out.size() * 2);
        }
    };
    while (inLeft > 0) {
        const int error = convert(&inAt, &inLeft);
        if (error == 0)
            break;
        // A sequence that is not text here (skipped a byte at a time), or
        // one cut short at the end.
        if (written == out.size())
            out.resize(out.size() * 2);
        // iconv stops at the start of the bad sequence, so "a", a bad byte and "b" come out as a,
        // U+FFFD, b. A sequence cut short at the end gives one U+FFFD for all that is left of it.
        out[written++] = u'\uFFFD';
        if (error != EILSEQ)
            break;
        ++inAt;
        --inLeft;
        iconv(decoder, nullptr, nullptr, nullptr, nullptr);
    }
    convert(nullptr, nullptr); // what a stateful encoding still holds
    return QString(reinterpret_cast<const QChar*>(out.data()), qsizetype(written));
}

std::optional<std::string> TextCodec::encode(QStringView text) const {
    if (m_utf8) {
        const QByteArray bytes = text.toUtf8();
        return std::string(bytes.constData(), std::size_t(bytes.size()));
    }
    if (m_singleByte) {
        std::string bytes(std::size_t(text.size()), '\0');
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            // forName() has checked that bytes below 0x80 stand for themselves, so the search can
            // start at 0x80.
            if (c < 0x80) {
                bytes[std::size_t(i)] = char(c);
                continue;
            }
            int byte = 0x80;
            // U+FFFD in the table marks a byte without a character, so it must not match a U+FFFD
            // in the text.
            while (byte < 256 && (m_chars[std::size_t(byte)] != c || c == u'\uFFFD'))
                ++byte;
            if (byte == 256)
                return std::nullopt;
            bytes[std::size_t(i)] = char(byte);
        }
        return bytes;
    }
    const iconv_t encoder = static_cast<iconv_t>(m_encoder);
    iconv(encoder, nullptr, nullptr, nullptr, nullptr);
    std::string bytes(std::size_t(text.size()) * 4 + 16, '\0');
    char* inAt = reinterpret_cast<char*>(const_cast<char16_t*>(text.utf16()));
    std::size_t inLeft = std::size_t(text.size()) * sizeof(char16_t);
    char* outAt = bytes.data();
    std::size_t outLeft = bytes.size();
    // The second call flushes: a stateful encoding may need closing bytes to return to its initial
    // state. Running out of room fails like a character that cannot be written.
    if (iconv(encoder, &inAt, &inLeft, &outAt, &outLeft) == std::size_t(-1) ||
        iconv(encoder, nullptr, nullptr, &outAt, &outLeft) == std::size_t(-1))
        return std::nullopt;
    bytes.resize(bytes.size() - outLeft);
    return bytes;
}
