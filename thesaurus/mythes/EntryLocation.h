// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <string_view>

/** Where a headword's entry lies in the .dat, as the index or a walk of the .dat found it. */
struct EntryLocation {
    /** Of the entry's first line. */
    quint64 offset;
    /** Line of the headword in the index: 0 when found by walking the .dat; -1 when not counted
     * yet. */
    qint64 indexLine;
    /** Where its line starts in the index, for counting the line when a message needs it. */
    quint64 indexLineStart = 0;
    /** Where the index says the next entry starts; 0 when it does not tell. */
    quint64 next = 0;
    /** The headword as the file spells it; valid as long as the index. */
    std::string_view headword;
};
