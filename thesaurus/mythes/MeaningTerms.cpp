// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/MeaningTerms.h"

namespace {

// Where the parenthesis opened at open closes, nested ones counted; npos
// when it does not.
std::size_t closing(std::string_view term, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < term.size(); ++i) {
        if (term[i] == '(')
            ++depth;
        else if (term[i] == ')' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// Whether the parenthesis opened at open closes at the term's end and holds no other.
bool isPlainNote(std::string_view term, std::size_t open) {
    for (std::size_t i = open + 1; i + 1 < term.size(); ++i) {
        if (term[i] == '(' || term[i] == ')')
            return false;
    }
    return true;
}

} // namespace

bool MeaningTerms::clean(std::string_view term, std::size_t open, std::string& scratch,
                         std::string& noteScratch, std::string_view& cleaned,
                         std::string_view& notes) {
    // Most terms with a note have one, at their end ("word (generic term)"):
    // the term and its note are parts of it, taken where they lie.
    if (open != std::string_view::npos && open >= 2 && term[open - 1] == ' ' && term[0] != ' ' &&
        term.back() == ')' && isPlainNote(term, open) &&
        MeaningTerms::isSqueezed(term.substr(0, open - 1))) {
        cleaned = term.substr(0, open - 1);
        notes = term.substr(open + 1, term.size() - open - 2);
        return true;
    }
    // The text between the notes goes to scratch, a run at a time.
    bool hadNote = false;
    std::size_t from = 0;
    for (; open != std::string_view::npos; open = term.find('(', open + 1)) {
        if (open > 0 && term[open - 1] != ' ')
            continue; // inside a word
        const std::size_t close = closing(term, open);
        if (close == std::string_view::npos || (close + 1 < term.size() && term[close + 1] != ' '))
            continue;
        if (!hadNote) {
            scratch.clear();
            noteScratch.clear();
        } else {
            noteScratch += noteSeparator;
        }
        hadNote = true;
        noteScratch.append(term.substr(open + 1, close - open - 1));
        scratch.append(term.substr(from, open - from));
        from = close + 1;
        open = close;
    }
    if (!hadNote) {
        cleaned = trimmed(term);
        notes = {};
        return !cleaned.empty();
    }
    scratch.append(term.substr(from));
    // Spaces squeezed to one and trimmed, in place.
    std::size_t kept = 0;
    for (const char c : scratch) {
        if (c == ' ' && (kept == 0 || scratch[kept - 1] == ' '))
            continue;
        scratch[kept++] = c;
    }
    if (kept > 0 && scratch[kept - 1] == ' ')
        --kept;
    scratch.resize(kept);
    cleaned = scratch;
    notes = noteScratch;
    return kept > 0;
}
