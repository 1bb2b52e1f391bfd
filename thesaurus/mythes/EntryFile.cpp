// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/EntryFile.h"

#include "thesaurus/mythes/FileAccess.h"
#include "thesaurus/mythes/HeadwordTable.h"
#include "thesaurus/mythes/MyThesLine.h"
#include "thesaurus/mythes/ThesaurusFileError.h"
#include "util/MappedFile.h"

#include <QLocale>

#include <algorithm>

#include <unistd.h>

namespace {

// Far above any real entry; guards against a count that would walk the whole file.
constexpr quint64 maxMeanings = 100000;

// What an entry that announces count meanings, more than maxMeanings, is told.
QString tooManyMeanings(const QString& quotedHeadword, quint64 count) {
    // The limit is grouped the English way and the count is left plain: "entry 'house' announces
    // more than 100,000 meanings (250000)".
    return QStringLiteral("entry %1 announces more than %2 meanings (%3)")
        .arg(quotedHeadword, QLocale(QLocale::English).toString(maxMeanings))
        .arg(count);
}
// Bounds the search for the first line feed, so a file that is no thesaurus is given up after its
// first chunk.
constexpr std::size_t maxEncodingLine = 256;
// 1,048,576 bytes, counted without the line feed but with a carriage return before it; a line of
// exactly that length still passes.
constexpr std::size_t maxLine = std::size_t(1) << 20;

} // namespace

EntryFile::EntryFile(const QString& path, Access access)
    : m_path(path)
    , m_file(path) {
    // The size is taken once. Every later bound uses it, even if the file changes while it is
    // open.
    m_size = openThesaurusFile(m_file, maxSize);
    // An empty file cannot be mapped; it is left to readEncoding(), which reports it.
    if (access == Access::Mapping && m_size > 0) {
        m_map = std::make_unique<MappedFile>(m_file.handle(), m_size);
        if (m_map->failed() != 0)
            m_map.reset(); // reads serve as well, only slower
    }
    readEncoding();
}

// Defined here because the header only declares MappedFile, and the unique_ptr needs the whole
// type to delete it.
EntryFile::~EntryFile() = default;

// One word per 16 bytes, up to 32,768: a file of 160,000 bytes gives 10,000, and from 512 KiB on
// the cap holds.
std::size_t EntryFile::expectedWords() const {
    // The expansion of ten words to the third level meets about 30,000.
    return std::size_t(std::min<quint64>(32 * 1024, m_size / 16));
}

void EntryFile::readEncoding() {
    // Read through the descriptor even when the file is mapped.
    FileLines lines(m_file.handle(), 0, m_size, maxEncodingLine, m_buffer, 4096);
    std::string_view line;
    const FileLines::Result result = lines.next(line);
    // A failed read also comes back as End, so it must be ruled out before the file is called
    // empty.
    if (lines.errorNumber() != 0)
        throwReadFailure(m_path, lines.errorNumber());
    // The mark goes first, so that a file holding nothing else counts as empty. So does a lone
    // line feed, but not an empty first line with more after it.
    line = withoutByteOrderMark(line);
    if (result == FileLines::Result::End || (line.empty() && lines.position() >= m_size))
        throw ThesaurusFileError(m_path, 1, QStringLiteral("the file is empty"));
    // A line that is too long is never looked up as a name; only its beginning is quoted.
    const std::optional<FileEncoding> encoding =
        result == FileLines::Result::TooLong ? std::nullopt : FileEncoding::fromLine(line);
    if (!encoding)
        throw ThesaurusFileError(
            m_path, 1,
            QStringLiteral("unsupported encoding %1 (the system's converter does not know it)")
                .arg(m_encoding.quote(line, result == FileLines::Result::TooLong)));
    // Until here m_encoding is the default UTF-8, which the message above quotes with.
    m_encoding = *encoding;
    // Counted in bytes of the file, so a byte-order mark is included: 6 after "UTF-8" and a line
    // feed, 9 with the mark before it.
    m_firstEntry = lines.position();
}

// Without a mapping, the lines are views into m_buffer, which all readers share: starting another
// reader ends the use of the one before.
FileLines EntryFile::linesFrom(quint64 offset, std::size_t firstRead) {
    if (m_map)
        return FileLines(m_map->data(), offset, m_size, maxLine);
    return FileLines(m_file.handle(), offset, m_size, maxLine, m_buffer, firstRead);
}

bool EntryFile::openEntry(FileLines& lines, std::string_view headword, quint64 offset,
                          quint64& count) {
    // The reader starts one byte early, so an entry at offset 6 must first give an empty line that
    // ends at position 6. The position is checked too, because a carriage return and line feed
    // there would also give an empty line, but end at 7.
    std::string_view header;
    if (lines.next(header) != FileLines::Result::Line || !header.empty() ||
        lines.position() != offset)
        return false;
    std::string_view key;
    if (lines.next(header) != FileLines::Result::Line || !splitKeyNumber(header, key, count) ||
        key != headword)
        return false;
    // Tested only once the headword matches, so that a wrong offset is reported as such and not as
    // a huge count.
    if (count > maxMeanings)
        fail(offset, tooManyMeanings(m_encoding.quote(headword), count));
    return true;
}

