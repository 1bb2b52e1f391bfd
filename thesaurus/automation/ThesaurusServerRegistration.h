// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/automation/AutomationInterfaces.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QVariant>

#include <QString>

/** What the thesaurus servers of a process read, and the language they answer to. */
struct ThesaurusServerClass {
    /** The .dat read, with the .idx of the same stem beside it if there is one; empty: looked for.
     */
    QString datPath;
    /** The language whose thesaurus is looked for when datPath is empty. */
    QString language = ThesaurusLocator::defaultLanguage();
    /** The language identifier lookups must name: 1033, or a tag such as "de_DE". */
    QVariant languageId = QVariant::fromValue<qint32>(LanguageUsEnglish);
    /** How entries are read. */
    MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Reads;
};

/**
 * Makes the thesaurus server the class behind WordServerIdentity::ClassId, so
 * that a connection object can start it, and stops any server of that class
 * still running. The files are looked for each time a server starts, so a
 * thesaurus installed while the program runs is found by the next start. A
 * server that cannot start (no files, unreadable or malformed files) fails
 * the connection with an EOleSysError.
 */
void registerThesaurusServerClass(const ThesaurusServerClass& serverClass);

/** The English thesaurus at datPath (empty: looked for), its entries read as access says. */
void registerThesaurusServerClass(
    const QString& datPath = QString(),
    MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Reads);
