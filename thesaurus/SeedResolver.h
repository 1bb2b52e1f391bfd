// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

class HunspellStemmer;
class ThesaurusClient;
class WordNetExceptions;

/**
 * Finds the thesaurus entry a seed word is answered from.
 *
 * A seed with an entry of its own is answered from it, exactly as typed. A
 * seed without one is tried, in this order, as its form without leading and
 * trailing punctuation, then as the stems Hunspell gives for that form, then
 * as the bases WordNet's exception lists give for it ("ran" is "run"); the
 * first that has an entry answers, unless exactness is asked for. Only seed
 * words go through this.
 */
class SeedResolver {
public:
    struct Entry {
        /** The seed word as typed. */
        QString seed;
        /** The headword of the entry used, as the thesaurus spells it; none when there is none. */
        std::optional<QString> headword;
        /** The seed has an entry of its own. */
        bool isOwnEntry = false;

        /** The word the expansion runs from: the seed itself unless another entry answers it. */
        QString lookupWord() const { return isFromOtherEntry() ? *headword : seed; }
        /** The seed is answered from an entry that is not its own. */
        bool isFromOtherEntry() const { return headword.has_value() && !isOwnEntry; }
    };

    /**
     * stemmer nullptr, or one without a dictionary: no stems are tried,
     * punctuation still is; exceptions nullptr: no bases are tried.
     */
    SeedResolver(ThesaurusClient& thesaurus, HunspellStemmer* stemmer,
                 WordNetExceptions* exceptions = nullptr);

    /**
     * The entry seed is answered from; exact: its own or none, with neither
     * punctuation, stems nor bases tried. Failures of the thesaurus (connecting to
     * it, say) propagate.
     */
    Entry resolve(const QString& seed, bool exact = false);

    /** word without its leading and trailing punctuation. */
    static QString trimPunctuation(const QString& word);

private:
    ThesaurusClient& m_thesaurus;
    HunspellStemmer* m_stemmer;
    WordNetExceptions* m_exceptions;
};
