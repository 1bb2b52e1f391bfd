// SPDX-License-Identifier: MIT
#pragma once

#include "app/window/GenerateState.h"

#include <vector>

// This run's Generates, as a browser keeps the pages it went through: a
// Generate made anew follows the step shown and drops those after it.
class GenerateHistory {
public:
    // A Generate done; one asking for what the step shown asked adds none.
    void record(const GenerateState& state);
    // The step `by` steps from the one shown (-1 back, 1 forward); null when none.
    const GenerateState* step(int by) const;
    // The step `by` steps away has been generated: it is the one shown.
    void stepped(int by);
    // The step shown has changed since it was generated (its meanings chosen).
    void changeShown(const GenerateState& state);

private:
    std::vector<GenerateState> m_steps;
    int m_shown = -1;
};
