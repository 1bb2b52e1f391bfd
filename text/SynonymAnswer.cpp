// SPDX-License-Identifier: MIT
#include "text/SynonymAnswer.h"

#include "text/MeaningGate.h"

// Filters an answer in three stages: a meaning by its kinds of word, its terms by their relation,
// then the terms left by the optional gate.
int SynonymAnswer::take(const MeaningFilter& filter, std::vector<Id>& taken) const {
    int withoutKind = 0;
    for (int meaning = 1; meaning <= m_meanings; ++meaning) {
        const quint32 labelNumber = label(meaning);
        const WordKinds kinds = m_senses->kinds(labelNumber);
        if (!filter.takesMeaning(kinds)) {
            if (!kinds)
                ++withoutKind;
            continue;
        }
        const std::size_t first = taken.size();
        for (const Id* id = begin(meaning); id != end(meaning); ++id) {
            if (filter.relations.testFlag(m_senses->relation(labelNumber, notes(id))))
                taken.push_back(*id);
        }
        // The gate sees only this meaning's terms, from first on; if it refuses, they are cut off
        // again and earlier meanings' terms stay.
        if (filter.gate &&
            !filter.gate->takes(meaning, *table(), std::span<const Id>(taken).subspan(first)))
            taken.resize(first);
    }
    return withoutKind;
}
