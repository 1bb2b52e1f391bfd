// SPDX-License-Identifier: MIT
#include "thesaurus/WordDetails.h"

#include "text/SynonymAnswer.h"
#include "thesaurus/ColumnGenerator.h"
#include "thesaurus/MeaningNumbers.h"
#include "thesaurus/StayOnMeaning.h"
#include "thesaurus/ThesaurusClient.h"

#include <QHash>

#include <algorithm>

// Traces a word of a column back to the answer that brought it in and reads there the meanings,
// label, relation and notes it stands under. at() finds the word's origin in the trail, has read()
// load and index that answer unless it is the one already held, then searches the index by folded
// id. Words of one origin asked for in a row therefore share one load. routeStarts() walks the
// column from its front, asks at() for the level 1 words only and passes their meaning numbers on
// to the words that came through them.
ColumnDetails::ColumnDetails(ThesaurusClient& thesaurus, const SeedColumn& column,
                             const MeaningFilter& filter)
    : m_thesaurus(thesaurus)
    , m_column(column)
    , m_filter(filter) {
    // Without chosen meanings m_chosen stays null, and level 1 takes each meaning the filter lets
    // through.
    if (column.meanings.chosen)
        m_chosen = std::make_unique<MeaningNumbers>(*column.meanings.chosen);
}

ColumnDetails::~ColumnDetails() = default;
ColumnDetails::ColumnDetails(ColumnDetails&&) noexcept = default;

void ColumnDetails::read(int level, quint32 via) {
    const ColumnTrail& trail = m_column.trail;
    // Level 1 asks for the seed by its text. A deeper level names its source by position in the
    // pass before: level 2 with via 5 is word 5 of passes[0], level 3 looks in passes[1].
    m_answer = level == 1 ? m_thesaurus.LoadAnswer(trail.word)
                          : m_thesaurus.LoadAnswerAt(trail.passes[std::size_t(level - 2)], via);
    m_answerLevel = level;
    m_answerVia = via;
    // Emptied before the null check because the entries point at ids inside the answer just
    // replaced.
    m_held.clear();
    if (!m_answer)
        return;
    const SynonymAnswer& answer = *m_answer;
    const MeaningFilter filter = level == 1 ? m_filter : m_filter.beyondSeed();
    const MeaningGate* gate = gateOf(level, via);
    const WordTable& table = *answer.table();
    for (int meaning = 1; meaning <= answer.meaningCount(); ++meaning) {
        if (!filter.takesMeaning(answer.senses().kinds(answer.label(meaning))))
            continue;
        // Marks where this meaning's words begin, so that a refusal by the gate cuts off these
        // alone: with 5 held and 3 added, the list goes back to 5.
        const std::size_t first = m_held.size();
        m_terms.clear();
        for (const WordTable::Id* id = answer.begin(meaning); id != answer.end(meaning); ++id) {
            if (filter.relations.testFlag(answer.relation(meaning, id))) {
                m_held.push_back({table.foldedId(*id), meaning, id});
                m_terms.push_back(*id);
            }
        }
        // The gate judges a meaning by the terms that passed the relation filter, so it can be
        // asked only once they are all collected.
        if (gate && !gate->takes(meaning, table, m_terms))
            m_held.resize(first);
    }
    // Stability matters: equal ids stay in the order met, so at() lands on the lowest meaning
    // first. A word held by meanings 2 and 5 gets meaning 2 and meanings {2, 5}.
    std::stable_sort(m_held.begin(), m_held.end(),
                     [](const Held& a, const Held& b) { return a.folded < b.folded; });
}

