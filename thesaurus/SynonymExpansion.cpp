// SPDX-License-Identifier: MIT
#include "thesaurus/SynonymExpansion.h"

#include "text/FailureText.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/automation/OleErrors.h"

void MergeNewWords(WordList& target, const WordList& source) {
    target.appendAllIfAbsent(source);
}

WordList LoadSynonymsList(SynonymLookup& lookup, MessageNotifier& notifier, const WordList& words) {
    WordList result;
    QString failure;
    try {
        for (qsizetype i = 0; i < words.count(); ++i)
            MergeNewWords(result, lookup.LoadSynonymsAt(words, i));
    } catch (const std::exception& error) {
        failure = failureMessage(error);
    } catch (...) {
        failure = QStringLiteral("Unknown failure");
    }
    if (!failure.isNull())
        notifier.showMessage(failure, QStringLiteral("LoadSynonymsList"));
    return result;
}

WordList LoadSynonymsByLevel(SynonymLookup& lookup, MessageNotifier& notifier, const QString& word,
                             int level) {
    WordList result;
    WordList pass = lookup.LoadSynonyms(word);
    MergeNewWords(result, pass);
    for (int i = 1; i < level; ++i) {
        pass = LoadSynonymsList(lookup, notifier, pass);
        MergeNewWords(result, pass);
    }
    return result;
}
