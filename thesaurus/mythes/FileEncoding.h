// SPDX-License-Identifier: MIT
#pragma once

#include "text/TextCodec.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/**
 * The encoding a thesaurus names on its first line, and the file's text in
 * it: words decoded, headwords compared ignoring case (Unicode simple case
 * folding), excerpts quoted for messages.
 */
class FileEncoding {
public:
    /** UTF-8 until a file names its own. */
    FileEncoding();
    /** The encoding the first line names (without its byte-order mark); none when unknown. */
    static std::optional<FileEncoding> fromLine(std::string_view line);

    const TextCodec& codec() const { return *m_codec; }
    bool isUtf8() const { return m_codec->isUtf8(); }
    bool sameAs(const FileEncoding& other) const { return m_codec->sameAs(*other.m_codec); }

    QString decode(std::string_view bytes) const { return m_codec->decode(bytes); }
    /**
     * Whether a headword is its own case-folded form, so that a word is
     * found as it by its folded form's bytes (most are).
     */
    bool isOwnFold(std::string_view headword) const;
    /** A headword's case-folded form in UTF-8: how one that is not its own is found. */
    std::string foldedUtf8(std::string_view headword) const;
    /**
     * word's case-folded form: in this encoding (none when it cannot be
     * written in it) and in UTF-8.
     */
    struct Folded {
        std::optional<std::string> inFile;
        std::string utf8;
    };
    Folded folded(QStringView word) const;
    /**
     * File content in a message: quoted, cut short so that a hostile file
     * cannot fill a message box or a terminal, and control characters shown
     * as replacement characters. cut: the bytes are already a part.
     */
    QString quote(std::string_view bytes, bool cut = false) const;

    /**
     * Whether bytes are ASCII without capitals, and so their own folded form
     * in every encoding read: a whole index is checked so at once.
     */
    static bool isLowerAscii(std::string_view bytes);
    /** Whether bytes are all ASCII, which every encoding read spells alike. */
    static bool isAscii(std::string_view bytes) {
        unsigned char any = 0;
        for (char c : bytes)
            any |= static_cast<unsigned char>(c);
        return any < 0x80;
    }

private:
    explicit FileEncoding(std::shared_ptr<const TextCodec> codec);

    std::shared_ptr<const TextCodec> m_codec;
    // Of a single-byte encoding: whether each byte is its own folded form.
    std::shared_ptr<const std::array<bool, 256>> m_ownFoldByte;
};
