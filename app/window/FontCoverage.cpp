// SPDX-License-Identifier: MIT
#include "app/window/FontCoverage.h"

#include <QFont>
#include <QStringList>

#include <optional>

namespace {

// The writing systems of the scripts letters are in, as the font database
// lists fonts by them.
std::optional<QFontDatabase::WritingSystem> writingSystemOf(QChar::Script script) {
    using WS = QFontDatabase::WritingSystem;
    // Built on the first call and kept. Han is looked up as Simplified Chinese, and both Japanese
    // syllabaries share one entry. A script missing here gives nullopt, which covers() takes as
    // not drawable.
    static const QHash<int, WS> systems{{QChar::Script_Latin, WS::Latin},
                                        {QChar::Script_Greek, WS::Greek},
                                        {QChar::Script_Cyrillic, WS::Cyrillic},
                                        {QChar::Script_Armenian, WS::Armenian},
                                        {QChar::Script_Hebrew, WS::Hebrew},
                                        {QChar::Script_Arabic, WS::Arabic},
                                        {QChar::Script_Syriac, WS::Syriac},
                                        {QChar::Script_Thaana, WS::Thaana},
                                        {QChar::Script_Devanagari, WS::Devanagari},
                                        {QChar::Script_Bengali, WS::Bengali},
                                        {QChar::Script_Gurmukhi, WS::Gurmukhi},
                                        {QChar::Script_Gujarati, WS::Gujarati},
                                        {QChar::Script_Oriya, WS::Oriya},
                                        {QChar::Script_Tamil, WS::Tamil},
                                        {QChar::Script_Telugu, WS::Telugu},
                                        {QChar::Script_Kannada, WS::Kannada},
                                        {QChar::Script_Malayalam, WS::Malayalam},
                                        {QChar::Script_Sinhala, WS::Sinhala},
                                        {QChar::Script_Thai, WS::Thai},
                                        {QChar::Script_Lao, WS::Lao},
                                        {QChar::Script_Tibetan, WS::Tibetan},
                                        {QChar::Script_Myanmar, WS::Myanmar},
                                        {QChar::Script_Georgian, WS::Georgian},
                                        {QChar::Script_Khmer, WS::Khmer},
                                        {QChar::Script_Han, WS::SimplifiedChinese},
                                        {QChar::Script_Hiragana, WS::Japanese},
                                        {QChar::Script_Katakana, WS::Japanese},
                                        {QChar::Script_Hangul, WS::Korean},
                                        {QChar::Script_Ogham, WS::Ogham},
                                        {QChar::Script_Runic, WS::Runic},
                                        {QChar::Script_Nko, WS::Nko}};
    const auto found = systems.constFind(int(script));
    if (found == systems.cend())
        return std::nullopt;
    return *found;
}

} // namespace

// Stops at the first letter that no font draws. Letters are judged one by one, so a text may be
// covered by several fonts together, and an empty text counts as covered.
bool FontCoverage::covers(const QString& text) {
    // UCS-4 joins surrogate pairs, so a letter beyond the 16-bit range is checked as one code
    // point and not as two halves.
    for (const char32_t letter : text.toUcs4()) {
        const QChar::Script script = QChar::script(letter);
        // Digits, spaces and combining marks belong to no single script, so there is no writing
        // system to look them up under.
        if (script == QChar::Script_Common || script == QChar::Script_Inherited)
            continue;
        const std::optional<QFontDatabase::WritingSystem> system = writingSystemOf(script);
        if (!system || !coversLetter(letter, *system))
            return false;
    }
    return true;
}

// Only the families the database lists for the writing system are opened: a
// font opened for a script it lacks is what the warnings come from.
bool FontCoverage::coversLetter(char32_t letter, QFontDatabase::WritingSystem system) {
    // One family with the letter is enough. When the database lists none for the system, the loop
    // does not run and the letter counts as missing.
    for (const QString& family : QFontDatabase::families(system)) {
        // The system is part of the key because the same family is opened separately for each one.
        // The number comes first and holds no slash, so two different pairs cannot give the same
        // key.
        const QString key = QString::number(int(system)) + u'/' + family;
        auto font = m_fonts.find(key);
        // Stored whatever the outcome, so a family that could not be opened is not tried again for
        // the next letter.
        if (font == m_fonts.end())
            font = m_fonts.insert(key, QRawFont::fromFont(QFont(family), system));
        // Being listed for a writing system does not mean having each of its letters, so the font
        // itself is asked too.
        if (font->isValid() && font->supportsCharacter(letter))
            return true;
    }
    return false;
}
