#pragma once

#include <QString>

/**
 * Makes the thesaurus server the class behind WordServerIdentity::ClassId, so
 * that a connection object can start it. With an empty datPath the server
 * searches the default locations when it starts; otherwise it reads datPath
 * and the .idx of the same stem beside it, if there is one.
 */
void registerThesaurusServerClass(const QString& datPath = QString());
