// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

/**
 * A second interface of a thesaurus server's application object: whether a
 * word has an entry of its own. A server without it answers lookups only.
 */
class IHeadwordQuery {
public:
    virtual ~IHeadwordQuery() = default;
    /** The headword of word's entry as the thesaurus spells it; none when there is no entry. */
    virtual std::optional<QString> HeadwordOf(const QString& word) = 0;
};
