// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/MyThesReader.h"

#include "thesaurus/mythes/HeadwordTable.h"
#include "thesaurus/mythes/KeptAnswers.h"
#include "thesaurus/mythes/LabelTable.h"
#include "thesaurus/mythes/MeaningTerms.h"
#include "thesaurus/mythes/MyThesIndex.h"
#include "thesaurus/mythes/SenseIds.h"
#include "thesaurus/mythes/TermIds.h"

#include <algorithm>
#include <array>

const qint64 MyThesReader::maxIdxSize = MyThesIndex::maxSize;

MyThesReader::MyThesReader(const QString& datPath, const QString& idxPath, EntryAccess access,
                           const QString& language)
    : m_idxPath(idxPath)
    , m_entries(datPath, access)
    , m_table(std::make_shared<WordTable>(m_entries.expectedWords()))
    , m_terms(std::make_unique<TermIds>(*m_table, m_entries.encoding(), m_entries.expectedWords()))
    , m_senses(std::make_shared<SenseTable>())
    , m_senseIds(std::make_unique<SenseIds>(*m_senses, m_entries.encoding(),
                                            LabelTable::forThesaurus(language, datPath)))
    , m_kept(std::make_unique<KeptAnswers>(m_table, m_senses)) {
    if (idxPath.isEmpty()) {
        auto walked = std::make_unique<HeadwordTable>();
        m_entries.walk(*walked);
        m_index = std::make_unique<MyThesIndex>(std::move(walked), m_entries.encoding());
        return;
    }
    m_index = std::make_unique<MyThesIndex>(idxPath, m_entries.encoding(), datPath,
                                            m_entries.firstEntry(), m_entries.size());
}

MyThesReader::~MyThesReader() = default;

qsizetype MyThesReader::entryCount() const {
    return m_index->entryCount();
}

const LabelTable& MyThesReader::labelTable() const {
    return m_senseIds->labelTable();
}

QStringList MyThesReader::headwords() const {
    return m_index->headwords();
}

void MyThesReader::findEntries(QStringView word, std::optional<WordTable::Id> folded) {
    if (folded && m_foundFor == folded)
        return;
    m_foundFor.reset(); // until found: a failed search leaves m_found in no known state
    m_index->find(encoding().folded(word), m_found);
    m_foundFor = folded;
}

template <typename OnLine>
void MyThesReader::readEntries(QStringView word, std::optional<WordTable::Id> folded,
                               OnLine&& onLine) {
    findEntries(word, folded);
    for (const EntryLocation& location : m_found)
        m_entries.read(
            location.headword, location, [&] { return m_index->placeOf(location, datPath()); },
            onLine);
}

std::shared_ptr<const SynonymAnswer> MyThesReader::answer(const QString& word) {
    return answerOf(m_table->intern(word));
}

std::shared_ptr<const SynonymAnswer> MyThesReader::answerOf(WordTable::Id asked) {
    // Words alike but for case have one answer.
    const WordTable::Id folded = m_table->foldedId(asked);
    if (const SynonymAnswer* kept = m_kept->find(folded))
        return m_kept->share(*kept);
    findEntries(m_table->view(asked), folded);
    readAnswer(m_found);
    if (m_ends.empty())
        return m_kept->share(m_kept->keepNone(folded));
    return m_kept->share(m_kept->keep(folded, m_ids, m_notes, m_ends, m_labels, m_merged));
}

bool MyThesReader::withoutNotes(std::string_view term, std::size_t open, std::string_view& words,
                                quint32& notes) {
    // Most terms with notes have one, at their end, and one of a few
    // ("word (generic term)"): a note met lately needs no second look.
    if (term.back() == ')' && open >= 2 && term[open - 1] == ' ') {
        const quint32 known = m_senseIds->knownNote(term.substr(open + 1, term.size() - open - 2));
        const std::string_view before = term.substr(0, open - 1);
        if (known != 0 && MeaningTerms::isSqueezed(before)) {
            words = before;
            notes = known;
            return true;
        }
    }
    std::string_view noteBytes;
    const bool kept = MeaningTerms::clean(term, open, m_termBytes, m_noteBytes, words, noteBytes);
    notes = m_senseIds->notes(noteBytes);
    return kept;
}

