// SPDX-License-Identifier: MIT
#pragma once

#include <cstring>
#include <string_view>

// The terms of a meaning line: "(part of speech)|term|term|...".

namespace MeaningTerms {

/**
 * The size of a term ending in ')' without its annotation; 0 for an antonym.
 * " (generic term)", " (similar term)" and " (related term)" are 15 bytes alike.
 */
inline std::size_t withoutAnnotation(const char* term, std::size_t size) {
    if (size >= 10 && std::memcmp(term + size - 10, " (antonym)", 10) == 0)
        return 0;
    if (size >= 15 && std::memcmp(term + size - 6, " term)", 6) == 0 &&
        std::memcmp(term + size - 15, " (", 2) == 0) {
        const char* kind = term + size - 13;
        if (std::memcmp(kind, "generic", 7) == 0 || std::memcmp(kind, "similar", 7) == 0 ||
            std::memcmp(kind, "related", 7) == 0)
            return size - 15;
    }
    return size;
}

/**
 * Calls onTerm(term) for every term of line that is kept, in order: the part
 * of speech skipped, annotations taken off, antonyms and empty terms left out.
 */
template <typename OnTerm> void forEach(std::string_view line, OnTerm&& onTerm) {
    const std::string_view terms = line.substr(line.find('|') + 1);
    std::size_t start = 0;
    while (start <= terms.size()) {
        std::size_t end = terms.find('|', start);
        if (end == std::string_view::npos)
            end = terms.size();
        std::size_t size = end - start;
        if (size > 0 && terms[end - 1] == ')')
            size = withoutAnnotation(terms.data() + start, size);
        if (size > 0)
            onTerm(terms.substr(start, size));
        start = end + 1;
    }
}

} // namespace MeaningTerms
