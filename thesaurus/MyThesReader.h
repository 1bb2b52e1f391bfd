#pragma once

#include "thesaurus/FileSnapshot.h"
#include "thesaurus/LargeAllocation.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

/**
 * A MyThes thesaurus (.dat with an optional .idx) read whole into memory.
 *
 * The files are read once, when the reader is made, so later changes to them
 * (a package upgrade) cannot disturb it. Their structure is checked then
 * (encoding, index lines and offsets); an entry's own lines are checked when
 * it is looked up. Every failure is a ThesaurusFileError naming file and line.
 */
class MyThesReader {
public:
    enum class Encoding { Utf8, Latin1 };

    /**
     * Reads datPath and idxPath. With an empty idxPath the index is built by
     * walking the .dat. Throws ThesaurusFileError.
     */
    MyThesReader(const QString& datPath, const QString& idxPath);
    MyThesReader(const MyThesReader&) = delete;
    MyThesReader& operator=(const MyThesReader&) = delete;

    const QString& datPath() const { return m_datPath; }
    const QString& idxPath() const { return m_idxPath; }
    Encoding encoding() const { return m_encoding; }
    qsizetype entryCount() const { return qsizetype(m_index.size()); }
    /** Every headword in the order of the index. */
    QStringList headwords() const;

    /**
     * The raw meaning lines of word, looked up by its lower-cased form; none
     * when it is not a headword. The views point into the reader's memory.
     * Throws ThesaurusFileError when the entry is malformed.
     */
    std::vector<std::string_view> meaningLines(const QString& word) const;

    /**
     * The synonyms of one meaning line: its terms after the part-of-speech
     * field in file order, with " (generic term)", " (similar term)" and
     * " (related term)" removed, antonyms and empty terms left out.
     */
    QStringList synonyms(std::string_view meaningLine) const;

    /** Every meaning's synonyms of word; empty when it is not a headword. */
    std::vector<QStringList> lookup(const QString& word) const;

    /**
     * The headword of word's entry as the thesaurus spells it, found without
     * regard to letter case; none when word has no entry.
     */
    std::optional<QString> headwordOf(const QString& word) const;

private:
    // Compact: the key's bytes stay in the snapshot they were read from.
    struct IndexEntry {
        const char* key;
        quint32 keySize;
        quint32 offset;
        std::string_view keyView() const { return {key, keySize}; }
    };

    void readEncoding();
    void parseIndex();
    void buildIndexFromDat();
    void buildSlots();
    const IndexEntry* find(std::string_view key) const;
    QString decode(std::string_view bytes) const;
    QString quote(std::string_view bytes) const;
    void splitDecoded(std::string_view terms, QStringList& result) const;
    qsizetype datLineAt(std::size_t offset) const;
    QString indexLineOf(const IndexEntry& entry) const;
    [[noreturn]] void failDat(std::size_t offset, const QString& problem) const;

    QString m_datPath;
    QString m_idxPath;
    FileSnapshot m_dat;
    FileSnapshot m_idx;
    std::string_view m_datText;   // all of m_dat
    std::size_t m_firstEntry = 0; // offset of the line after the encoding line
    Encoding m_encoding = Encoding::Utf8;
    std::vector<IndexEntry> m_index; // in file order
    // Open addressing over copies of the entries (free slots have no key):
    // one probe reaches the key and offset without another indirection.
    struct Slot {
        std::size_t hash;
        IndexEntry entry;
    };
    std::unique_ptr<Slot[], LargeFree> m_slots;
    std::size_t m_slotMask = 0;
};
