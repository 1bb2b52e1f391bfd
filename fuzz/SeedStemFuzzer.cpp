// SPDX-License-Identifier: MIT
// The seed-word fallback on any text: the punctuation trim, and Hunspell's
// stems of what it leaves, from the installed English dictionary.

#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/SeedResolver.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static HunspellStemmer stemmer(ThesaurusLanguage::usEnglish().dictionary());
    if (!stemmer.isAvailable())
        std::abort(); // nothing would be fuzzed: the dictionary must be installed

    const QString word = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString trimmed = SeedResolver::trimPunctuation(word);
    if (!word.contains(trimmed))
        std::abort();
    if (!trimmed.isEmpty() && (trimmed.front().isPunct() || trimmed.back().isPunct()))
        std::abort();
    if (SeedResolver::trimPunctuation(trimmed) != trimmed)
        std::abort();
    for (const QString& stem : stemmer.stems(trimmed)) {
        if (stem.isNull())
            std::abort();
    }
    return 0;
}
