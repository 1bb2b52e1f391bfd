// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordSense.h"

/**
 * Which of an answer's words a lookup takes: the terms of the meanings of
 * the kinds asked for (every meaning when none is), of the relations asked
 * for. By default every word related to the one looked up, antonyms aside.
 */
struct MeaningFilter {
    /** Empty: every meaning, whatever its label says. */
    WordKinds kinds;
    Relations relations = WordSense::relatedWords();

    bool isDefault() const { return !kinds && relations == WordSense::relatedWords(); }
    /**
     * The filter beyond the seed's own answer: antonyms come from the seed's
     * answer only, as the opposites of its opposites are its synonyms.
     */
    MeaningFilter beyondSeed() const { return {kinds, relations & ~Relations(Relation::Antonym)}; }
    /** Whether a meaning whose label names kinds is taken. */
    bool takesMeaning(WordKinds meaningKinds) const { return !kinds || (kinds & meaningKinds); }

    friend bool operator==(const MeaningFilter& a, const MeaningFilter& b) {
        return a.kinds == b.kinds && a.relations == b.relations;
    }
};
