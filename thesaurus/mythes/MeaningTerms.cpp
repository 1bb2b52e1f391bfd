// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/MeaningTerms.h"

#include "thesaurus/mythes/FileEncoding.h"

#include <QString>
#include <QStringList>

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

// Whether text holds no two spaces in a row and does not end in one.
bool isSqueezed(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == ' ' && text[i - 1] == ' ')
            return false;
    }
    return text.back() != ' ';
}

} // namespace

bool MeaningTerms::namesAntonym(std::string_view note, const FileEncoding& encoding) {
    // No name is shorter or longer, in any encoding, nor starts otherwise in ASCII.
    const auto first = static_cast<unsigned char>(note.empty() ? 0 : note.front() | 0x20);
    if (note.size() < 7 || note.size() > 32 ||
        (first < 0x80 && first != 'a' && first != 'p' && first != ' '))
        return false;
    // "Antonym" in the languages of the thesauri that mark antonyms so.
    constexpr std::string_view asciiNames[] = {"antonym", "antonim", "andheiti", "protipomenka"};
    static const QStringList otherNames{QStringLiteral("antònim"), QStringLiteral("antónimo"),
                                        QStringLiteral("антоним")};
    while (!note.empty() && note.front() == ' ')
        note.remove_prefix(1);
    while (!note.empty() && note.back() == ' ')
        note.remove_suffix(1);
    // No name is shorter or longer, in any encoding.
    if (note.size() < 7 || note.size() > 24)
        return false;
    // Most notes are ASCII ("generic term"), compared without a string made.
    if (FileEncoding::isAscii(note)) {
        if ((note[0] | 0x20) != 'a' && (note[0] | 0x20) != 'p')
            return false;
        for (std::string_view name : asciiNames) {
            if (name.size() != note.size())
                continue;
            std::size_t i = 0;
            while (i < name.size() && (note[i] | 0x20) == name[i])
                ++i;
            if (i == name.size())
                return true;
        }
        return false;
    }
    return otherNames.contains(encoding.decode(note).toCaseFolded());
}

bool MeaningTerms::clean(std::string_view term, std::size_t open, const FileEncoding& encoding,
                         std::string& scratch, std::string_view& cleaned) {
    // Most terms with a note have one, at their end ("word (generic term)"):
    // what is left is the term's start, taken where it lies.
    if (open != std::string_view::npos && open >= 2 && term[open - 1] == ' ' && term[0] != ' ' &&
        term.back() == ')' && isPlainNote(term, open) && isSqueezed(term.substr(0, open - 1))) {
        if (namesAntonym(term.substr(open + 1, term.size() - open - 2), encoding))
            return false;
        cleaned = term.substr(0, open - 1);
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
        if (namesAntonym(term.substr(open + 1, close - open - 1), encoding))
            return false;
        if (!hadNote)
            scratch.clear();
        hadNote = true;
        scratch.append(term.substr(from, open - from));
        from = close + 1;
        open = close;
    }
    if (!hadNote) {
        cleaned = term;
        return !term.empty();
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
    return kept > 0;
}
