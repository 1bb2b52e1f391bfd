// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/MyThesReader.h"

#include "thesaurus/mythes/HeadwordTable.h"
#include "thesaurus/mythes/KeptAnswers.h"
#include "thesaurus/mythes/MeaningTerms.h"
#include "thesaurus/mythes/MyThesIndex.h"
#include "thesaurus/mythes/TermIds.h"

const qint64 MyThesReader::maxIdxSize = MyThesIndex::maxSize;

MyThesReader::MyThesReader(const QString& datPath, const QString& idxPath, EntryAccess access)
    : m_idxPath(idxPath)
    , m_entries(datPath, access)
    , m_table(std::make_shared<WordTable>(m_entries.expectedWords()))
    , m_terms(std::make_unique<TermIds>(*m_table, m_entries.encoding().isUtf8(),
                                        m_entries.expectedWords()))
    , m_kept(std::make_unique<KeptAnswers>(m_table)) {
    if (idxPath.isEmpty()) {
        auto walked = std::make_unique<HeadwordTable>();
        m_entries.walk(*walked);
        m_index = std::make_unique<MyThesIndex>(std::move(walked), m_entries.encoding());
        return;
    }
    m_index = std::make_unique<MyThesIndex>(idxPath, m_entries.encoding(), datPath,
                                            m_entries.firstEntry(), m_entries.size());
}

MyThesReader::~MyThesReader() = default;

qsizetype MyThesReader::entryCount() const {
    return m_index->entryCount();
}

QStringList MyThesReader::headwords() const {
    return m_index->headwords();
}

template <typename OnLine>
void MyThesReader::readEntry(std::string_view key, const EntryLocation& location, OnLine&& onLine) {
    m_entries.read(
        key, location, [&] { return m_index->placeOf(location, datPath()); },
        std::forward<OnLine>(onLine));
}

std::shared_ptr<const SynonymAnswer> MyThesReader::answer(const QString& word) {
    return answerOf(m_table->intern(word));
}

std::shared_ptr<const SynonymAnswer> MyThesReader::answerOf(WordTable::Id asked) {
    if (const SynonymAnswer* kept = m_kept->find(asked))
        return m_kept->share(*kept);
    const std::optional<std::string> key = encoding().keyOf(m_table->view(asked));
    const std::optional<EntryLocation> location = key ? m_index->find(*key) : std::nullopt;
    if (!location)
        return m_kept->share(m_kept->keepNone(asked));
    m_ids.clear();
    m_ends.clear();
    readEntry(*key, *location, [&](std::string_view line) {
        MeaningTerms::forEach(line, [&](std::string_view term) {
            const TermIds::Term ids = m_terms->idOf(term);
            if (ids.id != TermIds::none)
                m_ids.push_back(ids.id);
        });
        m_ends.push_back(quint32(m_ids.size()));
    });
    // The merged list every lookup of the word asks for, worked out once.
    m_merger.merge(*m_table, m_ids, m_merged);
    return m_kept->share(m_kept->keep(asked, m_ids, m_ends, m_merged));
}

std::vector<QStringList> MyThesReader::lookup(const QString& word) {
    const std::shared_ptr<const SynonymAnswer> found = answer(word);
    std::vector<QStringList> meanings;
    for (int m = 1; m <= found->meaningCount(); ++m)
        meanings.push_back(found->meaning(m));
    return meanings;
}

std::optional<QString> MyThesReader::headwordOf(const QString& word) {
    // Known for a word asked before without reading the index again.
    const WordTable::Id asked = m_table->intern(word);
    const std::optional<std::string> key = encoding().keyOf(word);
    std::optional<bool> isHeadword = m_kept->isHeadword(asked);
    if (!isHeadword) {
        isHeadword = key && m_index->find(*key);
        m_kept->keepIsHeadword(asked, *isHeadword);
    }
    if (!*isHeadword)
        return std::nullopt;
    return encoding().decode(*key);
}

std::vector<QByteArray> MyThesReader::meaningLines(const QString& word) {
    std::vector<QByteArray> lines;
    const std::optional<std::string> key = encoding().keyOf(word);
    const std::optional<EntryLocation> location = key ? m_index->find(*key) : std::nullopt;
    if (location)
        readEntry(*key, *location, [&](std::string_view line) {
            lines.emplace_back(line.data(), qsizetype(line.size()));
        });
    return lines;
}
