// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

class FileEncoding;

/**
 * The terms of a meaning line, "(part of speech)|term|term|...", as a word's
 * synonyms: without their notes.
 *
 * A note is a parenthesised part that stands as a word of its own: at the
 * term's start or after a space, and at its end or before a space
 * ("pistola (fig.)", "(reg.) moș-cu-trei-ghimpi", English "word (generic
 * term)"). Parentheses inside a word stay ("be(i)nt fram"). A term loses its
 * notes, and then its spaces are squeezed to single spaces and trimmed; a
 * term with a note that names an antonym is left out, as is a term nothing
 * is left of.
 */
namespace MeaningTerms {

/**
 * term, whose first parenthesis is at open, without its notes: a part of
 * term itself where that serves, else the rest in scratch. False when the
 * term is left out.
 */
bool clean(std::string_view term, std::size_t open, const FileEncoding& encoding,
           std::string& scratch, std::string_view& cleaned);

/** Whether a note's text names an antonym, in any letter case. */
bool namesAntonym(std::string_view note, const FileEncoding& encoding);

/**
 * Calls onTerm(term) for every term of line that is kept, cleaned, in order.
 * A line without a bar is one term whose part of speech is missing, as
 * libmythes reads it ("ñongatuha" under the Guarani "archivo").
 */
template <typename OnTerm>
void forEach(std::string_view line, const FileEncoding& encoding, std::string& scratch,
             OnTerm&& onTerm) {
    const std::size_t bar = line.find('|');
    const std::string_view terms = bar == std::string_view::npos ? line : line.substr(bar + 1);
    std::size_t start = 0;
    while (start <= terms.size()) {
        std::size_t end = terms.find('|', start);
        if (end == std::string_view::npos)
            end = terms.size();
        const std::string_view term = terms.substr(start, end - start);
        start = end + 1;
        const std::size_t open = term.find('(');
        if (open == std::string_view::npos) {
            if (!term.empty())
                onTerm(term);
            continue;
        }
        std::string_view cleaned;
        if (clean(term, open, encoding, scratch, cleaned))
            onTerm(cleaned);
    }
}

} // namespace MeaningTerms
