// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningGate.h"

#include <vector>

/** The gate of the meanings chosen by number: it passes those numbers only. */
class MeaningNumbers : public MeaningGate {
public:
    /** numbers: from 1, in any order, repeats allowed. */
    explicit MeaningNumbers(std::vector<int> numbers);

    bool takes(int meaning, const WordTable& table,
               std::span<const WordTable::Id> terms) const override;

private:
    std::vector<int> m_numbers; // sorted, each once
};
