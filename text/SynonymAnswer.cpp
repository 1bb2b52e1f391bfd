// SPDX-License-Identifier: MIT
#include "text/SynonymAnswer.h"

// Walks the meanings in order, first testing each one's kinds, then each term's relation, which
// its notes may set apart from its label's. The ids go behind whatever taken already holds.
int SynonymAnswer::take(const MeaningFilter& filter, std::vector<Id>& taken) const {
    int withoutKind = 0;
    for (int meaning = 1; meaning <= m_meanings; ++meaning) {
        const quint32 labelNumber = label(meaning);
        const WordKinds kinds = m_senses->kinds(labelNumber);
        if (!filter.takesMeaning(kinds)) {
            // Reached only when the filter asks for kinds; a meaning that names other kinds is
            // left out uncounted.
            if (!kinds)
                ++withoutKind;
            continue;
        }
        for (const Id* id = begin(meaning); id != end(meaning); ++id) {
            if (filter.relations.testFlag(m_senses->relation(labelNumber, notes(id))))
                taken.push_back(*id);
        }
    }
    return withoutKind;
}
