// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/mythes/EntryLocation.h"
#include "thesaurus/mythes/FileEncoding.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class HeadwordTable;
class MappedFile;

/**
 * A thesaurus's index: where each headword's entry lies in the .dat.
 *
 * Headwords are found ignoring case (Unicode simple case folding), and a
 * headword listed more than once answers with every entry. Lines with an
 * empty headword are skipped.
 *
 * Opening checks every line of the .idx and whether it is sorted. A sorted
 * index is mapped and searched in its own text, by a word's folded form,
 * through marks kept at opening; its few headwords that are not their own
 * folded form ("Cairo") go into a HeadwordTable. An index out of order goes
 * into one whole, as do the headwords of a .dat that has no index, found by
 * walking it. A line found changed since opening is a ThesaurusFileError,
 * never a wrong answer, and a file cut short under the mapping one too (see
 * MappedFile).
 */
class MyThesIndex {
public:
    /**
     * Opens and checks idxPath, the index of a .dat in encoding whose
     * entries lie from firstEntry up to datSize. Throws ThesaurusFileError.
     */
    MyThesIndex(const QString& idxPath, const FileEncoding& encoding, const QString& datPath,
                quint64 firstEntry, quint64 datSize);
    /** The headwords of a .dat without index, as walking it found them. */
    MyThesIndex(std::unique_ptr<HeadwordTable> walked, const FileEncoding& encoding);
    ~MyThesIndex();
    MyThesIndex(const MyThesIndex&) = delete;
    MyThesIndex& operator=(const MyThesIndex&) = delete;

    qsizetype entryCount() const { return m_entryCount; }
    /**
     * Where the entries of the headwords whose folded form is folded lie, in
     * the order of their offsets, into found.
     */
    void find(const FileEncoding::Folded& folded, std::vector<EntryLocation>& found) const;
    /** Where location's headword was found, for a message: the .idx and its line, or datPath. */
    QString placeOf(const EntryLocation& location, const QString& datPath) const;
    /** Every headword in the order of the index. */
    QStringList headwords() const;
    /**
     * An entry as entries() lists it: sixteen bytes where an EntryLocation
     * takes 48, as a thesaurus's every entry is listed at once.
     */
    struct Listed {
        quint64 offset;
        quint32 place; // where its line starts in the index, or its number in the table
        quint32 headwordSize;
    };
    /** Where every entry with a headword lies, in the order of the index, into all. */
    void entries(std::vector<Listed>& all) const;
    /** The headword of an entry entries() listed, as the file spells it. */
    std::string_view headwordOf(const Listed& listed) const;
    /** Where an entry entries() listed lies. */
    EntryLocation location(const Listed& listed) const;

    /** Files beyond this size are refused before anything is read. */
    static constexpr qint64 maxSize = qint64(256) << 20;

private:
    // Marks are lines kept about every half kilobyte of a sorted index, each
    // with its key's first eight bytes as a number that orders as the keys
    // do. A search reads the marks' prefixes, then the few lines after one of
    // them: the prefixes of a large index, apart, stay in the cache where its
    // text would not.
    struct Mark {
        quint32 start;     // of the line in the index
        quint32 datOffset; // of its entry
        quint32 line;
    };

    void scan(bool intoTable);
    // The key and offset of the index line starting at start, which ends by
    // limit; lineEnd is where the next line starts. Throws when it is not one.
    std::string_view lineAt(quint64 start, quint64 limit, quint64& datOffset,
                            quint64& lineEnd) const;
    qint64 lineNumberAt(quint64 start) const;
    // The key of mark's line; where the line after it starts goes to lineEnd.
    std::string_view markKey(std::size_t mark, quint64& lineEnd) const;
    void search(std::string_view key, std::vector<EntryLocation>& found) const;
    [[noreturn]] void fail(qint64 line, const QString& problem) const;

    QString m_path;
    QString m_datPath;
    FileEncoding m_encoding;
    quint64 m_firstEntry = 0;
    quint64 m_datSize = 0;
    quint64 m_size = 0;
    qsizetype m_entryCount = 0;
    std::unique_ptr<MappedFile> m_map;
    std::vector<Mark> m_marks;
    std::vector<quint64> m_prefixes; // of the marks' keys, mark by mark
    bool m_searchable = false;       // sorted, and searched in place
    // Every headword when the index cannot be searched; else those that are
    // not their own folded form, when there are any.
    std::unique_ptr<HeadwordTable> m_table;
};
