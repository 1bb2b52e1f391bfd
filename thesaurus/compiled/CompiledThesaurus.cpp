// SPDX-License-Identifier: MIT
#include "thesaurus/compiled/CompiledThesaurus.h"

#include "text/MappedWords.h"
#include "text/SenseTable.h"
#include "thesaurus/compiled/CompiledCheck.h"
#include "thesaurus/mythes/ThesaurusFileError.h"
#include "util/MappedFile.h"

#include <QFile>

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

using namespace CompiledFormat;

namespace {

// A hint this many lookups ahead or nearer asks for the answer itself.
constexpr int nearAhead = 4;

// Gives the section as a view of the mapping, without a copy. open() has checked by then that the
// place lies within the file and starts on a multiple of 8, which also aligns u32s. Bytes after
// the last whole T are left out.
template <typename T> std::span<const T> sectionOf(const char* data, const SectionPlace& place) {
    return {reinterpret_cast<const T*>(data + place.offset), std::size_t(place.size / sizeof(T))};
}

} // namespace

// Everything an answer handed out reads, kept alive by it.
struct CompiledThesaurus::Mapping {
    QFile file;
    QString name;
    std::unique_ptr<MappedFile> map;
    // A copy made at opening: counts and places are taken from it, so a later write to the file
    // cannot move the bounds that were checked.
    CompiledHeader header;
    std::span<const quint32> answerOf_;
    std::span<const quint32> answers;
    std::span<const quint32> labels;
    std::span<const quint32> notes;
    std::span<const char> strings;
    MappedWords words;
    std::shared_ptr<WordTable> table;
    std::shared_ptr<SenseTable> senses;
    bool sensesRead = false;

    struct Read {
        SynonymAnswer answer;
        WordTable::Id headword;
    };
    // Two bits an answer, by folded id: checked once, and whether it was whole.
    std::vector<quint64> checked;
    // Lent for a word without an answer. It is built from table and senses, so it has to be
    // declared after them.
    SynonymAnswer none;
    // The header's checksum where the file holds it: another once the file
    // is written over in place.
    const volatile quint64* mappedDigest = nullptr;
    bool damaged = false;

    Mapping()
        : senses(std::make_shared<SenseTable>())
        , none(table, senses.get()) {}

    void readSenses();
    // Loads the first two cache lines of folded's answer, where most
    // answers' merged words lie, once where it starts has come in.
    void prefetchAnswer(WordTable::Id folded) const;
    // The answer of folded, checked the first time it is read; none when
    // there is none, or it is not whole.
    std::optional<Read> answerOf(WordTable::Id folded);
    // Reads the answer at offset, counted in u32s from the start of Answers. That it fits in the
    // section is tested at every read; its ends and numbers only when check is set.
    std::optional<Read> read(quint32 offset, bool check);
    // After an answer: whether the mapping still holds the file as it was
    // opened, no page of it lost to a truncation (the mapping's guard) and
    // its header not written over. Once not, never again.
    bool stillWhole() {
        if (damaged)
            return false;
        // The checksum is read from the mapping itself, not from the copy, so a header written
        // over in place shows here.
        damaged = *mappedDigest != header.headerDigest || !map->intact(map->size());
        return !damaged;
    }
    [[noreturn]] void throwDamaged() const;
};

void CompiledThesaurus::Mapping::readSenses() {
    // Few and short: read at the first answer, not at opening.
    sensesRead = true;
    // The size is compared with what is left after offset, as offset + size could wrap around in
    // 32 bits. A text outside Strings becomes an empty one, and its row is still added, so the
    // numbers of the rows after it do not shift.
    const auto text = [&](quint32 offset, quint32 size) {
        if (offset > strings.size() || size > strings.size() - offset)
            return QString();
        return QString::fromUtf8(strings.data() + offset, qsizetype(size));
    };
    // Rows are added in file order, because answers name them by number; number 0, the empty
    // label, is passed over. The masks keep the low 4 bits of the kinds and the low 6 of the
    // relation, so a stray higher bit is dropped: 19 & 15 gives 3.
    for (quint32 n = 1; n < header.labels && (n + 1) * labelFields <= labels.size(); ++n) {
        const quint32* field = labels.data() + n * labelFields;
        senses->addLabel({text(field[0], field[1]), WordKinds::fromInt(int(field[2] & 15)),
                          Relations::fromInt(int(field[3] & 63))});
    }
    for (quint32 n = 1; n < header.notes && (n + 1) * notesFields <= notes.size(); ++n) {
        const quint32* field = notes.data() + n * notesFields;
        senses->addNotes(
            {text(field[0], field[1]).split(u'|'), Relations::fromInt(int(field[2] & 63))});
    }
}

