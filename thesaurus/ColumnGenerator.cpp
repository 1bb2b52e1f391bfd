// SPDX-License-Identifier: MIT
#include "thesaurus/ColumnGenerator.h"

#include "thesaurus/SeedResolver.h"
#include "thesaurus/SynonymExpansion.h"
#include "thesaurus/ThesaurusClient.h"

ColumnGenerator::ColumnGenerator(ThesaurusClient& thesaurus, MessageNotifier& notifier,
                                 HunspellStemmer* stemmer)
    : m_thesaurus(thesaurus)
    , m_notifier(notifier)
    , m_stemmer(stemmer) {}

std::vector<SeedColumn> ColumnGenerator::generate(const WordList& seeds, const Options& options,
                                                  const Progress& progress) {
    SeedResolver resolver(m_thesaurus, m_stemmer);
    std::vector<SeedColumn> columns;
    columns.reserve(std::size_t(seeds.count()));
    for (qsizetype i = 0; i < seeds.count(); ++i) {
        const int number = int(i + 1);
        const QString seed = seeds.at(i);
        if (progress.seedStarted)
            progress.seedStarted(number, seed);
        const SeedResolver::Entry entry = resolver.resolve(seed, options.exact);
        columns.push_back(
            {seed, entry.headword, entry.isFromOtherEntry(),
             LoadSynonymsByLevel(m_thesaurus, m_notifier, entry.lookupWord(), options.level)});
        if (progress.columnDone)
            progress.columnDone(number, columns.back());
    }
    return columns;
}
