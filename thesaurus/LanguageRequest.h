// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

/**
 * A language as a person names one on a command line: "de_DE", "de-DE",
 * "de_de", or the language alone, "de". Letter case does not matter, nor
 * '-' for '_'.
 */
class LanguageRequest {
public:
    /**
     * The tag spelling asks for ("de-de" gives "de_DE"); empty when it names
     * no language. A language alone takes its home region (HomeRegions) when
     * that thesaurus is installed, else the first installed thesaurus of the
     * language, else its home region still, whose package a refusal then
     * names; it names nothing when it has neither a home region nor a
     * thesaurus.
     */
    static QString tagOf(const QString& spelling);
    /** Whether spelling has the shape of a language: "de", "gug", "de_DE", "DE-de". */
    static bool isLanguage(const QString& spelling);
    /**
     * Why a language spelled alone names nothing (tagOf() is empty, isLanguage()
     * holds), with what is installed.
     */
    static QString unknownLanguageMessage(const QString& spelling);
    /**
     * What a refusal lists: "Installed: cs_CZ, de_DE, en_US", each
     * thesaurus file under its own tag; "No thesaurus is installed".
     */
    static QString installedList();
};
