// SPDX-License-Identifier: MIT
#include "text/NonspacingMarks.h"

#include <algorithm>

namespace {

// No character below U+00C0 decomposes to a nonspacing mark or is one, so
// most words need no decomposing. German level 3 of ten seeds (bench/README,
// compiled; valgrind --tool=callgrind) took 43.29 million instructions with
// this look first, 43.46 without.
constexpr char16_t firstMarked = 0xC0;

bool mayHoldMarks(QStringView word) {
    return std::any_of(word.begin(), word.end(),
                       [](QChar c) { return c.unicode() >= firstMarked; });
}

// The same in UTF-8, where U+00C0 and above start with a byte of 0xC3 or more.
bool mayHoldMarks(std::string_view utf8) {
    return std::any_of(utf8.begin(), utf8.end(), [](char c) { return quint8(c) >= 0xC3; });
}

} // namespace

std::optional<QString> NonspacingMarks::stripped(QStringView word) {
    if (!mayHoldMarks(word))
        return std::nullopt;
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    bool dropped = false;
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar unit = decomposed.at(i);
        const bool pair = unit.isHighSurrogate() && i + 1 < decomposed.size() &&
                          decomposed.at(i + 1).isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(unit, decomposed.at(i + 1)) : unit.unicode();
        if (QChar::category(code) == QChar::Mark_NonSpacing) {
            dropped = true;
        } else {
            kept.append(unit);
            if (pair)
                kept.append(decomposed.at(i + 1));
        }
        if (pair)
            ++i;
    }
    if (!dropped || kept.isEmpty())
        return std::nullopt;
    // Headwords are written composed: a letter whose parts are all kept
    // (Bengali's "ো", two spacing halves) is looked up whole again.
    return kept.normalized(QString::NormalizationForm_C);
}

std::optional<QString> NonspacingMarks::stripped(const WordTable& table, WordTable::Id id) {
    // A compiled word read as UTF-8 needs no decoding to be seen through.
    if (const std::optional<std::string_view> utf8 = table.utf8(id); utf8 && !mayHoldMarks(*utf8))
        return std::nullopt;
    return stripped(table.view(id));
}
