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

// The open-addressing index of every word by its text, with a seed under
// which no word's search needs more than maxProbes slots.
// Word i's text lies in bytes from offsets[i] to offsets[i + 1].
std::vector<quint32> wordSlots(const std::vector<quint32>& offsets, const std::vector<char>& bytes,
                               quint64& seed, quint32& probes) {
    const std::size_t words = offsets.size() - 1;
    std::size_t slotCount = 16;
    while (slotCount < 2 * words)
        slotCount *= 2;
    for (int attempt = 0;; ++attempt) {
        seed = QRandomGenerator::global()->generate64();
        std::vector<quint32> table(slotCount, 0);
        probes = 1;
        bool fits = true;
        for (std::size_t id = 0; id < words && fits; ++id) {
            const std::string_view text(bytes.data() + offsets[id], offsets[id + 1] - offsets[id]);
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

// word in UTF-8 after bytes: most words are ASCII, copied a character a
// byte as they are checked, into room made for them at once. Appended a
// byte at a time after a check of their own, English's words took 10 to 14
// ms of its compile's CPU time; so, 7.5 to 8.5 (clocks around the loop).
void appendUtf8(std::vector<char>& bytes, QStringView word) {
    const std::size_t at = bytes.size();
    bytes.resize(at + std::size_t(word.size()));
    char* const out = bytes.data() + at;
    char16_t all = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        all |= c;
        out[i] = char(c);
    }
    if (all < 0x80)
        return;
    bytes.resize(at);
    const QByteArray encoded = word.toUtf8();
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
}

} // namespace

ThesaurusCompiler::TooLarge::TooLarge(quint64 limit)
    : std::runtime_error(QStringLiteral("its compiled copy would be larger than 1.5 times its "
                                        "text (%1 bytes)")
                             .arg(limit)
                             .toStdString()) {}

// Every headword's answer, laid out as the file holds it but with the
// reader's ids: read first, as reading adds the words the answers name.
ThesaurusCompiler::ReadAnswers
ThesaurusCompiler::readAnswers(MyThesReader& reader, const Sources& sources, quint64 maxBytes) {
    ReadAnswers answers;
    answers.headwords.reserve(std::size_t(reader.entryCount()));
    std::vector<quint32>& read = answers.data;
    // Room to spare, but only as addresses: a page is touched when written.
    // Grown by doubling instead, the answers would be copied and faulted in twice.
    // No more than the file may hold: past that the compile gives up.
    const std::size_t mostRead = std::size_t(maxBytes / sizeof(quint32));
    read.reserve(std::min(std::size_t(sources.dat.size / 2), mostRead));
    reader.forEachAnswer(
        [&](WordTable::Id folded, WordTable::Id headword, const SynonymAnswer& answer) {
            const std::span<const quint32> data = answer.data();
            if (read.size() + answerHead + data.size() > mostRead)
                throw TooLarge(maxBytes);
            answers.headwords.push_back({folded, quint32(read.size())});
            const int meanings = answer.meaningCount();
            const std::size_t terms =
                meanings > 0 ? std::size_t(answer.end(meanings) - answer.begin(1)) : 0;
            const std::span<const WordTable::Id> merged = answer.merged();
            const bool apart = merged.size() != terms;
            read.insert(read.end(), {headword, quint32(meanings), quint32(terms),
                                     quint32(apart ? merged.size() : terms)});
            // The rest is laid out as the answer's data are: copied whole.
            // Word by word, compiling English took 20.5 million more
            // instructions (844.3 million, `valgrind --tool=cachegrind
            // build/app/cli/verbaloom-cli --compile`).
            read.insert(read.end(), data.begin(), data.end());
        });
    return answers;
}

// Words that are their own folded form first: a lookup of one's folded
// form is then a comparison, not a read from a table as large as the
// thesaurus's words (most words are; every word an answer names is
// merged by its folded form). Against reading every word's folded form
// from the table, W took 0.948 of the CPU time (quartiles 0.861 to 1.035,
// 300 pairs; 0.924 in a run of 100) and batch (b) 0.954 (0.873 to 1.022,
// 150 pairs): `script/bench --before` and `script/bench --batch --before`
// a build whose reader takes no word for its own folded form.
ThesaurusCompiler::WordOrder ThesaurusCompiler::orderWords(const WordTable& table) {
    WordOrder order;
    const auto words = quint32(table.size());
    order.oldId.reserve(words);
    for (WordTable::Id id = 0; id < words; ++id) {
        if (table.foldedId(id) == id)
            order.oldId.push_back(id);
    }
    order.ownFolds = quint32(order.oldId.size());
    for (WordTable::Id id = 0; id < words; ++id) {
        if (table.foldedId(id) != id)
            order.oldId.push_back(id);
    }
    order.newId.resize(words);
    for (quint32 n = 0; n < words; ++n)
        order.newId[order.oldId[n]] = n;
    return order;
}

// The answers keep the reader's order, which is the new ids' order too (own
// folded forms keep theirs), renumbered where they lie: a copy of them
// would be fresh memory to fault in. Gives each folded word's answer
// offset, + 1.
std::vector<quint32> ThesaurusCompiler::renumberAnswers(ReadAnswers& answers,
                                                        const WordOrder& order) {
    const std::vector<quint32>& newId = order.newId;
    std::vector<quint32> answerOf(newId.size(), 0);
    for (const ReadAnswers::Headword& headword : answers.headwords) {
        quint32* const head = answers.data.data() + headword.at;
        const std::size_t meanings = head[1];
        const std::size_t terms = head[2];
        const std::size_t merged = head[3] != terms ? head[3] : 0;
        head[0] = newId[head[0]];
        quint32* const ids = head + answerHead + 2 * meanings;
        for (std::size_t t = 0; t < terms; ++t)
            ids[t] = newId[ids[t]];
        quint32* const mergedIds = ids + 2 * terms;
        for (std::size_t k = 0; k < merged; ++k)
            mergedIds[k] = newId[mergedIds[k]];
        answerOf[newId[headword.folded]] = headword.at + 1;
    }
    return answerOf;
}

// Every word's text in the new order, its folded form's id, and the index
// of the words by their text.
void ThesaurusCompiler::writeWords(CompiledSections& sections, CompiledHeader& header,
                                   const WordTable& table, const WordOrder& order) {
    const auto words = quint32(order.oldId.size());
    std::vector<quint32> offsets;
    std::vector<quint32> folded;
    offsets.reserve(words + 1);
    folded.reserve(words);
    std::vector<char>& bytes = sections.bytes(WordBytes);
    // A byte a character, as most words are ASCII: the room is made once.
    std::size_t characters = 0;
    for (const WordTable::Id id : order.oldId)
        characters += std::size_t(table.view(id).size());
    bytes.reserve(characters);
    for (const WordTable::Id id : order.oldId) {
        offsets.push_back(quint32(bytes.size()));
        appendUtf8(bytes, table.view(id));
        folded.push_back(order.newId[table.foldedId(id)]);
    }
    offsets.push_back(quint32(bytes.size()));
    header.words = words;
    header.ownFolds = order.ownFolds;
    std::vector<quint32> index = wordSlots(offsets, bytes, header.hashSeed, header.maxProbes);
    header.slotCount = quint32(index.size());
    sections.take(WordSlots, std::move(index));
    sections.take(WordOffsets, std::move(offsets));
    sections.take(Folded, std::move(folded));
}

void ThesaurusCompiler::writeSenses(CompiledSections& sections, CompiledHeader& header,
                                    const SenseTable& senses) {
    for (quint32 n = 0; n < senses.labelCount(); ++n) {
        const SenseTable::Label& label = senses.label(n);
        const QByteArray text = label.text.toUtf8();
        sections.putU32(Labels, quint32(sections.size(Strings)));
        sections.putU32(Labels, quint32(text.size()));
        sections.putBytes(Strings, text);
        sections.putU32(Labels, quint32(label.kinds.toInt()));
        sections.putU32(Labels, quint32(label.relation.toInt()));
    }
    for (quint32 n = 0; n < senses.notesCount(); ++n) {
        const SenseTable::Notes& notes = senses.notes(n);
        const QByteArray text = notes.notes.join(u'|').toUtf8();
        sections.putU32(Notes, quint32(sections.size(Strings)));
        sections.putU32(Notes, quint32(text.size()));
        sections.putBytes(Strings, text);
        sections.putU32(Notes, quint32(notes.relation.toInt()));
    }
    header.labels = senses.labelCount();
    header.notes = senses.notesCount();
}

void ThesaurusCompiler::writeSources(CompiledSections& sections, CompiledHeader& header,
                                     const Sources& sources) {
    const QByteArray datPath = sources.datPath.toUtf8();
    const QByteArray idxPath = sources.idxPath.toUtf8();
    header.dat = sources.dat;
    header.idx = sources.idx;
    header.dat.pathBytes = quint64(datPath.size());
    header.idx.pathBytes = quint64(idxPath.size());
    sections.putBytes(Paths, datPath);
    sections.putBytes(Paths, idxPath);
}

CompiledSections ThesaurusCompiler::compile(MyThesReader& reader, const Sources& sources,
                                            quint64 tablesDigest, quint64 maxBytes) {
    CompiledSections sections;
    ReadAnswers answers = readAnswers(reader, sources, maxBytes);
    const WordTable& table = *reader.wordTable();
    const WordOrder order = orderWords(table);
    std::vector<quint32> answerOf = renumberAnswers(answers, order);
    sections.take(Answers, std::move(answers.data));

    CompiledHeader header;
    header.magic = magic;
    header.version = formatVersion;
    header.tablesDigest = tablesDigest;
    writeWords(sections, header, table, order);
    sections.take(AnswerOf, std::move(answerOf));
    writeSenses(sections, header, reader.senses());
    writeSources(sections, header, sources);
    sections.finish(header);
    return sections;
}
