// SPDX-License-Identifier: MIT
// The yardstick for verbaloom-cli: the same expansion by level written
// directly on libmythes with a hash set of lower-cased words, printing the
// same JSON. No Qt. Usage: mythes-expand IDX DAT LEVEL WORD...

#include <cstdio> // mythes.hxx uses FILE without including it

#include <mythes.hxx>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Words = std::vector<std::string>;

std::string lowered(const std::string& word) {
    std::string key = word;
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Appends word unless held already, ignoring case.
void add(Words& list, std::unordered_set<std::string>& held, const std::string& word) {
    if (held.insert(lowered(word)).second)
        list.push_back(word);
}

// Terms after the part of speech, annotations taken off, antonyms and empty terms left out.
Words lookup(MyThes& thesaurus, const std::string& word) {
    Words result;
    std::unordered_set<std::string> held;
    const std::string key = lowered(word);
    mentry* meanings = nullptr;
    const int count = thesaurus.Lookup(key.c_str(), int(key.size()), &meanings);
    for (int m = 0; m < count; ++m) {
        for (int i = 0; i < meanings[m].count; ++i) {
            std::string term = meanings[m].psyns[i];
            if (term.ends_with(" (antonym)"))
                continue;
            for (const char* annotation :
                 {" (generic term)", " (similar term)", " (related term)"}) {
                if (term.ends_with(annotation)) {
                    term.resize(term.size() - std::strlen(annotation));
                    break;
                }
            }
            if (!term.empty())
                add(result, held, term);
        }
    }
    thesaurus.CleanUpAfterLookup(&meanings, count);
    return result;
}

void merge(Words& target, std::unordered_set<std::string>& held, const Words& source) {
    for (const std::string& word : source)
        add(target, held, word);
}

Words byLevel(MyThes& thesaurus, const std::string& seed, int level) {
    Words result;
    std::unordered_set<std::string> held;
    Words pass = lookup(thesaurus, seed);
    merge(result, held, pass);
    for (int i = 1; i < level; ++i) {
        Words next;
        std::unordered_set<std::string> nextHeld;
        for (const std::string& word : pass)
            merge(next, nextHeld, lookup(thesaurus, word));
        pass = std::move(next);
        merge(result, held, pass);
    }
    return result;
}

void putJson(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fputs("Usage: mythes-expand IDX DAT LEVEL WORD...\n", stderr);
        return 2;
    }
    MyThes thesaurus(argv[1], argv[2]);
    const int level = std::atoi(argv[3]);
    std::string out = "{\"level\": " + std::to_string(level) + ", \"columns\": [";
    for (int a = 4; a < argc; ++a) {
        if (a > 4)
            out += ", ";
        out += "{\"seed\": ";
        putJson(out, argv[a]);
        // The entry is found by the lower-cased word, which is how the
        // thesaurus spells its headwords.
        const std::string key = lowered(argv[a]);
        mentry* meanings = nullptr;
        const int count = thesaurus.Lookup(key.c_str(), int(key.size()), &meanings);
        thesaurus.CleanUpAfterLookup(&meanings, count);
        out += ", \"headword\": ";
        if (count > 0)
            putJson(out, key);
        else
            out += "null";
        out += ", \"words\": [";
        const Words words = byLevel(thesaurus, argv[a], level);
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (w > 0)
                out += ", ";
            putJson(out, words[w]);
        }
        out += "]}";
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
