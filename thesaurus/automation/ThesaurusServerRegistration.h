// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/mythes/MyThesReader.h"

#include <QString>

/**
 * Makes the thesaurus server the class behind WordServerIdentity::ClassId, so
 * that a connection object can start it, and stops any server of that class
 * still running. With an empty datPath the default locations are searched
 * each time a server starts; otherwise it reads datPath and the .idx of the
 * same stem beside it, if there is one. A server that cannot start (no files,
 * unreadable or malformed files) fails the connection with an EOleSysError.
 * access tells how the servers read entries.
 */
void registerThesaurusServerClass(
    const QString& datPath = QString(),
    MyThesReader::EntryAccess access = MyThesReader::EntryAccess::Reads);
