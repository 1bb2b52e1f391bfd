// SPDX-License-Identifier: MIT
#include "app/window/MeaningHeadings.h"

#include "thesaurus/SeedMeanings.h"

#include <QStringList>

namespace {

// Empty when the meaning has no kinds, which both titles below test for.
QString kindText(const SeedMeaning& meaning) {
    return WordSense::kindNames(meaning.kinds).join(QStringLiteral(", "));
}

} // namespace

// Makes a heading only for meanings that brought a word, in the order of the meanings, and gives
// each word the index of its heading or -1. With meanings 1, 2, 3 and route starts 3, 1, 0, 3 the
// headings are for 1 and 3, and groupOf is 1, 0, -1, 1.
MeaningHeadings::Groups MeaningHeadings::of(const SeedMeanings& meanings,
                                            const std::vector<int>& routeStarts) {
    // Which meanings brought a word, by number.
    std::vector<char> brought(meanings.meanings.size() + 1, 0);
    for (const int number : routeStarts) {
        // Slot 0 stays unmarked, so numbers can serve as indexes directly; numbers outside the
        // range are ignored.
        if (number > 0 && std::size_t(number) < brought.size())
            brought[std::size_t(number)] = 1;
    }
    Groups groups;
    std::vector<int> groupOfNumber(brought.size(), -1);
    for (const SeedMeaning& meaning : meanings.meanings) {
        const auto number = std::size_t(meaning.number);
        // A negative number turns into a huge one in the cast, so this one comparison covers both
        // ends.
        if (number >= brought.size() || !brought[number])
            continue;
        groupOfNumber[number] = int(groups.headings.size());
        groups.headings.push_back({title(meaning), spokenTitle(meaning)});
    }
    groups.groupOf.resize(routeStarts.size());
    for (std::size_t w = 0; w < routeStarts.size(); ++w) {
        const auto number = std::size_t(routeStarts[w]);
        // The result has one entry per word, in the words' order.
        groups.groupOf[w] = number < groupOfNumber.size() ? groupOfNumber[number] : -1;
    }
    return groups;
}

QString MeaningHeadings::title(const SeedMeaning& meaning) {
    const QString kinds = kindText(meaning);
    return kinds.isEmpty() ? QString::number(meaning.number)
                           : QStringLiteral("%1 · %2").arg(meaning.number).arg(kinds);
}

// The same content as title(), with the word "Meaning" in front and a comma for the dot: "2"
// becomes "Meaning 2".
QString MeaningHeadings::spokenTitle(const SeedMeaning& meaning) {
    const QString kinds = kindText(meaning);
    return kinds.isEmpty() ? QStringLiteral("Meaning %1").arg(meaning.number)
                           : QStringLiteral("Meaning %1, %2").arg(meaning.number).arg(kinds);
}
