// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/KeptAnswers.h"

#include "thesaurus/mythes/SynonymAnswerStore.h"

#include <algorithm>

namespace {

// Grown in steps, not a word at a time, to cover the table's words.
template <typename ById> void cover(ById& byId, std::size_t id, std::size_t words) {
    // For 100 words the first call makes 100 slots; id 100 later doubles them to 200. New slots
    // are null or 0, which the lookups read as nothing kept.
    if (byId.size() <= id)
        byId.resize(std::max(std::max(words, id + 1), byId.size() * 2),
                    typename ById::value_type{});
}

} // namespace

// The store is built from m_table, not from table, which has been moved from by then; this relies
// on m_table being declared first.
KeptAnswers::KeptAnswers(std::shared_ptr<WordTable> table, std::shared_ptr<const SenseTable> senses)
    : m_table(std::move(table))
    , m_store(std::make_shared<SynonymAnswerStore>(m_table, std::move(senses))) {}

KeptAnswers::~KeptAnswers() = default;

// Only the address is kept, so answer must live in m_store. Keeping again for the same id replaces
// the pointer.
const SynonymAnswer& KeptAnswers::keepFound(Id asked, const SynonymAnswer& answer) {
    cover(m_answers, asked, std::size_t(m_table->size()));
    m_answers[asked] = &answer;
    return answer;
}

// The slot then holds a real answer, so find() can tell a word without meanings from one not asked
// yet.
const SynonymAnswer& KeptAnswers::keepNone(Id asked) {
    return keepFound(asked, m_store->none());
}

const SynonymAnswer& KeptAnswers::keep(Id asked, std::span<const Id> ids,
                                       std::span<const quint32> notes,
                                       std::span<const quint32> ends,
                                       std::span<const quint32> labels,
                                       std::span<const Id> merged) {
    return keepFound(asked, m_store->add(ids, notes, ends, labels, merged));
}

std::shared_ptr<const SynonymAnswer> KeptAnswers::share(const SynonymAnswer& answer) const {
    return m_store->share(answer);
}

void KeptAnswers::keepHeadword(Id asked, std::optional<Id> headword) {
    cover(m_headwords, asked, std::size_t(m_table->size()));
    // Id 0 is stored as 2 and id 7 as 9, leaving 0 and 1 free for the two states without an id;
    // headword() takes the 2 off again.
    m_headwords[asked] = headword ? *headword + 2 : 1;
}
