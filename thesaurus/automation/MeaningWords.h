// SPDX-License-Identifier: MIT
#pragma once

#include "text/SynonymAnswer.h"

#include <QMetaType>

#include <memory>

/**
 * The synonyms of one meaning as the in-process server hands them out: a
 * reference into a shared answer, which fits inside a QVariant without a copy
 * of any word. Converts to a QStringList for a caller that asks for text.
 */
struct MeaningWords {
    std::shared_ptr<const SynonymAnswer> answer;
    int meaning = 0;

    QStringList toStringList() const { return answer ? answer->meaning(meaning) : QStringList(); }
};
// Nothing in it points into itself, so a QVariant may hold it inline and move
// it with its bytes: no allocation per meaning handed out.
Q_DECLARE_TYPEINFO(MeaningWords, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(MeaningWords)
