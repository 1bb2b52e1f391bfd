// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordTable.h"
#include "text/SynonymAnswer.h"

class MappedFile;
class SynonymAnswerStore;
class TermIds;

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/**
 * A MyThes thesaurus (.dat with an optional .idx), read where a lookup needs it.
 *
 * Opening checks sizes and structure: the encoding, every index line, and
 * whether the index is sorted. A sorted index is mapped and searched in its
 * own text, through marks kept at opening; an unsorted one, or a .dat without
 * index, gets a table of its headwords under a hash keyed per process. An
 * entry's lines are read and checked when it is first looked up, and its
 * answer is kept for later lookups; a malformed entry is never kept.
 *
 * The files stay open: one replaced on disk (a package upgrade) goes on
 * answering from the old file, and one truncated or rewritten in place gives
 * a ThesaurusFileError, never a crash (a mapping is guarded: see
 * MappedFile). Every failure is a ThesaurusFileError naming file and line,
 * quoting at most a short excerpt of the file.
 */
class MyThesReader {
public:
    enum class Encoding { Utf8, Latin1 };
    /** How entries are taken from the .dat. */
    enum class EntryAccess {
        /** A positioned read per entry: only the entries read are ever held. */
        Reads,
        /**
         * A guarded mapping, read in place: no system call per entry, but the
         * pages about every entry read stay resident, up to the whole file.
         * For a short-lived process that reads many entries.
         */
        Mapping,
    };

    /**
     * Opens datPath and idxPath. With an empty idxPath the headwords are
     * found by walking the .dat. Throws ThesaurusFileError.
     */
    MyThesReader(const QString& datPath, const QString& idxPath,
                 EntryAccess access = EntryAccess::Reads);
    ~MyThesReader();
    MyThesReader(const MyThesReader&) = delete;
    MyThesReader& operator=(const MyThesReader&) = delete;

    const QString& datPath() const { return m_datPath; }
    const QString& idxPath() const { return m_idxPath; }
    Encoding encoding() const { return m_encoding; }
    qsizetype entryCount() const { return m_entryCount; }
    /** Every headword in the order of the index; reads the whole index. */
    QStringList headwords() const;

    /** The words every answer of this thesaurus names by id. */
    const std::shared_ptr<WordTable>& wordTable() const { return m_table; }

    /**
     * Every meaning's synonyms of word, looked up by its lower-cased form:
     * the terms after the part-of-speech field in file order, with
     * " (generic term)", " (similar term)" and " (related term)" removed,
     * antonyms, empty terms and lone byte-order marks left out. No meaning
     * when it is not a headword. Throws ThesaurusFileError when the entry is
     * malformed.
     */
    std::shared_ptr<const SynonymAnswer> answer(const QString& word) const;
    /** answer() of the word held as id in wordTable(). */
    std::shared_ptr<const SynonymAnswer> answerOf(WordTable::Id id) const;
    /** answer() as text. */
    std::vector<QStringList> lookup(const QString& word) const;
    /** The headword word is looked up as, spelled as the thesaurus has it; none when absent. */
    std::optional<QString> headwordOf(const QString& word) const;
    /** The raw meaning lines of word's entry; none when it is not a headword. */
    std::vector<QByteArray> meaningLines(const QString& word) const;

    /** Files beyond these sizes are refused before anything is read. */
    static constexpr qint64 maxDatSize = qint64(1) << 30;
    static constexpr qint64 maxIdxSize = qint64(256) << 20;

private:
    struct Hit {
        quint64 offset;
        qint64 idxLine;        // 0: found by walking the .dat; -1: counted when needed
        quint64 lineStart = 0; // where its index line starts
        quint64 next = 0;      // where the index says the next entry starts; 0 when unknown
    };
    // A sorted index is searched in its own text: first among its marks,
    // lines kept when it is opened about every half kilobyte, each with its
    // key's first eight bytes as a number that orders as the keys do; then
    // among the few lines after one mark. The marks of a large index stay in
    // the cache where its text would not.
    struct IndexMark {
        quint64 prefix;
        quint32 start;     // of the line in the index
        quint32 datOffset; // of its entry
        quint32 line;
    };
    struct HashEntry {
        quint32 keyStart;
        quint32 keySize;
        quint64 datOffset;
        qint64 line;
    };

    void openFile(QFile& file, qint64 maxSize, quint64& size);
    void readEncoding();
    void scanIndex(bool intoHash);
    void walkDat();
    void addHashed(std::string_view key, quint64 datOffset, qint64 line);
    std::optional<Hit> find(std::string_view key) const;
    // The key and offset of the index line starting at start, which ends by
    // limit; lineEnd is where the next line starts. Throws when it is not one.
    std::string_view indexLine(quint64 start, quint64 limit, quint64& datOffset,
                               quint64& lineEnd) const;
    qint64 indexLineNumber(quint64 start) const;
    // The key of mark's line; where the line after it starts goes to lineEnd.
    std::string_view markKey(std::size_t mark, quint64& lineEnd) const;
    [[noreturn]] void failIndex(qint64 line, const QString& problem) const;
    std::optional<std::string> lookupKey(QStringView word) const;
    template <typename OnLine>
    void readEntry(std::string_view key, const Hit& hit, OnLine&& onLine) const;
    QString decode(std::string_view bytes) const;
    QString quote(std::string_view bytes, bool cut = false) const;
    qint64 datLineAt(quint64 offset) const;
    QString indexPlace(const Hit& hit) const;
    [[noreturn]] void failDat(quint64 offset, const QString& problem) const;
    [[noreturn]] void failRead(const QString& path, int error) const;

    QString m_datPath;
    QString m_idxPath;
    QFile m_dat;
    QFile m_idx;
    quint64 m_datSize = 0;
    quint64 m_idxSize = 0;
    quint64 m_firstEntry = 0; // offset of the line after the encoding line
    Encoding m_encoding = Encoding::Utf8;
    qsizetype m_entryCount = 0;
    size_t m_seed;

    std::unique_ptr<MappedFile> m_idxMap;
    std::unique_ptr<MappedFile> m_datMap;
    bool m_sorted = false;
    std::vector<IndexMark> m_marks;

    std::string m_keys; // hashed headwords, one after another
    std::vector<HashEntry> m_entries;
    std::vector<quint32> m_slots; // entry + 1; 0 is free

    std::shared_ptr<WordTable> m_table;
    std::shared_ptr<SynonymAnswerStore> m_store;
    mutable std::vector<const SynonymAnswer*> m_answers; // by id of the word asked
    mutable std::vector<quint8> m_isHeadword; // by id of the word asked: 0 not asked, 1 no, 2 yes
    std::unique_ptr<TermIds> m_terms;         // made once the encoding is known
    mutable std::vector<char> m_buffer;
    // One entry's words while it is read; reused from entry to entry.
    mutable std::vector<std::pair<std::string_view, quint64>> m_lineTerms; // and their hashes
    mutable std::vector<WordTable::Id> m_ids;
    mutable std::vector<WordTable::Id> m_folded;
    mutable std::vector<quint32> m_ends;
    mutable std::vector<WordTable::Id> m_merged;
    // Folded ids met while merging one answer: a stamp per id, no clearing.
    mutable std::vector<quint32> m_seen;
    mutable quint32 m_stamp = 0;
};
