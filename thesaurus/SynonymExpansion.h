// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordList.h"

class MessageNotifier;
class SynonymLookup;

/** Appends every word of source that target does not hold yet (ignoring case). */
void MergeNewWords(WordList& target, const WordList& source);

/**
 * One pass of widening: the merged synonyms of every word of words. A failure
 * stops the pass, is shown with the caption "LoadSynonymsList", and the
 * partial result is returned.
 */
WordList LoadSynonymsList(SynonymLookup& lookup, MessageNotifier& notifier, const WordList& words);

/**
 * The column for one seed word: its synonyms, then level - 1 passes that each
 * widen the whole previous pass list. A failure of the seed word's own lookup
 * propagates.
 */
WordList LoadSynonymsByLevel(SynonymLookup& lookup, MessageNotifier& notifier, const QString& word,
                             int level);