void CompiledThesaurus::Mapping::prefetchAnswer(WordTable::Id folded) const {
    const quint32 offset = folded < answerOf_.size() ? answerOf_[folded] : 0;
    // Offsets are stored plus 1, so the answer starts at offset - 1. Sixteen u32s, or 64 bytes,
    // further on is offset + 15, in the next cache line.
    if (offset > 0 && offset - 1 < answers.size()) {
        __builtin_prefetch(&answers[offset - 1]);
        if (offset + 15 < answers.size())
            __builtin_prefetch(&answers[offset + 15]);
    }
}

void CompiledThesaurus::Mapping::throwDamaged() const {
    throw ThesaurusFileError(file.fileName(), 0, QStringLiteral("changed while it was open"));
}

std::optional<CompiledThesaurus::Mapping::Read>
CompiledThesaurus::Mapping::answerOf(WordTable::Id folded) {
    // An id past the file's words has no place in AnswerOf and counts as a word without an answer.
    const quint32 offset = folded < answerOf_.size() ? answerOf_[folded] : 0;
    if (offset == 0)
        return std::nullopt;
    // Made at the first answer, with 32 words to a cell. For 100 words that is 100 / 32 + 1 = 4
    // cells; word 70 has its two bits in cell 2, shifted by 2 * 6 = 12.
    if (checked.empty())
        checked.assign(answerOf_.size() / 32 + 1, 0);
    quint64& bits = checked[folded / 32];
    const unsigned shift = 2 * (folded % 32);
    // 0 is not read yet, 1 is read and not whole, 3 is read and whole.
    const quint64 state = (bits >> shift) & 3;
    if (state == 1)
        return std::nullopt; // checked: not whole
    const std::optional<Read> found = read(offset - 1, state == 0);
    // The bits are still 0 here, so or-ing is enough to set them. Later reads of a whole answer
    // skip the loops over its terms.
    if (state == 0)
        bits |= quint64(found ? 3 : 1) << shift;
    return found;
}

std::optional<CompiledThesaurus::Mapping::Read> CompiledThesaurus::Mapping::read(quint32 offset,
                                                                                 bool check) {
    // Has to come before the checks below, which compare label and notes numbers with the counts
    // in senses.
    if (!sensesRead)
        readSenses();
    if (offset >= answers.size() || answers.size() - offset < answerHead)
        return std::nullopt;
    const quint32* head = answers.data() + offset;
    // Widened to 64 bits, so that the sum below cannot wrap whatever counts the file holds.
    const quint64 meanings = head[1];
    const quint64 terms = head[2];
    const quint64 merged = head[3];
    // With 2 meanings, 5 terms and 3 merged words this is 4 + 4 + 10 + 3 = 21 u32s. With 5 merged
    // words the terms stand for them, and it is 18.
    const quint64 size = answerHead + 2 * meanings + 2 * terms + (merged != terms ? merged : 0);
    if (size > answers.size() - offset || merged > terms)
        return std::nullopt;
    const quint32* ends = head + answerHead;
    const Read found{SynonymAnswer(table, senses.get(), ends, int(meanings), terms, merged),
                     head[0]};
    // Whole when first read: only the bounds above are tested again.
    if (!check)
        return found;
    const quint32* labelNumbers = ends + meanings;
    const quint32* ids = labelNumbers + meanings;
    const quint32* noteNumbers = ids + terms;
    // When the counts are equal no merged ids are stored, and the terms' own ids are read in their
    // place.
    const quint32* mergedIds = merged != terms ? noteNumbers + terms : ids;
    const quint32 words = header.words;
    quint32 last = 0;
    for (quint64 m = 0; m < meanings; ++m) {
        // Ends may not go down or pass the number of terms. With 5 terms, ends of 3 and 5 pass,
        // while 3 and 2 are refused.
        if (ends[m] < last || ends[m] > terms || labelNumbers[m] >= senses->labelCount())
            return std::nullopt;
        last = ends[m];
    }
    // The last meaning has to end at the last term, so no term is left without a meaning: ends of
    // 2 and 4 with 5 terms fail here. An answer without meanings passes only if it has no terms.
    if (last != terms || head[0] >= words)
        return std::nullopt;
    for (quint64 t = 0; t < terms; ++t) {
        if (ids[t] >= words || noteNumbers[t] >= senses->notesCount())
            return std::nullopt;
    }
    for (quint64 k = 0; k < merged; ++k) {
        if (mergedIds[k] >= words)
            return std::nullopt;
    }
    return found;
}

