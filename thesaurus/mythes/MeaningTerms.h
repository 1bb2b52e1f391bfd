// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

/**
 * A meaning line, "label|term|term|...", read as its label and its terms,
 * each term without its notes and with them apart.
 *
 * The label is the first field as written ("(noun)", "[v]", "-"). A note is a
 * parenthesised part of a term that stands as a word of its own: at the
 * term's start or after a space, and at its end or before a space ("pistola
 * (fig.)", "(reg.) moș-cu-trei-ghimpi", English "word (generic term)").
 * Parentheses inside a word stay ("be(i)nt fram"). A term loses its notes,
 * then its spaces are squeezed to single spaces; every term loses the spaces
 * at its ends, and one nothing is left of is no term.
 */
namespace MeaningTerms {

/** Where a term's notes are joined, each without its parentheses. */
inline constexpr char noteSeparator = '|';

/** A meaning line's label, its first field, and the terms after it. */
struct Fields {
    std::string_view label;
    std::string_view terms;
};
/** line's label and terms: a line without a bar is all terms, and its label is missing. */
inline Fields fields(std::string_view line) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos)
        return {std::string_view(), line};
    return {line.substr(0, bar), line.substr(bar + 1)};
}

/**
 * term, whose first parenthesis is at open, without its notes: a part of
 * term itself where that serves, else the rest in scratch. Its notes, each
 * without its parentheses, joined by noteSeparator, go to notes (a part of
 * term when it has one, else noteScratch; empty when it has none). False when
 * nothing is left of the term.
 */
bool clean(std::string_view term, std::size_t open, std::string& scratch, std::string& noteScratch,
           std::string_view& cleaned, std::string_view& notes);

/** Whether text holds no two spaces in a row and does not end in one. */
inline bool isSqueezed(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == ' ' && text[i - 1] == ' ')
            return false;
    }
    return text.empty() || text.back() != ' ';
}

/** term without the spaces at its ends. */
inline std::string_view trimmed(std::string_view term) {
    while (!term.empty() && term.front() == ' ')
        term.remove_prefix(1);
    while (!term.empty() && term.back() == ' ')
        term.remove_suffix(1);
    return term;
}

/**
 * Calls onTerm(term) for every term of a line's terms (fields().terms) in
 * order, notes and all, without the spaces at its ends; empty terms are no
 * terms. A line without a bar is one term whose label is missing, as
 * libmythes reads it ("ñongatuha" under the Guarani "archivo").
 */
template <typename OnTerm> void forEach(std::string_view terms, OnTerm&& onTerm) {
    std::size_t start = 0;
    while (start <= terms.size()) {
        std::size_t end = terms.find('|', start);
        if (end == std::string_view::npos)
            end = terms.size();
        const std::string_view term = trimmed(terms.substr(start, end - start));
        start = end + 1;
        if (!term.empty())
            onTerm(term);
    }
}

} // namespace MeaningTerms