void EntryFile::failHeader(std::string_view headword, quint64 offset, const QString& place) {
    // The caller's reader began a byte early and may have stopped at any of the checks, so the
    // line at offset is read afresh. If nothing can be read there, an empty quote is shown.
    FileLines at(m_file.handle(), offset, m_size, maxLine, m_buffer, 1024);
    std::string_view header;
    const FileLines::Result result = at.next(header);
    fail(offset, QStringLiteral("expected the entry of %1 (headword|meaning count) at offset %2 "
                                "given by %3, found %4")
                     .arg(m_encoding.quote(headword))
                     .arg(offset)
                     .arg(place, m_encoding.quote(header, result == FileLines::Result::TooLong)));
}

void EntryFile::failMeaning(FileLines::Result got, const FileLines& lines, std::string_view line,
                            std::string_view headword, quint64 offset, quint64 meaning,
                            quint64 count) {
    // End means either a failed read or a file that is too short; the error number tells them
    // apart.
    if (got == FileLines::Result::End) {
        if (lines.errorNumber() != 0)
            throwReadFailure(m_path, lines.errorNumber());
        fail(offset, QStringLiteral("entry %1 announces %2 meanings but the file ends after %3")
                         .arg(m_encoding.quote(headword))
                         .arg(count)
                         .arg(meaning));
    }
    // meaning counts from zero, as the number already read: at 2, the third is the one too long.
    // The line named is its own, not the header's.
    fail(lines.lineStart(), QStringLiteral("meaning %1 of %2 is longer than %3 bytes: %4")
                                .arg(meaning + 1)
                                .arg(m_encoding.quote(headword))
                                .arg(maxLine)
                                .arg(m_encoding.quote(line, true)));
}

// read() calls this after its last onLine(), so a caller may already have been given lines when it
// throws.
void EntryFile::checkIntact(quint64 offset, quint64 end) {
    if (m_map && !m_map->intact(end))
        fail(offset, QString()); // zeros were read where the file lost pages
}

void EntryFile::fail(quint64 offset, const QString& problem) {
    // Zeros where the file lost pages explain what was read better than they do.
    if (m_map && !m_map->intact(m_size))
        throw ThesaurusFileError(m_path, 0, QStringLiteral("became shorter while it was open"));
    // The line is counted only now, as that means reading the file from its start.
    throw ThesaurusFileError(m_path, lineAt(offset), problem);
}

qint64 EntryFile::lineAt(quint64 offset) {
    std::vector<char> buffer(64 * 1024);
    qint64 line = 1;
    for (quint64 pos = 0; pos < offset;) {
        const ssize_t got =
            ::pread(m_file.handle(), buffer.data(),
                    std::size_t(std::min<quint64>(buffer.size(), offset - pos)), off_t(pos));
        // A failed or short read ends the count where it stands, so that the message it is for
        // still gets out.
        if (got <= 0)
            break;
        line += std::count(buffer.data(), buffer.data() + got, '\n');
        pos += quint64(got);
    }
    return line;
}

// Entries are added as they are met, so a walk that throws leaves table partly filled.
void EntryFile::walk(HeadwordTable& table) {
    FileLines lines(m_file.handle(), m_firstEntry, m_size, maxLine, m_buffer);
    std::string_view header;
    FileLines::Result result;
    // The encoding line, already passed; the first line read here becomes 2.
    qint64 lineNumber = 1;
    std::string entryKey; // for a message, once the view has gone with the next line
    while ((result = lines.next(header)) != FileLines::Result::End) {
        const quint64 offset = lines.lineStart();
        ++lineNumber;
        // Only between entries: inside one, a blank line counts as a meaning.
        if (result == FileLines::Result::Line && header.empty())
            continue; // a blank line between entries carries nothing
        std::string_view key;
        quint64 count = 0;
        if (result == FileLines::Result::TooLong || !splitKeyNumber(header, key, count))
            throw ThesaurusFileError(
                m_path, lineNumber,
                QStringLiteral("expected headword|meaning count, found %1")
                    .arg(m_encoding.quote(header, result == FileLines::Result::TooLong)));
        if (count > maxMeanings)
            throw ThesaurusFileError(m_path, lineNumber,
                                     tooManyMeanings(m_encoding.quote(key), count));
        // An entry without a headword is not added, but its meanings are still passed over below.
        if (!key.empty()) // no word anyone can ask for
            table.add(m_encoding.foldedUtf8(key), key, offset, 0);
        entryKey.assign(key);
        const qint64 headerLine = lineNumber;
        // Only the count tells where the next header is: if it says 1 and two meanings follow, the
        // second is taken for a header.
        for (quint64 i = 0; i < count; ++i) {
            std::string_view meaning;
            result = lines.next(meaning);
            ++lineNumber;
            if (result == FileLines::Result::End)
                throw ThesaurusFileError(
                    m_path, headerLine,
                    QStringLiteral("entry %1 announces %2 meanings but the file ends after %3")
                        .arg(m_encoding.quote(entryKey))
                        .arg(count)
                        .arg(i));
            if (result == FileLines::Result::TooLong)
                throw ThesaurusFileError(m_path, lineNumber,
                                         QStringLiteral("a line is longer than %1 bytes: %2")
                                             .arg(maxLine)
                                             .arg(m_encoding.quote(meaning, true)));
        }
    }
    // The loop above also ends when a read fails, which must not pass for the end of the file.
    if (lines.errorNumber() != 0)
        throwReadFailure(m_path, lines.errorNumber());
}