CompiledThesaurus::CompiledThesaurus(std::shared_ptr<Mapping> mapping)
    : m_mapping(std::move(mapping)) {}

CompiledThesaurus::~CompiledThesaurus() = default;

// Maps the file at path and checks its header and the places of its sections, leaving the contents
// of answers to read(). On failure it returns null and puts the reason in problem, when given. The
// name is what path() reports, and is path itself when empty.
std::unique_ptr<CompiledThesaurus> CompiledThesaurus::open(const QString& path, QString* problem,
                                                           const QString& name) {
    const auto fail = [&](const QString& why) {
        if (problem)
            *problem = why;
        return nullptr;
    };
    auto mapping = std::make_shared<Mapping>();
    mapping->file.setFileName(path);
    mapping->name = name.isEmpty() ? path : name;
    if (!mapping->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(mapping->file.errorString());
    const qint64 length = mapping->file.size();
    // Tested before the header is copied, which would otherwise read past the end of the file.
    if (length < qint64(sizeof(CompiledHeader)))
        return fail(QStringLiteral("shorter than its header"));
    mapping->map = std::make_unique<MappedFile>(mapping->file.handle(), quint64(length));
    if (mapping->map->failed() != 0)
        return fail(QString::fromLocal8Bit(std::strerror(mapping->map->failed())));
    const char* data = mapping->map->data();
    CompiledHeader& header = mapping->header;
    std::memcpy(&header, data, sizeof header);
    if (header.magic != magic)
        return fail(QStringLiteral("not a compiled thesaurus"));
    // Magic and version come before the checksum, so that a file of another version is reported as
    // that and not as damaged.
    if (header.version != formatVersion)
        return fail(QStringLiteral("of another version"));
    if (CompiledCheck::headerDigest(header) != header.headerDigest)
        return fail(QStringLiteral("its header does not match its checksum"));
    mapping->mappedDigest =
        reinterpret_cast<const volatile quint64*>(data + offsetof(CompiledHeader, headerDigest));

    // The sections follow the header in order, each within the file and aligned.
    quint64 end = sizeof(CompiledHeader);
    for (const SectionPlace& place : header.sections) {
        // end is where the section before stopped, so sections cannot overlap: after one ending at
        // 100 the next may start at 104, not at 96. The size is compared with what is left after
        // the offset, so a huge one cannot wrap around.
        if (place.offset < end || place.offset % 8 != 0 || place.offset > quint64(length) ||
            place.size > quint64(length) - place.offset)
            return fail(QStringLiteral("a section lies outside the file"));
        end = place.offset + place.size;
    }
    const auto sized = [&](Section section, quint64 count, quint64 each) {
        return header.sections[section].size == count * each;
    };
    const quint64 words = header.words;
    // Makes the header's counts usable as bounds for these sections. Labels and notes need at
    // least their number 0. A power of two shares no bit with the number below it: 8 & 7 is 0, 12
    // & 11 is 8. Answers and Strings have no count to compare with, so their offsets are checked
    // when they are read.
    if (!sized(WordOffsets, words + 1, 4) || !sized(Folded, words, 4) ||
        !sized(AnswerOf, words, 4) || !sized(WordSlots, header.slotCount, 4) ||
        !sized(Labels, header.labels, 4 * labelFields) ||
        !sized(Notes, header.notes, 4 * notesFields) || header.labels == 0 || header.notes == 0 ||
        header.sections[Paths].size != header.dat.pathBytes + header.idx.pathBytes ||
        (header.slotCount & (header.slotCount - 1)) != 0)
        return fail(QStringLiteral("its sections are not the sizes its header gives"));

    MappedWords::Data words_;
    words_.offsets = sectionOf<quint32>(data, header.sections[WordOffsets]);
    words_.bytes = sectionOf<char>(data, header.sections[WordBytes]);
    words_.folded = sectionOf<quint32>(data, header.sections[Folded]);
    words_.index = sectionOf<quint32>(data, header.sections[WordSlots]);
    words_.hashSeed = header.hashSeed;
    // The file's own figure is capped, so a large one cannot make a word's search longer than the
    // format allows.
    words_.maxProbes = std::min(header.maxProbes, maxProbes);
    words_.ownFolds = std::min(header.ownFolds, header.words);
    mapping->words = MappedWords(words_);
    mapping->table = std::make_shared<WordTable>(mapping->words);
    mapping->answerOf_ = sectionOf<quint32>(data, header.sections[AnswerOf]);
    mapping->answers = sectionOf<quint32>(data, header.sections[Answers]);
    mapping->labels = sectionOf<quint32>(data, header.sections[Labels]);
    mapping->notes = sectionOf<quint32>(data, header.sections[Notes]);
    mapping->strings = sectionOf<char>(data, header.sections[Strings]);
    return std::unique_ptr<CompiledThesaurus>(new CompiledThesaurus(std::move(mapping)));
}

// Asks for one range from the start of AnswerOf to the end of Answers, any padding between them
// included. If they start at 1000 and 1400 and Answers is 600 long, that is 2000 - 1000 = 1000
// bytes.
void CompiledThesaurus::mapInAnswers() const {
    // AnswerOf and Answers lie one after the other.
    const SectionPlace& first = m_mapping->header.sections[AnswerOf];
    const SectionPlace& last = m_mapping->header.sections[Answers];
    m_mapping->map->mapIn(first.offset, last.offset + last.size - first.offset);
}

// The new object uses the same Mapping: one word table, one record of checked answers and one
// damaged flag, so damage found through either shows in both.
std::unique_ptr<CompiledThesaurus> CompiledThesaurus::share() const {
    return std::unique_ptr<CompiledThesaurus>(new CompiledThesaurus(m_mapping));
}

const CompiledHeader& CompiledThesaurus::header() const {
    return m_mapping->header;
}

QString CompiledThesaurus::path() const {
    return m_mapping->name;
}

// Tells what earlier lookups found; it does not look at the file itself.
bool CompiledThesaurus::damaged() const {
    return m_mapping->damaged;
}

QString CompiledThesaurus::datPath() const {
    const char* paths = m_mapping->map->data() + m_mapping->header.sections[Paths].offset;
    return QString::fromUtf8(paths, qsizetype(m_mapping->header.dat.pathBytes));
}

// The .idx's path follows the .dat's without a separator, so it starts where the .dat's size ends.
// It is empty when its size is 0.
QString CompiledThesaurus::idxPath() const {
    const char* paths = m_mapping->map->data() + m_mapping->header.sections[Paths].offset;
    return QString::fromUtf8(paths + m_mapping->header.dat.pathBytes,
                             qsizetype(m_mapping->header.idx.pathBytes));
}

const std::shared_ptr<WordTable>& CompiledThesaurus::wordTable() const {
    return m_mapping->table;
}

std::shared_ptr<const SynonymAnswer> CompiledThesaurus::answer(const QString& word) {
    return answerOf(m_mapping->table->intern(word));
}

// Looks the word up by its folded form, so spellings that differ only in case get the same answer.
// The answer goes out together with the mapping it points into.
LentAnswer CompiledThesaurus::lendAnswerOf(WordTable::Id id) {
    Mapping& mapping = *m_mapping;
    const std::optional<Mapping::Read> found = mapping.answerOf(mapping.table->foldedId(id));
    // Tested after the read, so a change during it is seen too, and before a missing answer is
    // believed: a damaged file must not pass for a word without synonyms.
    if (!mapping.stillWhole())
        mapping.throwDamaged();
    return {found ? found->answer : mapping.none, m_mapping};
}

// A hint that changes no result. Five lookups ahead it loads the word's place in AnswerOf; at four
// or fewer it reads that place and loads the answer, so callers gain most by asking twice, far and
// then near.
void CompiledThesaurus::prefetchAnswerOf(WordTable::Id id, int lookupsAhead) {
    Mapping& mapping = *m_mapping;
    const WordTable::Id folded = mapping.table->foldedId(id);
    if (folded >= mapping.answerOf_.size())
        return;
    // Far ahead, where the answer starts; near, the answer itself.
    if (lookupsAhead > nearAhead) {
        __builtin_prefetch(&mapping.answerOf_[folded]);
        return;
    }
    mapping.prefetchAnswer(folded);
}

std::shared_ptr<const SynonymAnswer> CompiledThesaurus::answerOf(WordTable::Id id) {
    // The answer and what it reads, in one block: no table of answers is kept.
    auto held = std::make_shared<LentAnswer>(lendAnswerOf(id));
    // The pointer leads to the answer but owns the whole LentAnswer, mapping included, so the
    // answer stays readable after this object is gone.
    return std::shared_ptr<const SynonymAnswer>(held, &held->answer);
}

std::optional<QString> CompiledThesaurus::headwordOf(const QString& word) {
    Mapping& mapping = *m_mapping;
    const std::optional<Mapping::Read> found =
        mapping.answerOf(mapping.table->foldedId(mapping.table->intern(word)));
    if (!mapping.stillWhole())
        mapping.throwDamaged();
    if (!found)
        return std::nullopt;
    return mapping.table->text(found->headword);
}

// Loads in stages what a lookup of word will read, each step using what the one before brought in:
// step 0 the word's slot, step 1 the places its id leads to, later steps its text and its answer.
// Steps for one word are best spread out, with other words' between them.
void CompiledThesaurus::prefetchHeadwordOf(std::string_view word, int step) {
    const Mapping& mapping = *m_mapping;
    if (step <= 0) {
        mapping.words.prefetchSlot(word);
        return;
    }
    const std::optional<MappedWords::Id> id = mapping.words.slotHolder(word);
    if (!id)
        return;
    // A seed is most often its own folded form, whose answer is guessed at
    // before its folded form is known.
    if (step == 1) {
        mapping.words.prefetch(*id);
        if (*id < mapping.answerOf_.size())
            __builtin_prefetch(&mapping.answerOf_[*id]);
        // Words below ownFolds are their own folded forms, so only the others need their place in
        // Folded.
        if (*id >= mapping.header.ownFolds)
            mapping.words.prefetchFolded(*id);
        return;
    }
    mapping.words.prefetchBytes(*id);
    mapping.prefetchAnswer(mapping.words.folded(*id));
}

// Searches the file's words by their UTF-8 text, without going through the word table. Where
// headwordOf() throws for a file found changed, this gives no entry. The ids in the entry are the
// file's word numbers.
std::optional<CompiledThesaurus::Entry> CompiledThesaurus::entryOf(std::string_view utf8) {
    Mapping& mapping = *m_mapping;
    const std::optional<MappedWords::Id> id = mapping.words.find(utf8);
    if (!id)
        return std::nullopt;
    const std::optional<Mapping::Read> found = mapping.answerOf(mapping.words.folded(*id));
    if (!found || !mapping.stillWhole())
        return std::nullopt;
    return Entry{*id, found->headword, found->answer.merged()};
}