WordDetails ColumnDetails::at(qsizetype index) {
    const ColumnTrail& trail = m_column.trail;
    const ColumnTrail::Origin origin = trail.origins.at(std::size_t(index));
    WordDetails details;
    details.level = origin.level;
    if (origin.level == 1) {
        details.via = m_column.headword ? QStringView(*m_column.headword) : QStringView(trail.word);
    } else {
        const WordList& from = trail.passes.at(std::size_t(origin.level - 2));
        details.via = from.viewAt(origin.via);
        // An id names a word only within its own table, so viaId stays unset when the pass uses
        // another one.
        if (from.table() == m_column.words.table())
            details.viaId = from.idAt(origin.via);
    }
    // A null answer is not remembered as a result: the next word of the same origin asks for it
    // again.
    if (!m_answer || m_answerLevel != origin.level || m_answerVia != origin.via)
        read(origin.level, origin.via);
    // Level and via are already filled in here; meaning stays 0 and senses null.
    if (!m_answer)
        return details;

    const SynonymAnswer& answer = *m_answer;
    const WordTable& table = *answer.table();
    const WordList& words = m_column.words;
    // With a shared table the id folds directly; otherwise the word is searched by its text, and
    // one the answer's table lacks cannot be in the answer.
    const std::optional<WordTable::Id> folded =
        words.table() == answer.table() ? std::optional(table.foldedId(words.idAt(index)))
                                        : table.findFolded(words.viewAt(index));
    if (!folded)
        return details;
    auto held = std::lower_bound(m_held.begin(), m_held.end(), *folded,
                                 [](const Held& h, WordTable::Id id) { return h.folded < id; });
    // The search stops at the first id not below the one sought, which may belong to another word.
    if (held == m_held.end() || held->folded != *folded)
        return details;
    const SenseTable& senses = answer.senses();
    details.meaning = held->meaning;
    details.senses = &senses;
    details.label = answer.label(held->meaning);
    details.kinds = senses.kinds(details.label);
    details.relation = answer.relation(held->meaning, held->term);
    details.notes = answer.notes(held->term);
    // Entries of one word run in meaning order, so comparing with the last number is enough to
    // drop a word listed twice in one meaning.
    for (; held != m_held.end() && held->folded == *folded; ++held) {
        if (details.meanings.isEmpty() || details.meanings.back() != held->meaning)
            details.meanings.append(held->meaning);
    }
    return details;
}

const MeaningGate* ColumnDetails::gateOf(int level, quint32 via) {
    if (level == 1)
        return m_chosen.get();
    if (!m_column.meanings.staysOnMeaning)
        return nullptr;
    const ColumnTrail& trail = m_column.trail;
    // Built once from the first pass and kept for later answers; lookingUp() must name the source
    // word before the gate is asked about that word's meanings.
    if (!m_stay)
        m_stay = std::make_unique<StayOnMeaning>(trail.passes.front(),
                                                 m_column.meanings.headword.value_or(trail.word));
    m_stay->lookingUp(trail.passes[std::size_t(level - 2)], via);
    return m_stay.get();
}

std::vector<int> ColumnDetails::routeStarts() {
    const ColumnTrail& trail = m_column.trail;
    const WordList& words = m_column.words;
    if (words.isEmpty())
        return {};
    const WordTable* table = words.table().get();
    // Each word's start by its folded id in the column's table, one more
    // (0: not met yet): the word a later one came through stands before it
    // in the column. A slot for every id of the table against a hash of the
    // ids met: the window's Generate of W at level 3 grouped by meaning took
    // 1.14 of the time of the same ungrouped (quartiles 1.10 to 1.19, 60
    // pairs) against 1.42 (1.39 to 1.44),
    // `build/bench/bench_generate --benchmark_filter=GroupedAgainstPlain`.
    // Reading the details may add words to the table: the slots grow with it.
    std::vector<int> startOf(std::size_t(table->size()), 0);
    // The returned reference holds only until the next growth, so it is used at once and not kept.
    const auto slot = [&startOf](WordTable::Id folded) -> int& {
        if (folded >= startOf.size())
            startOf.resize(std::size_t(folded) + 1, 0);
        return startOf[folded];
    };
    std::vector<int> starts(std::size_t(words.count()), 0);
    for (qsizetype w = 0; w < words.count(); ++w) {
        const ColumnTrail::Origin origin = trail.origins.at(std::size_t(w));
        int& start = starts[std::size_t(w)];
        if (origin.level == 1) {
            start = at(w).meaning;
        } else {
            const WordList& from = trail.passes.at(std::size_t(origin.level - 2));
            // The source word stands earlier in the column, so its slot is already filled: a level
            // 1 word of meaning 3 stores 4, and a word that came through it reads 4 - 1 = 3. An
            // unmet source gives max(0, -1) = 0.
            if (from.table().get() == table)
                start = std::max(0, slot(table->foldedId(from.idAt(origin.via))) - 1);
            else if (const std::optional<WordTable::Id> via =
                         table->findFolded(from.viewAt(origin.via)))
                start = std::max(0, slot(*via) - 1);
        }
        slot(table->foldedId(words.idAt(w))) = start + 1;
    }
    return starts;
}