void MyThesReader::readAnswer(const std::vector<EntryLocation>& locations) {
    m_ids.clear();
    m_notes.clear();
    m_ends.clear();
    m_labels.clear();
    // Every entry of the word, meaning after meaning, as one entry's are.
    bool antonyms = false;
    const auto onLine = [&](std::string_view line) {
        const MeaningTerms::Fields fields = MeaningTerms::fields(line);
        const quint32 label = m_senseIds->label(fields.label);
        antonyms = antonyms || m_senses->labelIsAntonym(label);
        m_labels.push_back(label);
        // The line's terms are found first and looked up after, each asked
        // for ahead: the lookups' waits for memory then overlap. Compiling
        // English took 0.950 of the CPU time of not asking ahead (quartiles
        // 0.842 to 1.047, 300 pairs; 0.933 in a run of 150), `script/bench
        // --compile --before` such a build.
        m_lineTerms.clear();
        m_lineWords.clear();
        m_lineWords.reserve(line.size()); // never moves: cleaned terms are shorter than the line
        MeaningTerms::forEach(fields.terms, [&](std::string_view term) {
            std::string_view words = term;
            quint32 notes = 0;
            const std::size_t open = term.find('(');
            if (open != std::string_view::npos && !withoutNotes(term, open, words, notes))
                return;
            if (words.data() == m_termBytes.data()) { // reused by the next term
                const std::size_t at = m_lineWords.size();
                m_lineWords.append(words);
                words = std::string_view(m_lineWords).substr(at, words.size());
            }
            m_lineTerms.push_back({m_terms->hashed(words), notes});
            m_terms->prefetch(m_lineTerms.back().words);
        });
        for (const LineTerm& term : m_lineTerms) {
            const WordTable::Id id = m_terms->idOf(term.words);
            if (id == TermIds::none)
                continue;
            m_ids.push_back(id);
            antonyms = antonyms || m_senses->notesAreAntonym(term.notes);
            m_notes.push_back(term.notes);
        }
        m_ends.push_back(quint32(m_ids.size()));
    };
    for (const EntryLocation& location : locations)
        m_entries.read(
            location.headword, location, [&] { return m_index->placeOf(location, datPath()); },
            onLine);
    // The merged list every lookup of the word asks for, worked out once:
    // the related words, antonyms left out. Most answers have none.
    std::span<const WordTable::Id> related = m_ids;
    if (antonyms) {
        m_taken.clear();
        std::size_t term = 0;
        for (std::size_t meaning = 0; meaning < m_ends.size(); ++meaning) {
            for (; term < m_ends[meaning]; ++term) {
                if (m_senses->relation(m_labels[meaning], m_notes[term]) != Relation::Antonym)
                    m_taken.push_back(m_ids[term]);
            }
        }
        related = m_taken;
    }
    m_merger.merge(*m_table, related, m_merged);
}

WordTable::Id MyThesReader::headwordId(const TermIds::Hashed& hashed) {
    const std::string_view bytes = hashed.bytes;
    // A headword with a printable ASCII character at either end reads as the
    // term of its bytes would (nothing to trim), and is found through the
    // table of terms: the terms spelled alike met later are then found there
    // at once, and no string is made for it. Compiling English took 5 % fewer
    // instructions (823.8 million against 867.7, `valgrind --tool=cachegrind
    // build/app/cli/verbaloom-cli --compile`) and 0.876 of the CPU time
    // (quartiles 0.768 to 1.028, 150 pairs of `script/bench --compile
    // --before` a build that interns every headword).
    const auto plainEnd = [](char c) { return c > ' ' && c < '\x7f'; };
    if (!bytes.empty() && plainEnd(bytes.front()) && plainEnd(bytes.back())) {
        const WordTable::Id id = m_terms->idOf(hashed);
        if (id != TermIds::none)
            return id;
    }
    return m_table->intern(encoding().decode(bytes));
}

