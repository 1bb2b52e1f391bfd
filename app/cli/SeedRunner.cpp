// SPDX-License-Identifier: MIT
#include "app/cli/SeedRunner.h"

#include "app/cli/CliOptions.h"
#include "app/cli/CompileRun.h"
#include "app/cli/ConsoleOutput.h"
#include "app/cli/OneWordLines.h"
#include "app/cli/QuotedInput.h"
#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/WordNetExceptions.h"
#include "thesaurus/compiled/CompiledThesaurus.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"

// Builds the thesaurus engine for one command-line run, then turns seeds into columns, meanings
// and details through it. The server finds and opens the thesaurus, the client looks words up
// through the server, and the generator widens seeds through the client with the stemmer and
// exceptions, so they are made in that order. Compiled copies are an aid beside this path: when
// one cannot be used or written, a note goes to standard error and the text answers. The batch
// line set by setLine marks the notes on seeds that follow it.
SeedRunner::SeedRunner(const CliOptions& options)
    : m_options(options.generatorOptions()) {
    // With exact, the stemmer and the exceptions both stay null, and the generator is handed null
    // pointers for them.
    if (!options.exact) {
        // A dictionary named by the caller wins over the language's own, and the note below
        // differs to match.
        const QString aff =
            !options.dictionary.isEmpty() ? options.dictionary : options.language.dictionary();
        m_stemmer = std::make_unique<HunspellStemmer>(aff);
        if (!m_stemmer->isAvailable()) {
            const QString missing =
                !options.dictionary.isEmpty()
                    ? QStringLiteral("Hunspell dictionary %1 (with its .dic) not found: stems are "
                                     "off, seed words without an entry of their own lose only "
                                     "their punctuation")
                          .arg(aff)
                    : options.language.dictionaryNotFoundMessage();
            writeErr(QStringLiteral("verbaloom-cli: %1\n").arg(escapedMessage(missing)));
        }
        if (WordNetExceptions::servesLanguage(options.language.tag()))
            m_exceptions =
                std::make_unique<WordNetExceptions>(WordNetExceptions::installedFolder());
    }
    // One run, many entries: mapped, the thesaurus costs no system call per
    // entry, and the process ends before the pages it keeps matter.
    constexpr MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Mapping;
    m_server =
        options.thesaurus.isEmpty()
            ? std::make_unique<MyThesServer>(access)
            : std::make_unique<MyThesServer>(options.thesaurus, access, options.labelLanguage());
    // A null m_compiled is how the other methods know that caching is off.
    if (!options.noCache)
        m_compiled =
            std::make_unique<CompiledUse>(*m_server, CompiledCache(CompileRun::cacheFolder()));
    m_server->whenCompiledDamaged([](const QString& path) {
        writeErr(QStringLiteral("verbaloom-cli: the compiled thesaurus changed while it was open "
                                "(%1): answering from the text\n")
                     .arg(escapedInput(path)));
    });
    m_client = std::make_unique<ThesaurusClient>(nullptr, m_notifier, *m_server);
    m_client->setLanguage(options.language);
    // Paired with ReleaseWordApp in the destructor; open() connects through the WordApp made here.
    m_client->CreateWordApp();
    m_generator = std::make_unique<ColumnGenerator>(*m_client, m_notifier, m_stemmer.get(),
                                                    m_exceptions.get());
}

SeedRunner::~SeedRunner() {
    // Runs before any member is destroyed, so the server the client was built on is still there.
    m_client->ReleaseWordApp();
}

std::unique_ptr<OneWordLines> SeedRunner::oneWordLines() {
    // Any option beyond a plain level 1 lookup rules the short way out: level 2, a filter, trails
    // or chosen meanings each give null.
    if (!m_compiled || m_options.level != 1 || !m_options.filter.isDefault() || m_options.trails ||
        !m_options.meanings.isEmpty())
        return nullptr;
    try {
        // Opening comes first because readCompiled is asked about the thesaurus that was opened.
        open();
    } catch (const std::exception&) {
        return nullptr; // opening again says why
    }
    if (!m_compiled->readCompiled())
        return nullptr;
    return std::make_unique<OneWordLines>(*m_client, m_options.max);
}

void SeedRunner::open() {
    m_client->WordApp()->Connect(m_client->language());
}

void SeedRunner::setLine(qint64 line) {
    // Kept twice: m_line for the notes columnsOf writes itself, the notifier's for messages shown
    // through it.
    m_line = line;
    m_notifier.setLine(line);
}

void SeedRunner::prefetchSeeds(std::string_view text, int step) {
    // A hint needs no more than a line's seeds, and no word longer than a
    // headword is: a long line costs its hints no more than a short one.
    constexpr std::size_t longestHinted = 1024;
    constexpr std::size_t longestWord = 128;
    // The cut may fall inside a word, whose hint is then for its first part only; the lookup
    // itself does not use this text.
    text = text.substr(0, longestHinted);
    int seeds = 0;
    std::size_t at = 0;
    while (at < text.size() && seeds < CliOptions::maxSeeds) {
        // Bytes up to 32 separate words. The cast matters where char is signed: bytes of a
        // non-ASCII letter would be negative there and count as separators.
        while (at < text.size() && quint8(text[at]) <= 32)
            ++at;
        const std::size_t begin = at;
        while (at < text.size() && quint8(text[at]) > 32)
            ++at;
        // Trailing blanks leave an empty word, which gets no hint. A word over 128 bytes gets none
        // either, yet counts towards maxSeeds. "big  cat" hints bytes 0 to 2 and 5 to 7.
        if (at > begin && at - begin <= longestWord)
            m_client->prefetchHeadword(text.substr(begin, at - begin), step);
        ++seeds;
    }
}

