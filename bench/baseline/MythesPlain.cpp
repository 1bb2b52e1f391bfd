// SPDX-License-Identifier: MIT
// A plainer yardstick for batches than mythes-expand: what a scripter's first
// program on libmythes would do. Lines read with std::getline, each word's
// synonyms merged into a std::unordered_set, and only "line", "seed" and
// "words" written, without escaping. No Qt.
// Usage: mythes-plain IDX DAT LEVEL FILE

#include <cstdio> // mythes.hxx uses FILE without including it

#include <mythes.hxx>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// A word's terms, each without its note in parentheses at the end ("motor
// vehicle (generic term)"), antonyms left out, so that a level 2 looks up
// the words verbaloom-cli and mythes-expand look up.
std::vector<std::string> synonyms(MyThes& thesaurus, const std::string& word) {
    std::vector<std::string> found;
    std::string key = word;
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    mentry* meanings = nullptr;
    const int count = thesaurus.Lookup(key.data(), int(key.size()), &meanings);
    for (int m = 0; m < count; ++m) {
        for (int t = 0; t < meanings[m].count; ++t) {
            std::string term = meanings[m].psyns[t];
            if (term.ends_with(" (antonym)"))
                continue;
            if (term.ends_with(')')) {
                if (const std::size_t open = term.rfind(" ("); open != std::string::npos)
                    term.resize(open);
            }
            found.push_back(std::move(term));
        }
    }
    thesaurus.CleanUpAfterLookup(&meanings, count);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: mythes-plain IDX DAT LEVEL FILE\n";
        return 2;
    }
    MyThes thesaurus(argv[1], argv[2]);
    const int level = std::atoi(argv[3]);
    std::ifstream input(argv[4]);
    std::string line;
    long number = 0;
    while (std::getline(input, line)) {
        ++number;
        std::cout << "{\"line\": " << number << ", \"columns\": [";
        std::istringstream seeds(line);
        std::string seed;
        bool firstColumn = true;
        while (seeds >> seed) {
            std::unordered_set<std::string> held;
            std::vector<std::string> words;
            std::vector<std::string> pass{seed};
            for (int l = 0; l < level; ++l) {
                std::vector<std::string> next;
                for (const std::string& word : pass) {
                    for (std::string& synonym : synonyms(thesaurus, word)) {
                        if (held.insert(synonym).second) {
                            words.push_back(synonym);
                            next.push_back(std::move(synonym));
                        }
                    }
                }
                pass = std::move(next);
            }
            std::cout << (firstColumn ? "" : ", ") << "{\"seed\": \"" << seed << "\", \"words\": [";
            for (std::size_t w = 0; w < words.size(); ++w)
                std::cout << (w > 0 ? ", \"" : "\"") << words[w] << '"';
            std::cout << "]}";
            firstColumn = false;
        }
        std::cout << "]}\n";
    }
    return 0;
}