void MyThesReader::forEachAnswer(
    const std::function<void(WordTable::Id folded, WordTable::Id headword,
                             const SynonymAnswer& answer)>& onAnswer) {
    std::vector<MyThesIndex::Listed> all;
    all.reserve(std::size_t(m_index->entryCount()));
    m_index->entries(all);
    // Each entry under its headword's folded form; those alike together, in
    // the order of the .dat, as a lookup of any of them reads them.
    // Twelve bytes: a thesaurus of at most 1 GB has fewer entries than a u32 counts.
    struct Entry {
        WordTable::Id folded;
        WordTable::Id headword;
        quint32 at; // in all
    };
    // Every headword is met, and most are new: the tables made as large as
    // they will grow to at once are not rehashed on the way. Compiling English
    // took 0.955 of the CPU time of growing them (quartiles 0.849 to 1.091,
    // 300 pairs; 0.953 in a run of 150), `script/bench --compile --before` a
    // build that grows them: no gain to tell.
    m_table->reserve(all.size() + all.size() / 4);
    m_terms->reserve(all.size() + all.size() / 4);
    std::vector<Entry> entries;
    entries.reserve(all.size());
    // Each asked for a few headwords ahead, as a line's terms are: compiling
    // English took 0.957 of the CPU time of not asking (quartiles 0.823 to
    // 1.086, 300 pairs), and with both 0.933 against neither (0.774 to 1.049,
    // 300 pairs), `script/bench --compile --before` such a build.
    constexpr std::size_t ahead = 8;
    std::array<TermIds::Hashed, ahead> coming;
    const auto lookAhead = [&](std::size_t i) {
        coming[i % ahead] = m_terms->hashed(m_index->headwordOf(all[i]));
        m_terms->prefetch(coming[i % ahead]);
    };
    for (std::size_t i = 0; i < std::min(ahead, all.size()); ++i)
        lookAhead(i);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TermIds::Hashed hashed = coming[i % ahead];
        if (i + ahead < all.size())
            lookAhead(i + ahead);
        const WordTable::Id headword = headwordId(hashed);
        entries.push_back({m_table->foldedId(headword), headword, quint32(i)});
    }
    // By folded id, in one pass over their counts (ids are dense), then
    // each headword's few entries by offset. An index in the order of the
    // .dat has them so already (the headwords got their ids in its order):
    // sorted anyway, English's compile took 8,720 page faults instead of
    // 8,150 (`/usr/bin/time -f %R build/app/cli/verbaloom-cli --compile`).
    const auto before = [&all](const Entry& a, const Entry& b) {
        return a.folded != b.folded ? a.folded < b.folded : all[a.at].offset < all[b.at].offset;
    };
    if (!std::is_sorted(entries.begin(), entries.end(), before)) {
        std::vector<quint32> starts(std::size_t(m_table->size()) + 1, 0);
        for (const Entry& entry : entries)
            ++starts[entry.folded + 1];
        for (std::size_t id = 1; id < starts.size(); ++id)
            starts[id] += starts[id - 1];
        std::vector<Entry> byFolded(entries.size());
        for (const Entry& entry : entries)
            byFolded[starts[entry.folded]++] = entry;
        entries = std::move(byFolded);
        for (std::size_t first = 0; first < entries.size();) {
            std::size_t end = first + 1;
            while (end < entries.size() && entries[end].folded == entries[first].folded)
                ++end;
            if (end - first > 1)
                std::stable_sort(entries.begin() + std::ptrdiff_t(first),
                                 entries.begin() + std::ptrdiff_t(end), before);
            first = end;
        }
    }
    std::vector<EntryLocation> locations;
    std::vector<quint32> data;
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first;
        locations.clear();
        for (; end < entries.size() && entries[end].folded == entries[first].folded; ++end)
            locations.push_back(m_index->location(all[entries[end].at]));
        readAnswer(locations);
        // Laid out as a kept answer is, in a buffer of its own.
        const bool apart = m_merged.size() != m_ids.size();
        data.assign(m_ends.begin(), m_ends.end());
        data.insert(data.end(), m_labels.begin(), m_labels.end());
        data.insert(data.end(), m_ids.begin(), m_ids.end());
        data.insert(data.end(), m_notes.begin(), m_notes.end());
        if (apart)
            data.insert(data.end(), m_merged.begin(), m_merged.end());
        const SynonymAnswer answer(m_table, m_senses.get(), data.data(), int(m_ends.size()),
                                   m_ids.size(), m_merged.size());
        onAnswer(entries[first].folded, entries[first].headword, answer);
        first = end;
    }
}

std::vector<QStringList> MyThesReader::lookup(const QString& word) {
    const std::shared_ptr<const SynonymAnswer> found = answer(word);
    std::vector<QStringList> meanings;
    for (int m = 1; m <= found->meaningCount(); ++m)
        meanings.push_back(found->meaning(m));
    return meanings;
}

std::optional<QString> MyThesReader::headwordOf(const QString& word) {
    // Known for a word asked before without reading the index again.
    const WordTable::Id folded = m_table->foldedId(m_table->intern(word));
    KeptAnswers::Headword kept = m_kept->headword(folded);
    if (!kept.known) {
        findEntries(word, folded);
        if (!m_found.empty())
            kept.id = m_table->intern(encoding().decode(m_found.front().headword));
        m_kept->keepHeadword(folded, kept.id);
    }
    if (!kept.id)
        return std::nullopt;
    return m_table->text(*kept.id);
}

std::vector<QByteArray> MyThesReader::meaningLines(const QString& word) {
    std::vector<QByteArray> lines;
    readEntries(word, std::nullopt, [&](std::string_view line) {
        lines.emplace_back(line.data(), qsizetype(line.size()));
    });
    return lines;
}
