// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>
#include <vector>

// What a Generate was asked for, all that it takes to ask it again: a step
// of this run's Generates that Back and Forward go to.
struct GenerateState {
    // The edit box's text.
    QString seedText;
    int level = 1;
    // The language's tag.
    QString language;
    // The kind and words drop-downs' items.
    int kind = 0;
    int words = 0;
    bool stayOnMeaning = false;
    // Each column's meanings chosen in its menu; none: every one.
    std::vector<std::optional<std::vector<int>>> meanings;

    friend bool operator==(const GenerateState&, const GenerateState&) = default;
};
