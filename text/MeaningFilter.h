// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordSense.h"

class MeaningGate;

/**
 * Which of an answer's words a lookup takes: the terms of the meanings of
 * the kinds asked for (every meaning when none is), of the relations asked
 * for, of the meanings gate passes when there is one. By default every word
 * related to the one looked up, antonyms aside.
 */
struct MeaningFilter {
    /** Empty: every meaning, whatever its label says. */
    WordKinds kinds;
    Relations relations = WordSense::relatedWords();
    /**
     * When set, only the meanings it passes, shown their terms the kinds and
     * relations take; it outlives the filter.
     */
    const MeaningGate* gate = nullptr;

    bool isDefault() const { return !kinds && relations == WordSense::relatedWords() && !gate; }
    /**
     * The filter beyond the seed's own answer: antonyms come from the seed's
     * answer only, as the opposites of its opposites are its synonyms. No
     * gate: a gate is for the answers it was made for.
     */
    MeaningFilter beyondSeed() const { return {kinds, relations & ~Relations(Relation::Antonym)}; }
    /** Whether a meaning whose label names kinds is taken. */
    bool takesMeaning(WordKinds meaningKinds) const { return !kinds || (kinds & meaningKinds); }

    friend bool operator==(const MeaningFilter& a, const MeaningFilter& b) {
        return a.kinds == b.kinds && a.relations == b.relations && a.gate == b.gate;
    }
};
