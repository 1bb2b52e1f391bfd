// SPDX-License-Identifier: MIT
#include "thesaurus/StayOnMeaning.h"

#include <algorithm>

// Builds the reference set as folded ids with a bit for each, then judges meanings against it.
// lookingUp() has to name the word before takes() is asked about its answer, since that word is
// left out of the counts. Ids compare only within one table, so an answer from another table is
// judged by folded text.
StayOnMeaning::StayOnMeaning(const WordList& levelOne, const QString& headword)
    : m_table(levelOne.table() ? levelOne.table() : std::make_shared<WordTable>()) {
    m_folded.reserve(std::size_t(levelOne.count()) + 1);
    m_folded.push_back(m_table->foldedId(m_table->intern(headword)));
    for (qsizetype i = 0; i < levelOne.count(); ++i)
        m_folded.push_back(m_table->foldedId(levelOne.idAt(i)));
    // Sized after the headword is interned, so that its id has a bit too.
    m_bits.assign(std::size_t(m_table->size()) / 64 + 1, 0);
    for (const WordTable::Id folded : m_folded)
        m_bits[folded / 64] |= quint64(1) << (folded % 64);
}

void StayOnMeaning::lookingUp(const WordList& words, qsizetype index) {
    // Only the address is kept, and takesByText() reads the word through it, so the list must
    // still exist then.
    m_words = &words;
    m_index = index;
    m_word = words.table() == m_table ? std::optional(m_table->foldedId(words.idAt(index)))
                                      : m_table->findFolded(words.viewAt(index));
}

bool StayOnMeaning::takes(int, const WordTable& table, std::span<const WordTable::Id> terms) const {
    if (&table != m_table.get())
        return takesByText(table, terms);
    // Counts a meaning's other words up to three and those in the set up to
    // two, each once: beyond that the answer is known.
    WordTable::Id others[3];
    int otherCount = 0;
    WordTable::Id shared[2];
    int sharedCount = 0;
    for (const WordTable::Id id : terms) {
        const WordTable::Id folded = table.foldedId(id);
        if (folded == m_word)
            continue;
        if (otherCount < 3 && std::find(others, others + otherCount, folded) == others + otherCount)
            others[otherCount++] = folded;
        if (holds(folded) &&
            std::find(shared, shared + sharedCount, folded) == shared + sharedCount) {
            shared[sharedCount++] = folded;
            // needed() is never above two, so the remaining terms cannot change the answer.
            if (sharedCount == 2)
                return true;
        }
    }
    // Stopping at three others is enough, as three and ten both need two. One other needs none; no
    // others gives -1, which passes too.
    return sharedCount >= needed(otherCount);
}

bool StayOnMeaning::takesByText(const WordTable& table,
                                std::span<const WordTable::Id> terms) const {
    if (m_texts.isEmpty()) {
        for (const WordTable::Id folded : m_folded)
            m_texts.insert(m_table->text(folded));
    }
    const QString word = m_words ? m_words->at(m_index).toCaseFolded() : QString();
    QSet<QString> others;
    QSet<QString> shared;
    for (const WordTable::Id id : terms) {
        const QString folded = table.text(id).toCaseFolded();
        if (folded == word)
            continue;
        others.insert(folded);
        if (m_texts.contains(folded))
            shared.insert(folded);
    }
    return shared.size() >= needed(int(others.size()));
}
