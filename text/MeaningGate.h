// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"

#include <span>

/**
 * A test an answer's meanings pass, one by one, beyond their kinds and their
 * terms' relations (MeaningFilter): a meaning it refuses gives no word. A
 * meaning is numbered from 1 across all of its headword's entries, as
 * SynonymAnswer numbers them.
 */
class MeaningGate {
public:
    virtual ~MeaningGate() = default;
    /** Whether meaning, whose terms the filter keeps are terms (ids of table), gives its words. */
    virtual bool takes(int meaning, const WordTable& table,
                       std::span<const WordTable::Id> terms) const = 0;
};