std::vector<SeedColumn> SeedRunner::columnsOf(const WordList& seeds) {
    ColumnGenerator::Progress progress;
    // Called with a finished column; one without a headword had no entry. The line is named only
    // when setLine gave one above 0.
    progress.columnDone = [this](int, const SeedColumn& column) {
        if (!column.headword)
            writeErr(QStringLiteral("verbaloom-cli: %1no entry for %2\n")
                         .arg(m_line > 0 ? QStringLiteral("line %1: ").arg(m_line) : QString(),
                              quotedInput(column.seed)));
    };
    return m_generator->generate(seeds, m_options, progress);
}

SeedMeanings SeedRunner::meaningsOf(const QString& word) {
    return m_generator->meaningsOf(word, m_options);
}

std::optional<QString> SeedRunner::meaningsProblem() {
    for (const MeaningChoice::Seed& chosen : m_options.meanings.seeds()) {
        const SeedMeanings found = meaningsOf(chosen.seed);
        const qsizetype count = qsizetype(found.meanings.size());
        // Only the last number chosen is compared, which relies on the list being non-empty and
        // ascending: 1 and 4 chosen from 3 meanings fail on the 4.
        if (chosen.numbers.back() > count)
            return CliOptions::meaningsLacking(chosen.seed, found.headword.has_value(), count,
                                               chosen.numbers.back());
    }
    return std::nullopt;
}

std::vector<ColumnDetails> SeedRunner::detailsOf(const std::vector<SeedColumn>& columns) {
    std::vector<ColumnDetails> details;
    details.reserve(columns.size());
    // In the order of columns, since SeedColumns::writeJson pairs the two by index.
    for (const SeedColumn& column : columns)
        details.emplace_back(*m_client, column, m_options.filter);
    return details;
}

void SeedRunner::noteMeaningsWithoutKind() {
    if (const qint64 count = m_client->meaningsWithoutKind(); count > 0)
        writeErr(QStringLiteral("verbaloom-cli: --kind left out %1 meaning%2 whose label names no "
                                "kind of word\n")
                     .arg(count)
                     .arg(count == 1 ? QString() : QStringLiteral("s")));
}

void SeedRunner::noteRefused(const CompiledUse::Refusal& refusal) {
    // One note a run, whichever refusal comes first, as compileFirst and compileLater both report
    // through here.
    if (m_notedRefusal)
        return;
    m_notedRefusal = true;
    writeErr((refusal.kind == CompiledUse::Refusal::Kind::Untrusted
                  ? QStringLiteral("verbaloom-cli: the compiled thesaurus is not used (%1): "
                                   "answering from the text\n")
                  : QStringLiteral("verbaloom-cli: the compiled thesaurus cannot be written (%1): "
                                   "answering from the text\n"))
                 .arg(escapedMessage(refusal.why)));
}

void SeedRunner::compileFirst(bool showWaiting) {
    if (!m_compiled)
        return;
    ThesaurusFiles files;
    try {
        files = m_server->filesOf(m_client->language());
    } catch (const std::exception&) {
        return; // opening says why, as without a compiled copy
    }
    const CompiledCache& cache = m_compiled->cache();
    // Files and label language together name a copy: open, gaveUp, lock and compile must all be
    // given the same pair.
    const QString language = m_server->labelLanguageOf(m_client->language());
    QString distrust;
    // Only asks whether a usable copy is there; what open returns is dropped. distrust is filled
    // when a copy is refused rather than absent.
    if (cache.open(files, language, &distrust))
        return;
    // A refused copy is reported and left alone, not compiled over.
    if (!distrust.isEmpty()) {
        noteRefused({CompiledUse::Refusal::Kind::Untrusted, distrust});
        return;
    }
    if (cache.gaveUp(files, language))
        return;
    // In scope until the method returns, so it spans the compile below.
    CompileLock lock = cache.lock(files, language);
    // This first try does not wait, so the waiting note appears only when another process really
    // holds the lock.
    if (lock.take(false) == CompileLock::Taken::Busy) {
        // Another run compiles it: waiting for its copy costs less than the
        // text would. A lock that cannot be taken is told why by compiling.
        if (showWaiting)
            writeErr(QStringLiteral("\rverbaloom-cli: waiting for another process to compile "
                                    "%1\033[K")
                         .arg(files.datPath));
        lock.take(true);
        // Returns to the line's start and erases it, so the waiting note does not stay on the
        // terminal.
        if (showWaiting)
            writeErr(QStringLiteral("\r\033[K"));
        // Looks again, since the other process may have finished the copy or given up while this
        // one waited. If it did neither, this run compiles after all.
        if (cache.open(files, language) || cache.gaveUp(files, language))
            return;
    }
    try {
        cache.compile(files, language);
    } catch (const CompiledCache::Unwritable& failure) {
        // Failures to compile end here as notes, so the run goes on to answer from the text.
        noteRefused({CompiledUse::Refusal::Kind::Unwritable, QString::fromUtf8(failure.what())});
    } catch (const CompiledCache::Untrusted& failure) {
        noteRefused({CompiledUse::Refusal::Kind::Untrusted, QString::fromUtf8(failure.what())});
    } catch (const std::exception&) {
        // A thesaurus that cannot be read whole: its text says where, line by line.
    }
}

void SeedRunner::compileLater() {
    if (!m_compiled)
        return;
    // A refusal already noted by compileFirst is not repeated, as noteRefused speaks once.
    if (const std::optional<CompiledUse::Refusal> refusal = m_compiled->compileLater())
        noteRefused(*refusal);
}
