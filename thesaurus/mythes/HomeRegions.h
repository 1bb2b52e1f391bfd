// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

/**
 * The region a language is taken in when it is named alone: "de" is de_DE,
 * "en" en_US, "pt" pt_PT, "no" and "nb" nb_NO. Knows every language of
 * Debian's thesaurus and dictionary packages.
 */
class HomeRegions {
public:
    /** The tag of language's home region ("fr" gives "fr_FR"); empty when it is not known. */
    static QString tagOf(const QString& language);
};
