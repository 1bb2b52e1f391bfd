// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <QString>
#include <QStringView>

#include <optional>

/**
 * Words without the nonspacing marks that stand as characters of their own:
 * Arabic's and Hebrew's vowel marks ("عَقَّدَ" is "عقد"). A letter that
 * composes with its mark is a letter of its own and keeps it: German "Bär"
 * is not "Bar", nor Arabic "أكل" "اكل".
 */
class NonspacingMarks {
public:
    /**
     * word, canonically composed, without its nonspacing marks (Unicode
     * category Mn); none when word has no such mark, or nothing else.
     */
    static std::optional<QString> stripped(QStringView word);
    /** stripped() of the word held as id in table. */
    static std::optional<QString> stripped(const WordTable& table, WordTable::Id id);
};
