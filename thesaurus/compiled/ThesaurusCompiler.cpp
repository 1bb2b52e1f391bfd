// SPDX-License-Identifier: MIT
#include "thesaurus/compiled/ThesaurusCompiler.h"

#include "text/MappedWords.h"
#include "text/SenseTable.h"
#include "thesaurus/mythes/MyThesReader.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

using namespace CompiledFormat;

namespace {

// The sections as they are built, each a run of bytes.
class Sections {
public:
    std::vector<char>& operator[](Section section) { return m_bytes[section]; }

    void putU32(Section section, quint32 value) {
        std::vector<char>& bytes = m_bytes[section];
        const std::size_t at = bytes.size();
        bytes.resize(at + 4);
        std::memcpy(bytes.data() + at, &value, 4);
    }
    template <typename Range> void putU32s(Section section, const Range& values) {
        for (const quint32 value : values)
            putU32(section, value);
    }
    void putBytes(Section section, const QByteArray& text) {
        m_bytes[section].insert(m_bytes[section].end(), text.begin(), text.end());
    }

    // The header, then every section on an 8-byte boundary.
    QByteArray file(CompiledHeader header) const {
        quint64 offset = sizeof(CompiledHeader);
        for (std::size_t s = 0; s < SectionCount; ++s) {
            offset = (offset + 7) / 8 * 8;
            header.sections[s] = {offset, m_bytes[s].size()};
            offset += m_bytes[s].size();
        }
        QByteArray file(qsizetype(offset), '\0');
        std::memcpy(file.data(), &header, sizeof header);
        for (std::size_t s = 0; s < SectionCount; ++s) {
            if (!m_bytes[s].empty())
                std::memcpy(file.data() + header.sections[s].offset, m_bytes[s].data(),
                            m_bytes[s].size());
        }
        return file;
    }

private:
    std::array<std::vector<char>, SectionCount> m_bytes;
};

// The open-addressing index of every word by its text, with a seed under
// which no word's search needs more than maxProbes slots.
std::vector<quint32> wordSlots(const std::vector<QByteArray>& texts, quint64& seed,
                               quint32& probes) {
    std::size_t slotCount = 16;
    while (slotCount < 2 * texts.size())
        slotCount *= 2;
    for (int attempt = 0;; ++attempt) {
        seed = QRandomGenerator::global()->generate64();
        std::vector<quint32> table(slotCount, 0);
        probes = 1;
        bool fits = true;
        for (std::size_t id = 0; id < texts.size() && fits; ++id) {
            const std::string_view text(texts[id].constData(), std::size_t(texts[id].size()));
            std::size_t at = std::size_t(MappedWords::hash(text, seed)) & (slotCount - 1);
            quint32 probe = 1;
            while (table[at] != 0) {
                at = (at + 1) & (slotCount - 1);
                ++probe;
            }
            table[at] = quint32(id + 1);
            probes = std::max(probes, probe);
            fits = probe <= maxProbes;
        }
        if (fits)
            return table;
        if (attempt % 2 == 1)
            slotCount *= 2; // a seed that clusters twice: room, not luck
    }
}

} // namespace

