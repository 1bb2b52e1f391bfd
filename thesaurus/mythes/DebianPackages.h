// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/**
 * The Debian 12 packages that install a language's MyThes thesaurus or its
 * Hunspell dictionary, under the tags their files bear ("de_DE", "nb_NO"):
 * what to tell a user to install, and only packages that exist.
 */
class DebianPackages {
public:
    /** The package with tag's thesaurus (mythes-de for de_DE); empty when none is known. */
    static QString thesaurusPackage(const QString& tag);
    /**
     * The package with a Hunspell dictionary for tag: the one with tag's
     * own, else the one with the language's home region's (stems come from
     * another region's dictionary where a language's own is missing); empty
     * when none is known.
     */
    static QString dictionaryPackage(const QString& tag);

    /** A package of the table: what it installs, for which tags. */
    struct Package {
        QString name;
        /** A thesaurus; else a Hunspell dictionary. */
        bool thesaurus = false;
        /** The tags of the files it installs: "de_BE", "de_DE", "de_LU". */
        QStringList tags;
    };
    /** Every package of the table, in its order. */
    static std::vector<Package> all();
};
