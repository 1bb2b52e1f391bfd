// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/mythes/ThesaurusLanguage.h"

#include <QString>

#include <vector>

class QSettings;

// The thesaurus languages the window offers, each installed file once under
// its own name, which of them a run starts with, and the choice kept from
// one run to the next.
class LanguageList {
public:
    // The thesauri installed now, each under its language's own name, or its
    // English one where no installed font has the letters of its own.
    LanguageList();

    const std::vector<InstalledLanguage>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }
    const InstalledLanguage& at(int index) const { return m_entries.at(std::size_t(index)); }

    // The entry of the file `tag` leads to; -1 when none does.
    int indexOf(const QString& tag) const;
    // The entry a run starts with: `runTag`'s when it has one, else
    // `rememberedTag`'s, else United States English's, else the first; -1
    // when no thesaurus is installed. A tag with no entry (one no longer
    // installed) is passed over without a word.
    int startIndex(const QString& runTag, const QString& rememberedTag) const;

    // The language chosen in an earlier run, as `settings` keep it; empty when none.
    static QString remembered(const QSettings& settings);
    static void remember(QSettings& settings, const QString& tag);

private:
    std::vector<InstalledLanguage> m_entries;
};
