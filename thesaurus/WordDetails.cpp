// SPDX-License-Identifier: MIT
#include "thesaurus/WordDetails.h"

#include "text/SynonymAnswer.h"
#include "thesaurus/ColumnGenerator.h"
#include "thesaurus/ThesaurusClient.h"

ColumnDetails::ColumnDetails(ThesaurusClient& thesaurus, const SeedColumn& column,
                             const MeaningFilter& filter)
    : m_thesaurus(thesaurus)
    , m_column(column)
    , m_filter(filter) {}

ColumnDetails::~ColumnDetails() = default;

WordDetails ColumnDetails::at(qsizetype index) {
    const ColumnTrail& trail = m_column.trail;
    const ColumnTrail::Origin origin = trail.origins.at(std::size_t(index));
    WordDetails details;
    details.level = origin.level;
    if (origin.level == 1) {
        details.via = m_column.headword.value_or(trail.word);
    } else {
        const WordList& from = trail.passes.at(std::size_t(origin.level - 2));
        details.via = from.at(origin.via);
    }
    if (!m_answer || m_answerLevel != origin.level || m_answerVia != origin.via) {
        m_answer =
            origin.level == 1
                ? m_thesaurus.LoadAnswer(trail.word)
                : m_thesaurus.LoadAnswerAt(trail.passes[std::size_t(origin.level - 2)], origin.via);
        m_answerLevel = origin.level;
        m_answerVia = origin.via;
    }
    if (!m_answer)
        return details;

    const MeaningFilter filter = origin.level == 1 ? m_filter : m_filter.beyondSeed();
    const WordList& words = m_column.words;
    const SynonymAnswer& answer = *m_answer;
    // The word as the answer's table holds it; the column's words come from it.
    const WordTable& table = *answer.table();
    const bool sameTable = words.table() == answer.table();
    const std::optional<WordTable::Id> folded =
        sameTable ? std::optional(table.foldedId(words.idAt(index)))
                  : table.findFolded(words.viewAt(index));
    if (!folded)
        return details;
    const SenseTable& senses = answer.senses();
    for (int meaning = 1; meaning <= answer.meaningCount(); ++meaning) {
        const quint32 label = answer.label(meaning);
        if (!filter.takesMeaning(senses.kinds(label)))
            continue;
        for (const WordTable::Id* id = answer.begin(meaning); id != answer.end(meaning); ++id) {
            if (table.foldedId(*id) != *folded)
                continue;
            const Relation relation = answer.relation(meaning, id);
            if (!filter.relations.testFlag(relation))
                continue;
            if (details.meanings.isEmpty()) {
                details.meaning = meaning;
                details.kinds = senses.kinds(label);
                details.label = senses.label(label).text;
                details.relation = relation;
                details.notes = senses.notes(answer.notes(id)).notes;
            }
            details.meanings.append(meaning);
            break;
        }
    }
    return details;
}
