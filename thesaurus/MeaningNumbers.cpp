// SPDX-License-Identifier: MIT
#include "thesaurus/MeaningNumbers.h"

#include <algorithm>

// Sorts the numbers and drops repeats once, so that takes() can search by halves; a meaning's
// words play no part.
MeaningNumbers::MeaningNumbers(std::vector<int> numbers)
    : m_numbers(std::move(numbers)) {
    std::ranges::sort(m_numbers);
    m_numbers.erase(std::unique(m_numbers.begin(), m_numbers.end()), m_numbers.end());
}

bool MeaningNumbers::takes(int meaning, const WordTable&, std::span<const WordTable::Id>) const {
    return std::ranges::binary_search(m_numbers, meaning);
}
