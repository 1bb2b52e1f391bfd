// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
struct SeedMeaning;
struct SeedMeanings;

// The column menu's section on the seed's meanings: each meaning an item to
// tick, "1 · adjective · airy, buoyant, floaty, …", greyed where the kind
// chosen leaves it out; below them "All meanings" and "Group by meaning".
class MeaningsMenu {
public:
    // The meanings a column is made from, by number; none: every one.
    using Chosen = std::optional<std::vector<int>>;
    struct Handlers {
        // The meanings ticked now.
        std::function<void(const Chosen& chosen)> choose;
        std::function<void(bool grouped)> group;
    };

    // Adds the section to menu, after a separator when it holds items
    // already: the meanings of a column made from chosen, and whether the
    // columns are grouped. Without meanings (none known), only "All
    // meanings", greyed, and "Group by meaning".
    static void addTo(QMenu& menu, const SeedMeanings& meanings, const Chosen& chosen, bool grouped,
                      const Handlers& handlers);

    // "1 · adjective · airy, buoyant, floaty, …": the first few words.
    static QString itemText(const SeedMeanings& meanings, const SeedMeaning& meaning);
    // The header tooltip's part: "2 of 9 meanings" when chosen leaves some of
    // count out; empty when it leaves none.
    static QString headerPart(const Chosen& chosen, int count);
};
