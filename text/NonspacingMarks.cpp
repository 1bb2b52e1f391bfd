// SPDX-License-Identifier: MIT
#include "text/NonspacingMarks.h"

#include <algorithm>

namespace {

// No nonspacing mark lies below U+0300, so most words need no composing.
constexpr char16_t firstMark = 0x300;

bool mayHoldMarks(QStringView word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.unicode() >= firstMark; });
}

// The same in UTF-8, where U+0300 and above start with a byte of 0xCC or more.
bool mayHoldMarks(std::string_view utf8) {
    return std::any_of(utf8.begin(), utf8.end(), [](char c) { return quint8(c) >= 0xCC; });
}

} // namespace

std::optional<QString> NonspacingMarks::stripped(QStringView word) {
    if (!mayHoldMarks(word))
        return std::nullopt;
    // Composed first, so that only marks no letter takes in come off.
    const QString composed = word.toString().normalized(QString::NormalizationForm_C);
    QString kept;
    kept.reserve(composed.size());
    bool dropped = false;
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar unit = composed.at(i);
        const bool pair = unit.isHighSurrogate() && i + 1 < composed.size() &&
                          composed.at(i + 1).isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(unit, composed.at(i + 1)) : unit.unicode();
        if (QChar::category(code) == QChar::Mark_NonSpacing) {
            dropped = true;
        } else {
            kept.append(unit);
            if (pair)
                kept.append(composed.at(i + 1));
        }
        if (pair)
            ++i;
    }
    if (!dropped || kept.isEmpty())
        return std::nullopt;
    return kept;
}

std::optional<QString> NonspacingMarks::stripped(const WordTable& table, WordTable::Id id) {
    // A compiled word read as UTF-8 needs no decoding to be seen through.
    if (const std::optional<std::string_view> utf8 = table.utf8(id); utf8 && !mayHoldMarks(*utf8))
        return std::nullopt;
    return stripped(table.view(id));
}
