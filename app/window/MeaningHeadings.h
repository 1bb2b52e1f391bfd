// SPDX-License-Identifier: MIT
#pragma once

#include "controls/ColorCheckListBox.h"

#include <QString>

#include <vector>

struct SeedMeaning;
struct SeedMeanings;

// A column's words under the seed's meanings they came through, as a column
// grouped by meaning shows them: a heading "1 · adjective" for each meaning
// that brought a word, in the meanings' order.
class MeaningHeadings {
public:
    struct Groups {
        std::vector<TColorCheckListBox::Heading> headings;
        // For each word, its heading's place in headings; -1 for none.
        std::vector<int> groupOf;
    };

    // routeStarts gives each word the number of the meaning its route
    // starts at (SeedColumn::routeStarts); a word whose number meanings
    // lack, 0 among them, stands under no heading.
    static Groups of(const SeedMeanings& meanings, const std::vector<int>& routeStarts);

    // "1 · adjective": the number, and the kind where the label names one.
    static QString title(const SeedMeaning& meaning);
    // What a screen reader says of the heading: "Meaning 1, adjective".
    static QString spokenTitle(const SeedMeaning& meaning);
};
