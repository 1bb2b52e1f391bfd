// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/**
 * Text in a named 8-bit encoding, converted by the system's converter
 * (iconv). UTF-8 goes through Qt's own decoder and encoder. An encoding whose
 * every byte is a character of its own (ISO 8859-x, KOI8-R and the like) is
 * read through a table the converter fills once, byte by byte.
 */
class TextCodec {
public:
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    /**
     * The codec of an encoding name as a file gives it, in any letter case;
     * nullptr when the system's converter does not know it, or when it does
     * not spell ASCII as ASCII (text files of this kind are split at ASCII
     * bytes).
     */
    static std::shared_ptr<const TextCodec> forName(std::string_view name);

    /** The name as given. */
    const QByteArray& name() const { return m_name; }
    bool isUtf8() const { return m_utf8; }
    /** Whether every byte is a character of its own. */
    bool isSingleByte() const { return m_singleByte; }
    /** The character byte stands for, when isSingleByte(); U+FFFD when it stands for none. */
    char16_t charOf(unsigned char byte) const { return m_chars[byte]; }
    /** Whether two codecs read every text alike, by whatever names. */
    bool sameAs(const TextCodec& other) const;

    /** bytes as text; what is not text in this encoding reads as U+FFFD. */
    QString decode(std::string_view bytes) const;
    /** text in this encoding; none when it holds a character the encoding has not. */
    std::optional<std::string> encode(QStringView text) const;

private:
    explicit TextCodec(const QByteArray& name);
    QString decodeByConverter(std::string_view bytes) const;

    QByteArray m_name;
    QByteArray m_canonical; // upper case, letters and digits only
    bool m_utf8 = false;
    bool m_singleByte = false;
    std::array<char16_t, 256> m_chars{};
    // iconv descriptors of a multi-byte encoding other than UTF-8, each
    // brought back to its initial state before a conversion.
    void* m_decoder = reinterpret_cast<void*>(-1);
    void* m_encoder = reinterpret_cast<void*>(-1);
};
