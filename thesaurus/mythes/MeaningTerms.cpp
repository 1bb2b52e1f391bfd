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

} // namespace

bool MeaningTerms::namesAntonym(std::string_view note, const FileEncoding& encoding) {
    // "Antonym" in the languages of the thesauri that mark antonyms so.
    constexpr std::string_view asciiNames[] = {"antonym", "antonim", "andheiti", "protipomenka"};
    static const QStringList otherNames{QStringLiteral("antònim"), QStringLiteral("antónimo"),
                                        QStringLiteral("антоним")};
    while (!note.empty() && note.front() == ' ')
        note.remove_prefix(1);
    while (!note.empty() && note.back() == ' ')
        note.remove_suffix(1);
    // Most notes are ASCII ("generic term"), compared without a string made.
    if (FileEncoding::isAscii(note)) {
        for (std::string_view name : asciiNames) {
            if (name.size() != note.size())
                continue;
            bool same = true;
            for (std::size_t i = 0; same && i < name.size(); ++i) {
                const char c = note[i];
                same = (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) == name[i];
            }
            if (same)
                return true;
        }
        return false;
    }
    return otherNames.contains(encoding.decode(note).toCaseFolded());
}

bool MeaningTerms::clean(std::string_view term, const FileEncoding& encoding, std::string& scratch,
                         std::string_view& cleaned) {
    scratch.clear();
    bool hadNote = false;
    for (std::size_t i = 0; i < term.size();) {
        if (term[i] == '(' && (i == 0 || term[i - 1] == ' ')) {
            const std::size_t close = closing(term, i);
            if (close != std::string_view::npos &&
                (close + 1 == term.size() || term[close + 1] == ' ')) {
                if (namesAntonym(term.substr(i + 1, close - i - 1), encoding))
                    return false;
                hadNote = true;
                i = close + 1;
                continue;
            }
        }
        scratch.push_back(term[i++]);
    }
    if (!hadNote) {
        cleaned = term;
        return !term.empty();
    }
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
