// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/mythes/EntryLocation.h"
#include "thesaurus/mythes/FileEncoding.h"
#include "thesaurus/mythes/FileLines.h"

#include <QFile>
#include <QString>

#include <memory>
#include <string_view>
#include <vector>

class HeadwordTable;
class MappedFile;

/**
 * A thesaurus's .dat: its encoding line, then entries of a "headword|meaning
 * count" line and that many meaning lines. An entry is read where the index
 * says it starts, and checked as it is read: every failure is a
 * ThesaurusFileError naming the file and line.
 */
class EntryFile {
public:
    /** How entries are taken from the .dat. */
    enum class Access {
        /** A positioned read per entry: only the entries read are ever held. */
        Reads,
        /**
         * A guarded mapping, read in place: no system call per entry, but the
         * pages about every entry read stay resident, up to the whole file.
         * For a short-lived process that reads many entries.
         */
        Mapping,
    };

    /** Opens path and reads its encoding line. Throws ThesaurusFileError. */
    EntryFile(const QString& path, Access access);
    ~EntryFile();
    EntryFile(const EntryFile&) = delete;
    EntryFile& operator=(const EntryFile&) = delete;

    const QString& path() const { return m_path; }
    const FileEncoding& encoding() const { return m_encoding; }
    quint64 size() const { return m_size; }
    /** Offset of the line after the encoding line, where entries start. */
    quint64 firstEntry() const { return m_firstEntry; }
    /** Expected words of the file, for sizing tables: a short file gets small ones. */
    std::size_t expectedWords() const;

    /**
     * Calls onLine(line) for each meaning line of headword's entry at
     * location, whose place in the index place() names for a message.
     */
    template <typename Place, typename OnLine>
    void read(std::string_view headword, const EntryLocation& location, Place&& place,
              OnLine&& onLine);
    /** Walks every entry, adding its headword to table. */
    void walk(HeadwordTable& table);

    /** Files beyond this size are refused before anything is read. */
    static constexpr qint64 maxSize = qint64(1) << 30;

private:
    void readEncoding();
    // Lines from the byte before offset: read from the mapping, or by reads of firstRead bytes
    // first.
    FileLines linesFrom(quint64 offset, std::size_t firstRead);
    // Checks that the entry starts a line and that its header names
    // headword; false when not. The meaning count goes to count; one over
    // the limit fails.
    bool openEntry(FileLines& lines, std::string_view headword, quint64 offset, quint64& count);
    [[noreturn]] void failHeader(std::string_view headword, quint64 offset, const QString& place);
    // A meaning line that ended the file early, or was too long.
    [[noreturn]] void failMeaning(FileLines::Result got, const FileLines& lines,
                                  std::string_view line, std::string_view headword, quint64 offset,
                                  quint64 meaning, quint64 count);
    void checkIntact(quint64 offset, quint64 end);
    [[noreturn]] void fail(quint64 offset, const QString& problem);
    qint64 lineAt(quint64 offset);

    QString m_path;
    QFile m_file;
    quint64 m_size = 0;
    quint64 m_firstEntry = 0;
    FileEncoding m_encoding;
    std::unique_ptr<MappedFile> m_map;
    std::vector<char> m_buffer;
};

template <typename Place, typename OnLine>
void EntryFile::read(std::string_view headword, const EntryLocation& location, Place&& place,
                     OnLine&& onLine) {
    // Read from the byte before the entry, which must end the line before it:
    // one read checks both, and reads the whole entry when the index tells
    // where the next one starts.
    constexpr quint64 maxFirstRead = 64 * 1024;
    const std::size_t firstRead =
        location.next > location.offset && location.next - location.offset < maxFirstRead
            ? std::size_t(location.next - location.offset) + 1
            : 1024;
    FileLines lines = linesFrom(location.offset - 1, firstRead);
    quint64 count = 0;
    if (!openEntry(lines, headword, location.offset, count))
        failHeader(headword, location.offset, place());
    for (quint64 i = 0; i < count; ++i) {
        std::string_view line;
        const FileLines::Result got = lines.next(line);
        if (got != FileLines::Result::Line)
            failMeaning(got, lines, line, headword, location.offset, i, count);
        onLine(line);
    }
    checkIntact(location.offset, lines.position());
}
