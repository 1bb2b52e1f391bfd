// SPDX-License-Identifier: MIT
#include "thesaurus/SeedResolver.h"

#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/WordNetExceptions.h"

#include <QStringList>

SeedResolver::SeedResolver(ThesaurusClient& thesaurus, HunspellStemmer* stemmer,
                           WordNetExceptions* exceptions)
    : m_thesaurus(thesaurus)
    , m_stemmer(stemmer && stemmer->isAvailable() ? stemmer : nullptr)
    , m_exceptions(exceptions) {}

SeedResolver::Entry SeedResolver::resolve(const QString& seed, bool exact) {
    Entry entry{seed, m_thesaurus.headwordOf(seed), false};
    entry.isOwnEntry = entry.headword.has_value();
    if (entry.isOwnEntry || exact)
        return entry;

    // Entries are found without regard to case, so a form met before in
    // another case has no entry either.
    QStringList tried{seed};
    const auto answers = [&](const QString& candidate) {
        if (tried.contains(candidate, Qt::CaseInsensitive))
            return false;
        tried.append(candidate);
        entry.headword = m_thesaurus.headwordOf(candidate);
        return entry.headword.has_value();
    };
    // The punctuation needs no dictionary: "car," is "car" with or without one.
    const QString trimmed = trimPunctuation(seed);
    if (trimmed.isEmpty() || answers(trimmed))
        return entry;
    if (m_stemmer) {
        for (const QString& stem : m_stemmer->stems(trimmed)) {
            if (answers(stem))
                return entry;
        }
    }
    // Hunspell's English dictionary lists "ran" and "mice" as words of their
    // own, and WordNet's lists know their bases.
    if (m_exceptions) {
        for (const QString& base : m_exceptions->basesOf(trimmed)) {
            if (answers(base))
                return entry;
        }
    }
    return entry;
}

QString SeedResolver::trimPunctuation(const QString& word) {
    qsizetype begin = 0;
    qsizetype end = word.size();
    while (begin < end && word.at(begin).isPunct())
        ++begin;
    while (end > begin && word.at(end - 1).isPunct())
        --end;
    return word.mid(begin, end - begin);
}
