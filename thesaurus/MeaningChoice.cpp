// SPDX-License-Identifier: MIT
#include "thesaurus/MeaningChoice.h"

#include <algorithm>

// Keeps two vectors in step, so that a folded seed's position also finds its numbers. Repeated
// choices for one seed merge under its first spelling.
void MeaningChoice::choose(const QString& seed, const std::vector<int>& numbers) {
    const QString folded = seed.toCaseFolded();
    auto at = std::ranges::find(m_folded, folded);
    if (at == m_folded.end()) {
        m_folded.push_back(folded);
        m_seeds.push_back({seed, {}});
        // push_back may have moved the elements, so the old iterator cannot be used.
        at = m_folded.end() - 1;
    }
    std::vector<int>& chosen = m_seeds[std::size_t(at - m_folded.begin())].numbers;
    chosen.insert(chosen.end(), numbers.begin(), numbers.end());
    std::ranges::sort(chosen);
    // unique() drops only neighbours, hence the sort: 3, 1 and then 1, 2 give 1, 2, 3.
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
}

const std::vector<int>* MeaningChoice::find(const QString& seed) const {
    const auto at = std::ranges::find(m_folded, seed.toCaseFolded());
    return at == m_folded.end() ? nullptr : &m_seeds[std::size_t(at - m_folded.begin())].numbers;
}
