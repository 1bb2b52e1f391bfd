/*
 * Defines the registration call, which takes a path and has no effect.
 */
#include "thesaurus/ThesaurusServerRegistration.h"

void registerThesaurusServerClass(const QString& datPath) {
    Q_UNUSED(datPath);
}
