// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/**
 * WordNet's exception lists: the English forms no rule of endings makes,
 * each with its base forms ("ran run", "mice mouse", "better good well"),
 * from verb.exc, noun.exc, adj.exc and adv.exc in one folder.
 *
 * The lists are read on the first call of basesOf(), so a run whose seed
 * words all have entries of their own never pays for them. A list that is
 * missing or cannot be read counts as empty.
 */
class WordNetExceptions {
public:
    /** folder holds the .exc files; empty: there are none. */
    explicit WordNetExceptions(const QString& folder);

    const QString& folder() const { return m_folder; }

    /**
     * The bases of form, ignoring case: the verb list's first, then the
     * noun, adjective and adverb lists', each list's in its order, each base
     * once. WordNet's underscores are spaces, in form and bases alike. Empty
     * when no list has form.
     */
    QStringList basesOf(const QString& form);

    /** Where Debian's wordnet-base installs the lists. */
    static QString installedFolder();
    /** Whether the lists serve the language tagged tag ("en_GB"): they are English. */
    static bool servesLanguage(const QString& tag);

private:
    void load();
    void readList(const QString& fileName);

    QString m_folder;
    bool m_loaded = false;
    // By the case-folded form.
    QHash<QString, QStringList> m_bases;
};
