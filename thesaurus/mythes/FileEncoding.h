// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

/**
 * The encoding a thesaurus names on its first line, and the file's text in
 * it: words decoded, headword keys encoded, excerpts quoted for messages.
 */
class FileEncoding {
public:
    /** UTF-8 until a file names its own. */
    FileEncoding() = default;
    /** The encoding the first line names (without its byte-order mark); none when it is not read.
     */
    static std::optional<FileEncoding> fromLine(std::string_view line);
    /** The names a message gives for the encodings that are read. */
    static QString knownNames();

    bool isUtf8() const { return m_utf8; }
    friend bool operator==(const FileEncoding& a, const FileEncoding& b) {
        return a.m_utf8 == b.m_utf8;
    }

    QString decode(std::string_view bytes) const;
    /**
     * The key word is found by in an index: its lower-cased form in this
     * encoding; none when it cannot be written in it, so that no headword
     * can be it.
     */
    std::optional<std::string> keyOf(QStringView word) const;
    /**
     * File content in a message: quoted, cut short so that a hostile file
     * cannot fill a message box or a terminal, and control characters shown
     * as replacement characters. cut: the bytes are already a part.
     */
    QString quote(std::string_view bytes, bool cut = false) const;

    /** Whether bytes are all ASCII, which every encoding read spells alike. */
    static bool isAscii(std::string_view bytes) {
        unsigned char any = 0;
        for (char c : bytes)
            any |= static_cast<unsigned char>(c);
        return any < 0x80;
    }

private:
    explicit FileEncoding(bool utf8)
        : m_utf8(utf8) {}

    bool m_utf8 = true; // else ISO 8859-1
};
