// SPDX-License-Identifier: MIT
#include "thesaurus/WordDetails.h"

#include "text/SynonymAnswer.h"
#include "thesaurus/ColumnGenerator.h"
#include "thesaurus/ThesaurusClient.h"

#include <algorithm>

ColumnDetails::ColumnDetails(ThesaurusClient& thesaurus, const SeedColumn& column,
                             const MeaningFilter& filter)
    : m_thesaurus(thesaurus)
    , m_column(column)
    , m_filter(filter) {}

ColumnDetails::~ColumnDetails() = default;
ColumnDetails::ColumnDetails(ColumnDetails&&) noexcept = default;

// Fetches the answer that an origin names and rebuilds m_held from it, the index that at()
// searches.
void ColumnDetails::read(int level, quint32 via) {
    const ColumnTrail& trail = m_column.trail;
    // Level 1 is the seed's own answer. Beyond it, via is a position in the list of the pass
    // before: level 3 with via 5 asks for the word at position 5 of passes[1].
    m_answer = level == 1 ? m_thesaurus.LoadAnswer(trail.word)
                          : m_thesaurus.LoadAnswerAt(trail.passes[std::size_t(level - 2)], via);
    m_answerLevel = level;
    m_answerVia = via;
    // The old entries point into the previous answer, which the assignment above may have
    // released, so they go before the early return.
    m_held.clear();
    if (!m_answer)
        return;
    const SynonymAnswer& answer = *m_answer;
    const MeaningFilter filter = level == 1 ? m_filter : m_filter.beyondSeed();
    const WordTable& table = *answer.table();
    for (int meaning = 1; meaning <= answer.meaningCount(); ++meaning) {
        if (!filter.takesMeaning(answer.senses().kinds(answer.label(meaning))))
            continue;
        for (const WordTable::Id* id = answer.begin(meaning); id != answer.end(meaning); ++id) {
            if (filter.relations.testFlag(answer.relation(meaning, id)))
                m_held.push_back({table.foldedId(*id), meaning, id});
        }
    }
    // Stability keeps equal folded ids in the order met, so the first entry of a run is the word's
    // first place in the answer.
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
        // An id has meaning only within its own table, so viaId stays unset when the pass uses
        // another one.
        if (from.table() == m_column.words.table())
            details.viaId = from.idAt(origin.via);
    }
    // Neighbouring words with the same origin reuse the answer already read; a change of level or
    // via replaces it.
    if (!m_answer || m_answerLevel != origin.level || m_answerVia != origin.via)
        read(origin.level, origin.via);
    // Without an answer the caller still gets level and via, and meaning stays 0.
    if (!m_answer)
        return details;

    const SynonymAnswer& answer = *m_answer;
    const WordTable& table = *answer.table();
    const WordList& words = m_column.words;
    // With a shared table the word's id leads straight to its folded id; otherwise its text has to
    // be looked up in the answer's table, which may not hold it.
    const std::optional<WordTable::Id> folded =
        words.table() == answer.table() ? std::optional(table.foldedId(words.idAt(index)))
                                        : table.findFolded(words.viewAt(index));
    if (!folded)
        return details;
    auto held = std::lower_bound(m_held.begin(), m_held.end(), *folded,
                                 [](const Held& h, WordTable::Id id) { return h.folded < id; });
    if (held == m_held.end() || held->folded != *folded)
        return details;
    const SenseTable& senses = answer.senses();
    details.meaning = held->meaning;
    details.senses = &senses;
    details.label = answer.label(held->meaning);
    details.kinds = senses.kinds(details.label);
    details.relation = answer.relation(held->meaning, held->term);
    details.notes = answer.notes(held->term);
    // Entries of one word come in meaning order, so comparing with the last number is enough to
    // drop repeats: a word met twice in meaning 2 and once in 5 gives 2, 5.
    for (; held != m_held.end() && held->folded == *folded; ++held) {
        if (details.meanings.isEmpty() || details.meanings.back() != held->meaning)
            details.meanings.append(held->meaning);
    }
    return details;
}
