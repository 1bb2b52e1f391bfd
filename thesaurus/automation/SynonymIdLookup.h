// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"
#include "thesaurus/automation/AutomationInterfaces.h"

#include <memory>

/**
 * A second interface of the in-process server's application object:
 * SynonymInfo for a word named by its id in the server's own word table, so
 * that a word the server handed out goes back without its text.
 */
class ISynonymIdLookup {
public:
    virtual ~ISynonymIdLookup() = default;
    /**
     * SynonymInfo of the word held as id in table, with the same answers and
     * failures; nullptr when table is not the server's.
     */
    virtual std::shared_ptr<ISynonymInfo> SynonymInfoOf(const std::shared_ptr<WordTable>& table,
                                                        WordTable::Id id,
                                                        const QVariant& languageId) = 0;
};
