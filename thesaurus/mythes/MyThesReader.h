// SPDX-License-Identifier: MIT
// The MyThes file format: a thesaurus's files found, read and checked, and
// the answers its entries give.
#pragma once

#include "text/MeaningMerger.h"
#include "text/SynonymAnswer.h"
#include "text/ThesaurusAnswers.h"
#include "text/WordTable.h"
#include "thesaurus/mythes/EntryFile.h"
#include "thesaurus/mythes/TermIds.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KeptAnswers;
class LabelTable;
class MyThesIndex;
class SenseIds;
class SenseTable;

/**
 * A MyThes thesaurus (.dat with an optional .idx), read where a lookup needs it.
 *
 * Opening reads the .dat's encoding line and checks the whole index
 * (MyThesIndex). A word's entry is read when the word is first looked up
 * (EntryFile), its terms get ids in the thesaurus's word table (TermIds), and
 * its answer is kept for later lookups (KeptAnswers); a malformed entry is
 * never kept.
 *
 * The files stay open: one replaced on disk (a package upgrade) goes on
 * answering from the old file, and one truncated or rewritten in place gives
 * a ThesaurusFileError, never a crash. Every failure is a ThesaurusFileError
 * naming file and line, quoting at most a short excerpt of the file.
 */
class MyThesReader : public ThesaurusAnswers {
public:
    using EntryAccess = EntryFile::Access;

    /**
     * Opens datPath and idxPath. With an empty idxPath the headwords are
     * found by walking the .dat. Labels and notes are read with the
     * LabelTable of language, else of the tag in the .dat's name. Throws
     * ThesaurusFileError.
     */
    MyThesReader(const QString& datPath, const QString& idxPath,
                 EntryAccess access = EntryAccess::Reads, const QString& language = QString());
    ~MyThesReader() override;
    MyThesReader(const MyThesReader&) = delete;
    MyThesReader& operator=(const MyThesReader&) = delete;

    const QString& datPath() const { return m_entries.path(); }
    const QString& idxPath() const { return m_idxPath; }
    const FileEncoding& encoding() const { return m_entries.encoding(); }
    qsizetype entryCount() const;
    /** Every headword in the order of the index; reads the whole index. */
    QStringList headwords() const;

    /** The words every answer of this thesaurus names by id. */
    const std::shared_ptr<WordTable>& wordTable() const override { return m_table; }
    /** The table its labels and notes are read with. */
    const LabelTable& labelTable() const;
    /** The labels and notes its answers name by number. */
    const SenseTable& senses() const { return *m_senses; }

    /**
     * Every meaning of word, from every entry whose headword is word ignoring
     * case, entry after entry in the order of the .dat: its label, and the
     * terms after it in file order, without their notes (MeaningTerms), each
     * with its notes; empty terms and lone byte-order marks left out. No
     * meaning when it is not a headword. Throws ThesaurusFileError when an
     * entry is malformed.
     */
    std::shared_ptr<const SynonymAnswer> answer(const QString& word) override;
    /** answer() of the word held as id in wordTable(). */
    std::shared_ptr<const SynonymAnswer> answerOf(WordTable::Id id) override;
    /** answer() as text: each meaning's words related to word, antonyms left out. */
    std::vector<QStringList> lookup(const QString& word);
    /**
     * Every headword's answer, once for all the entries whose headwords fold
     * alike: onAnswer(folded id, the headword of its first entry, answer),
     * the answer valid during the call. For reading a thesaurus whole, once:
     * nothing is kept. Throws ThesaurusFileError when an entry is malformed.
     */
    void forEachAnswer(const std::function<void(WordTable::Id folded, WordTable::Id headword,
                                                const SynonymAnswer& answer)>& onAnswer);
    /** The headword of word's first entry, spelled as the thesaurus has it; none when absent. */
    std::optional<QString> headwordOf(const QString& word) override;
    /** The raw meaning lines of word's entry; none when it is not a headword. */
    std::vector<QByteArray> meaningLines(const QString& word);

    /** Files beyond these sizes are refused before anything is read. */
    static constexpr qint64 maxDatSize = EntryFile::maxSize;
    static const qint64 maxIdxSize;

private:
    // Calls onLine for every meaning line of every entry of word, whose
    // folded id is folded when known.
    template <typename OnLine>
    void readEntries(QStringView word, std::optional<WordTable::Id> folded, OnLine&& onLine);
    // term, whose first parenthesis is at open, without its notes, into
    // words, and the number of its notes; false when nothing is left of it.
    bool withoutNotes(std::string_view term, std::size_t open, std::string_view& words,
                      quint32& notes);
    // The entries at locations, meaning after meaning, into the working
    // answer (m_ids to m_merged).
    void readAnswer(const std::vector<EntryLocation>& locations);
    // The id of a headword as the index spells it.
    WordTable::Id headwordId(const TermIds::Hashed& hashed);
    // Where the entries of word lie, into m_found; found again only for
    // another folded id than last time.
    void findEntries(QStringView word, std::optional<WordTable::Id> folded);

    QString m_idxPath;
    EntryFile m_entries;
    std::unique_ptr<MyThesIndex> m_index;
    std::shared_ptr<WordTable> m_table;
    std::unique_ptr<TermIds> m_terms;
    std::shared_ptr<SenseTable> m_senses;
    std::unique_ptr<SenseIds> m_senseIds;
    std::unique_ptr<KeptAnswers> m_kept;
    MeaningMerger m_merger;
    // One word's entries and words while they are read; reused from word to word.
    std::vector<EntryLocation> m_found;
    // The folded id m_found holds the entries of: a seed's headword is looked
    // for just before its answer is read.
    std::optional<WordTable::Id> m_foundFor;
    std::string m_termBytes;
    std::string m_noteBytes;
    // A meaning line's terms without their notes, looked up once the line is
    // read; those cleaned into m_termBytes are kept in m_lineWords meanwhile.
    struct LineTerm {
        TermIds::Hashed words;
        quint32 notes;
    };
    std::vector<LineTerm> m_lineTerms;
    std::string m_lineWords;
    std::vector<WordTable::Id> m_ids;
    std::vector<quint32> m_notes;
    std::vector<quint32> m_ends;
    std::vector<quint32> m_labels;
    std::vector<WordTable::Id> m_taken;
    std::vector<WordTable::Id> m_merged;
};