QByteArray ThesaurusCompiler::compile(MyThesReader& reader, const Sources& sources,
                                      quint64 tablesDigest) {
    Sections sections;
    // Every headword's answer, by its folded form: read first, as reading
    // adds the words the answers name.
    const std::shared_ptr<WordTable>& table = reader.wordTable();
    struct Headword {
        WordTable::Id folded;
        WordTable::Id spelled;
        std::shared_ptr<const SynonymAnswer> answer;
    };
    std::vector<Headword> headwords;
    std::vector<bool> done;
    for (const QString& headword : reader.headwords()) {
        const WordTable::Id folded = table->foldedId(table->intern(headword));
        if (folded < done.size() && done[folded])
            continue;
        std::shared_ptr<const SynonymAnswer> answer = reader.answerOf(folded);
        const std::optional<QString> spelled = reader.headwordOf(headword);
        if (!spelled)
            continue;
        if (done.size() <= folded)
            done.resize(std::size_t(table->size()), false);
        done[folded] = true;
        headwords.push_back({folded, table->intern(*spelled), std::move(answer)});
    }

    // Words that are their own folded form first: a lookup of one's folded
    // form is then a comparison, not a read from a table as large as the
    // thesaurus's words (most words are; every word an answer names is
    // merged by its folded form). Within each part, the words answers name
    // most come first, so that what a run reads of the words, and of the
    // tables it keeps by word, lies close together.
    const auto words = quint32(table->size());
    std::vector<quint32> uses(words, 0);
    for (const Headword& headword : headwords) {
        const SynonymAnswer& answer = *headword.answer;
        for (int m = 1; m <= answer.meaningCount(); ++m) {
            for (const WordTable::Id* id = answer.begin(m); id != answer.end(m); ++id)
                ++uses[table->foldedId(*id)];
        }
    }
    std::vector<WordTable::Id> oldId(words);
    std::iota(oldId.begin(), oldId.end(), 0);
    const auto isOwnFold = [&](WordTable::Id id) { return table->foldedId(id) == id; };
    std::stable_sort(oldId.begin(), oldId.end(), [&](WordTable::Id a, WordTable::Id b) {
        if (isOwnFold(a) != isOwnFold(b))
            return isOwnFold(a);
        return uses[table->foldedId(a)] > uses[table->foldedId(b)];
    });
    std::vector<quint32> newId(words);
    for (quint32 n = 0; n < words; ++n)
        newId[oldId[n]] = n;
    const quint32 ownFolds = quint32(std::count_if(oldId.begin(), oldId.end(), isOwnFold));
    // Answers in the words' order too: the answers a run reads lie together.
    std::stable_sort(headwords.begin(), headwords.end(), [&](const Headword& a, const Headword& b) {
        return newId[a.folded] < newId[b.folded];
    });
    const auto renumbered = [&](std::span<const WordTable::Id> ids) {
        for (const WordTable::Id id : ids)
            sections.putU32(Answers, newId[id]);
    };

    std::vector<quint32> answerOf(words, 0);
    for (const Headword& headword : headwords) {
        answerOf[newId[headword.folded]] = quint32(sections[Answers].size() / 4) + 1;
        const SynonymAnswer& answer = *headword.answer;
        const int meanings = answer.meaningCount();
        const std::size_t terms =
            meanings > 0 ? std::size_t(answer.end(meanings) - answer.begin(1)) : 0;
        const std::span<const WordTable::Id> merged = answer.merged();
        const bool apart = merged.size() != terms;
        sections.putU32s(Answers, std::array<quint32, answerHead>{
                                      newId[headword.spelled], quint32(meanings), quint32(terms),
                                      quint32(apart ? merged.size() : terms)});
        for (int m = 1; m <= meanings; ++m)
            sections.putU32(Answers, quint32(answer.end(m) - answer.begin(1)));
        for (int m = 1; m <= meanings; ++m)
            sections.putU32(Answers, answer.label(m));
        if (terms > 0) {
            renumbered(std::span(answer.begin(1), terms));
            for (const WordTable::Id* id = answer.begin(1); id != answer.end(meanings); ++id)
                sections.putU32(Answers, answer.notes(id));
        }
        if (apart)
            renumbered(merged);
    }

    std::vector<QByteArray> texts;
    texts.reserve(words);
    for (const WordTable::Id id : oldId) {
        texts.push_back(table->view(id).toUtf8());
        sections.putU32(WordOffsets, quint32(sections[WordBytes].size()));
        sections.putBytes(WordBytes, texts.back());
        sections.putU32(Folded, newId[table->foldedId(id)]);
    }
    sections.putU32(WordOffsets, quint32(sections[WordBytes].size()));
    CompiledHeader header;
    header.magic = magic;
    header.version = formatVersion;
    header.tablesDigest = tablesDigest;
    header.words = words;
    header.ownFolds = ownFolds;
    sections.putU32s(WordSlots, wordSlots(texts, header.hashSeed, header.maxProbes));
    header.slotCount = quint32(sections[WordSlots].size() / 4);
    sections.putU32s(AnswerOf, answerOf);

    const SenseTable& senses = reader.senses();
    for (quint32 n = 0; n < senses.labelCount(); ++n) {
        const SenseTable::Label& label = senses.label(n);
        const QByteArray text = label.text.toUtf8();
        sections.putU32(Labels, quint32(sections[Strings].size()));
        sections.putU32(Labels, quint32(text.size()));
        sections.putBytes(Strings, text);
        sections.putU32(Labels, quint32(label.kinds.toInt()));
        sections.putU32(Labels, quint32(label.relation.toInt()));
    }
    for (quint32 n = 0; n < senses.notesCount(); ++n) {
        const SenseTable::Notes& notes = senses.notes(n);
        const QByteArray text = notes.notes.join(u'|').toUtf8();
        sections.putU32(Notes, quint32(sections[Strings].size()));
        sections.putU32(Notes, quint32(text.size()));
        sections.putBytes(Strings, text);
        sections.putU32(Notes, quint32(notes.relation.toInt()));
    }
    header.labels = senses.labelCount();
    header.notes = senses.notesCount();

    const QByteArray datPath = sources.datPath.toUtf8();
    const QByteArray idxPath = sources.idxPath.toUtf8();
    header.dat = sources.dat;
    header.idx = sources.idx;
    header.dat.pathBytes = quint64(datPath.size());
    header.idx.pathBytes = quint64(idxPath.size());
    sections.putBytes(Paths, datPath);
    sections.putBytes(Paths, idxPath);
    return sections.file(header);
}
