// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

/**
 * The meanings chosen for seed words: a seed named here makes its column
 * from those meanings only, numbered from 1 across all of its entry's
 * headword's entries before any filter (as SeedMeaning::number and the
 * details number them). Seeds match as typed, ignoring case, wherever they
 * stand; a seed not named takes every meaning.
 */
class MeaningChoice {
public:
    /** A seed as first named, and its meanings, sorted, each once. */
    struct Seed {
        QString seed;
        std::vector<int> numbers;
    };

    /** Adds numbers to the meanings chosen for seed. */
    void choose(const QString& seed, const std::vector<int>& numbers);
    /** The meanings chosen for seed, sorted; nullptr when it chose none: every meaning. */
    const std::vector<int>* of(const QString& seed) const {
        return m_seeds.empty() ? nullptr : find(seed);
    }
    bool isEmpty() const { return m_seeds.empty(); }
    /** Each seed named, in the order first named. */
    const std::vector<Seed>& seeds() const { return m_seeds; }

private:
    const std::vector<int>* find(const QString& seed) const;

    std::vector<Seed> m_seeds;
    std::vector<QString> m_folded; // each seed's case-folded form, by its place in m_seeds
};
