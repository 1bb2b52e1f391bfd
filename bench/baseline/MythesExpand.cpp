// SPDX-License-Identifier: MIT
// The yardstick for verbaloom-cli: the same expansion by level written
// directly on libmythes with a hash set of lower-cased words, printing the
// same JSON. No Qt.
// Usage: mythes-expand IDX DAT LEVEL WORD...
//        mythes-expand --batch IDX DAT LEVEL FILE    (FILE - : standard input)
// A batch is what a scripter would write on libmythes: a line at a time, its
// seeds split at spaces and tabs, and nothing kept from one line to the next
// but the open thesaurus. It prints verbaloom-cli --batch's JSON Lines.

#include <cstdio> // mythes.hxx uses FILE without including it

#include <mythes.hxx>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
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

// "level": N, "columns": [...] of seeds, after out.
void putColumns(std::string& out, MyThes& thesaurus, int level, const Words& seeds) {
    out += "\"level\": " + std::to_string(level) + ", \"columns\": [";
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        if (s > 0)
            out += ", ";
        out += "{\"seed\": ";
        putJson(out, seeds[s]);
        // The entry is found by the lower-cased word, which is how the
        // thesaurus spells its headwords.
        const std::string key = lowered(seeds[s]);
        mentry* meanings = nullptr;
        const int count = thesaurus.Lookup(key.c_str(), int(key.size()), &meanings);
        thesaurus.CleanUpAfterLookup(&meanings, count);
        out += ", \"headword\": ";
        if (count > 0)
            putJson(out, key);
        else
            out += "null";
        out += ", \"words\": [";
        const Words words = byLevel(thesaurus, seeds[s], level);
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (w > 0)
                out += ", ";
            putJson(out, words[w]);
        }
        out += "]}";
    }
    out += "]";
}

Words splitSeeds(const std::string& line) {
    Words seeds;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t begin = line.find_first_not_of(" \t\r\v\f", at);
        if (begin == std::string::npos)
            break;
        at = std::min(line.find_first_of(" \t\r\v\f", begin), line.size());
        seeds.push_back(line.substr(begin, at - begin));
    }
    return seeds;
}

int batch(MyThes& thesaurus, int level, std::istream& in) {
    std::string line;
    std::string out;
    for (long number = 1; std::getline(in, line); ++number) {
        const Words seeds = splitSeeds(line);
        out = "{\"line\": " + std::to_string(number) + ", ";
        if (seeds.empty())
            out += "\"columns\": []";
        else if (seeds.size() > 10)
            out += "\"error\": \"at most 10 seed words, not " + std::to_string(seeds.size()) + "\"";
        else
            putColumns(out, thesaurus, level, seeds);
        out += "}\n";
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 6 && std::strcmp(argv[1], "--batch") == 0) {
        MyThes thesaurus(argv[2], argv[3]);
        const int level = std::atoi(argv[4]);
        if (std::strcmp(argv[5], "-") == 0)
            return batch(thesaurus, level, std::cin);
        std::ifstream file(argv[5]);
        if (!file) {
            std::fprintf(stderr, "mythes-expand: cannot read %s\n", argv[5]);
            return 2;
        }
        return batch(thesaurus, level, file);
    }
    if (argc < 5) {
        std::fputs("Usage: mythes-expand IDX DAT LEVEL WORD...\n"
                   "       mythes-expand --batch IDX DAT LEVEL FILE\n",
                   stderr);
        return 2;
    }
    MyThes thesaurus(argv[1], argv[2]);
    const int level = std::atoi(argv[3]);
    std::string out = "{";
    putColumns(out, thesaurus, level, Words(argv + 4, argv + argc));
    out += "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
