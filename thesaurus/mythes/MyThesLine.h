// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <string_view>

// The shapes of a MyThes line that are not terms: "key|number" (an index line,
// an entry's header) and a plain number (the index's entry count).

/** digits as a number; false when they are not 1 to 18 decimal digits. */
inline bool parseNumber(std::string_view digits, quint64& value) {
    if (digits.empty() || digits.size() > 18)
        return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + quint64(c - '0');
    }
    return true;
}

/**
 * "key|number" split at its last bar; false when it is not of that form. The
 * key may be empty.
 * Read from the end, digits and value in one pass: every index line goes
 * through here when the thesaurus is opened.
 */
inline bool splitKeyNumber(std::string_view line, std::string_view& key, quint64& number) {
    const char* const begin = line.data();
    const char* p = begin + line.size();
    quint64 value = 0;
    quint64 place = 1;
    int digits = 0;
    while (p > begin && static_cast<unsigned char>(p[-1] - '0') < 10) {
        if (++digits > 18)
            return false;
        --p;
        value += quint64(*p - '0') * place;
        place *= 10;
    }
    if (digits == 0 || p - begin < 1 || p[-1] != '|')
        return false;
    number = value;
    key = std::string_view(begin, std::size_t(p - 1 - begin));
    return true;
}

/** line without a byte-order mark before it. */
inline std::string_view withoutByteOrderMark(std::string_view line) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return line.substr(0, mark.size()) == mark ? line.substr(mark.size()) : line;
}
