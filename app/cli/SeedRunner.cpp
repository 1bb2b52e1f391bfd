// SPDX-License-Identifier: MIT
#include "app/cli/SeedRunner.h"

#include "app/cli/CliOptions.h"
#include "app/cli/ProgressLine.h"
#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/SeedResolver.h"
#include "thesaurus/SynonymExpansion.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/automation/ThesaurusServerRegistration.h"

#include <cstdio>

void writeErr(const QString& text) {
    ProgressLine::eraseShown();
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

SeedRunner::SeedRunner(const CliOptions& options)
    : m_level(options.level)
    , m_exact(options.exact) {
    const QString language =
        options.language.isEmpty() ? ThesaurusLocator::defaultLanguage() : options.language;
    if (!options.exact) {
        const QStringList dirs = HunspellStemmer::defaultSearchDirs();
        const QString aff = !options.dictionary.isEmpty()
                                ? options.dictionary
                                : HunspellStemmer::findDictionary(dirs, language);
        m_stemmer = std::make_unique<HunspellStemmer>(aff);
        if (!m_stemmer->isAvailable()) {
            const QString missing =
                !options.dictionary.isEmpty()
                    ? QStringLiteral("Hunspell dictionary %1 (with its .dic) not found").arg(aff)
                    : HunspellStemmer::notFoundMessage(dirs, language);
            writeErr(QStringLiteral("verbaloom-cli: %1: stems are off, seed words without an "
                                    "entry of their own lose only their punctuation\n")
                         .arg(missing));
        }
    }
    // One run, many entries: mapped, the thesaurus costs no system call per
    // entry, and the process ends before the pages it keeps matter.
    ThesaurusServerClass serverClass;
    serverClass.datPath = options.thesaurus;
    serverClass.language = language;
    serverClass.access = MyThesReader::EntryAccess::Mapping;
    // The window's English is language 1033; another is named by its tag.
    if (!options.language.isEmpty())
        serverClass.languageId = options.language;
    registerThesaurusServerClass(serverClass);
    m_client = std::make_unique<ThesaurusClient>(nullptr, m_notifier);
    m_client->setLanguageId(serverClass.languageId);
    m_client->CreateWordApp();
    m_resolver = std::make_unique<SeedResolver>(*m_client, m_stemmer.get());
}

SeedRunner::~SeedRunner() {
    m_client->ReleaseWordApp();
}

void SeedRunner::open() {
    m_client->WordApp()->Connect();
}

void SeedRunner::setLine(qint64 line) {
    m_line = line;
    m_notifier.setLine(line);
}

std::vector<SeedColumn> SeedRunner::columnsOf(const WordList& seeds) {
    std::vector<SeedColumn> columns;
    columns.reserve(std::size_t(seeds.count()));
    for (qsizetype i = 0; i < seeds.count(); ++i) {
        const QString seed = seeds.at(i);
        // The resolver takes punctuation off even without stems; --exact promises neither.
        SeedResolver::Entry entry{seed, std::nullopt, false};
        if (m_exact) {
            entry.headword = m_client->headwordOf(seed);
            entry.isOwnEntry = entry.headword.has_value();
        } else {
            entry = m_resolver->resolve(seed);
        }
        if (!entry.headword)
            writeErr(
                QStringLiteral("verbaloom-cli: %1no entry for %2\n")
                    .arg(m_line > 0 ? QStringLiteral("line %1: ").arg(m_line) : QString(), seed));
        columns.push_back(
            {seed, entry.headword,
             LoadSynonymsByLevel(*m_client, m_notifier, entry.lookupWord(), m_level)});
    }
    return columns;
}
