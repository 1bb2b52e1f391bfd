// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <QString>
#include <QStringView>

#include <optional>

/**
 * Words without their nonspacing marks: Arabic's and Hebrew's vowel marks
 * ("عَقَّدَ" is "عقد"), the accents of "café" once decomposed.
 */
class NonspacingMarks {
public:
    /**
     * word without its nonspacing marks (Unicode category Mn, after
     * canonical decomposition), what is left composed again; none when word
     * has no such mark, or nothing else.
     */
    static std::optional<QString> stripped(QStringView word);
    /** stripped() of the word held as id in table. */
    static std::optional<QString> stripped(const WordTable& table, WordTable::Id id);
};
