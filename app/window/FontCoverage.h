// SPDX-License-Identifier: MIT
#pragma once

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QString>

// Whether the installed fonts can draw a text, told without laying it out:
// Qt shapes a script that no font supports by trying every font, and warns
// ("OpenType support missing ... script 11") for each one it tries.
class FontCoverage {
public:
    // Whether every letter of `text` is in a font that supports its script;
    // false for a script the font database names no writing system for.
    // Spaces, punctuation and marks count as drawn.
    bool covers(const QString& text);

private:
    bool coversLetter(char32_t letter, QFontDatabase::WritingSystem system);

    // Each family's font for a writing system, loaded once.
    QHash<QString, QRawFont> m_fonts;
};
