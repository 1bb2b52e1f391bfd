// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/MyThesIndex.h"

#include "thesaurus/mythes/FileAccess.h"
#include "thesaurus/mythes/FileLines.h"
#include "thesaurus/mythes/HeadwordTable.h"
#include "thesaurus/mythes/MyThesLine.h"
#include "thesaurus/mythes/ThesaurusFileError.h"
#include "util/MappedFile.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t maxLine = 4096;
// Bytes of a sorted index between two of its marks: a lookup searches so many.
constexpr quint64 markStride = 512;

// The first eight bytes of key as a number that orders as the keys do.
quint64 prefixOf(std::string_view key) {
    quint64 prefix = 0;
    const std::size_t size = std::min<std::size_t>(key.size(), 8);
    for (std::size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < size ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}

} // namespace

MyThesIndex::MyThesIndex(const QString& idxPath, const FileEncoding& encoding,
                         const QString& datPath, quint64 firstEntry, quint64 datSize)
    : m_path(idxPath)
    , m_datPath(datPath)
    , m_encoding(encoding)
    , m_firstEntry(firstEntry)
    , m_datSize(datSize) {
    QFile file(idxPath);
    m_size = openThesaurusFile(file, maxSize);
    // The index is read in place: every line once here, then the lines a
    // lookup's search passes. The mapping holds it; the descriptor can go.
    m_map = std::make_unique<MappedFile>(file.handle(), m_size);
    if (m_map->failed() != 0)
        throwReadFailure(m_path, m_map->failed());
    file.close();
    scan(false);
    if (m_searchable)
        return;
    m_marks.clear();
    m_prefixes.clear();
    m_table = std::make_unique<HeadwordTable>();
    scan(true);
}

MyThesIndex::MyThesIndex(std::unique_ptr<HeadwordTable> walked, const FileEncoding& encoding)
    : m_encoding(encoding)
    , m_entryCount(walked->size())
    , m_table(std::move(walked)) {}

MyThesIndex::~MyThesIndex() = default;

void MyThesIndex::scan(bool intoTable) {
    FileLines lines(m_map->data(), 0, m_size, maxLine);
    std::string_view line;
    FileLines::Result result = lines.next(line);
    const bool tooLong = result == FileLines::Result::TooLong;
    if (result == FileLines::Result::End)
        fail(1, QStringLiteral("the file is empty"));
    line = withoutByteOrderMark(line);
    const std::optional<FileEncoding> encoding =
        tooLong ? std::nullopt : FileEncoding::fromLine(line);
    if (!encoding)
        fail(1, QStringLiteral("unsupported encoding %1 (the system's converter does not know it)")
                    .arg(m_encoding.quote(line, tooLong)));
    if (!encoding->sameAs(m_encoding))
        fail(1, QStringLiteral("encoding %1 differs from that of %2")
                    .arg(m_encoding.quote(line), m_datPath));

    quint64 expected = 0;
    if (lines.next(line) != FileLines::Result::Line || !parseNumber(line, expected))
        fail(2, QStringLiteral("the entry count is missing or not a number"));

    // Every line is checked here, and the order; lookups then trust the
    // structure and search only the lines they need. An index of plain
    // lower-case ASCII (the English one) holds no headword that is not its
    // own folded form, and need not be asked line by line.
    const bool allOwnFolds = FileEncoding::isLowerAscii(
        std::string_view(m_map->data() + lines.position(), std::size_t(m_size - lines.position())));
    qint64 lineNumber = 2;
    qsizetype count = 0;
    qsizetype headwords = 0;
    quint64 nextMark = 0;
    bool sorted = !intoTable;
    std::string_view previous;
    while ((result = lines.next(line)) != FileLines::Result::End) {
        const quint64 lineStart = lines.lineStart();
        ++lineNumber;
        std::string_view key;
        quint64 offset = 0;
        if (result == FileLines::Result::TooLong || !splitKeyNumber(line, key, offset))
            fail(lineNumber,
                 QStringLiteral("expected headword|offset, found %1")
                     .arg(m_encoding.quote(line, result == FileLines::Result::TooLong)));
        if (offset < m_firstEntry || offset >= m_datSize)
            fail(lineNumber, QStringLiteral("offset %1 of %2 lies outside the entries of %3")
                                 .arg(offset)
                                 .arg(m_encoding.quote(key), m_datPath));
        ++count;
        // An empty headword is no word anyone can ask for; it keeps its
        // place in the order all the same.
        const bool named = !key.empty();
        headwords += named;
        if (intoTable) {
            if (named)
                m_table->add(m_encoding.foldedUtf8(key), key, offset, lineNumber);
            continue;
        }
        if (sorted && count > 1 && key < previous)
            sorted = false; // checked to the end all the same, then put in a table
        previous = key;
        if (!sorted)
            continue;
        if (lineStart >= nextMark) {
            // Each fits: the index is at most 256 MB, the .dat at most 1 GB.
            m_marks.push_back({quint32(lineStart), quint32(offset), quint32(lineNumber)});
            m_prefixes.push_back(prefixOf(key));
            nextMark = lineStart + markStride;
        }
        if (named && !allOwnFolds && !m_encoding.isOwnFold(key)) {
            if (!m_table)
                m_table = std::make_unique<HeadwordTable>();
            m_table->add(m_encoding.foldedUtf8(key), key, offset, lineNumber);
        }
    }
    if (quint64(count) != expected)
        fail(
            lineNumber,
            QStringLiteral("the index announces %1 entries but holds %2").arg(expected).arg(count));
    if (!m_map->intact(m_size))
        fail(0, QStringLiteral("became shorter while it was open"));
    m_entryCount = headwords;
    if (intoTable)
        return;
    m_searchable = sorted;
    if (!sorted)
        m_table.reset();
}

void MyThesIndex::fail(qint64 line, const QString& problem) const {
    // Zeros where the file lost pages explain what was read better than they do.
    if (m_map && !m_map->intact(m_size))
        throw ThesaurusFileError(m_path, 0, QStringLiteral("became shorter while it was open"));
    throw ThesaurusFileError(m_path, line, problem);
}

std::string_view MyThesIndex::lineAt(quint64 start, quint64 limit, quint64& datOffset,
                                     quint64& lineEnd) const {
    const char* const text = m_map->data();
    const auto* feed = static_cast<const char*>(std::memchr(text + start, '\n', limit - start));
    const quint64 stop = feed ? quint64(feed - text) : limit;
    lineEnd = feed ? stop + 1 : limit;
    std::string_view line(text + start, std::size_t(stop - start));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::string_view key;
    if (line.size() > maxLine || !splitKeyNumber(line, key, datOffset) ||
        datOffset < m_firstEntry || datOffset >= m_datSize)
        fail(lineNumberAt(start), QStringLiteral("changed since it was opened; found %1")
                                      .arg(m_encoding.quote(line, line.size() > maxLine)));
    return key;
}

qint64 MyThesIndex::lineNumberAt(quint64 start) const {
    const auto mark =
        std::upper_bound(m_marks.begin(), m_marks.end(), start,
                         [](quint64 offset, const Mark& held) { return offset < held.start; });
    if (mark == m_marks.begin())
        return 0;
    const Mark& before = *(mark - 1);
    const char* const text = m_map->data();
    return qint64(before.line) + std::count(text + before.start, text + start, '\n');
}

std::string_view MyThesIndex::markKey(std::size_t mark, quint64& lineEnd) const {
    const quint64 limit = mark + 1 < m_marks.size() ? m_marks[mark + 1].start : m_size;
    quint64 unused = 0;
    return lineAt(m_marks[mark].start, limit, unused, lineEnd);
}

void MyThesIndex::find(const FileEncoding::Folded& folded,
                       std::vector<EntryLocation>& found) const {
    found.clear();
    if (folded.utf8.empty())
        return; // no headword is empty
    if (m_searchable && folded.inFile)
        search(*folded.inFile, found);
    if (m_table)
        m_table->find(folded.utf8, found);
    if (found.size() > 1)
        std::stable_sort(
            found.begin(), found.end(),
            [](const EntryLocation& a, const EntryLocation& b) { return a.offset < b.offset; });
}

void MyThesIndex::search(std::string_view key, std::vector<EntryLocation>& found) const {
    // The first mark whose key is above key; key, if held, is among the lines
    // from the mark before it (that mark's own line included) up to it.
    const quint64 prefix = prefixOf(key);
    std::size_t after = 0;
    for (std::size_t hi = m_marks.size(); after < hi;) {
        const std::size_t mid = after + (hi - after) / 2;
        quint64 unused = 0;
        const bool notAbove =
            m_prefixes[mid] < prefix || (m_prefixes[mid] == prefix && markKey(mid, unused) <= key);
        if (notAbove)
            after = mid + 1;
        else
            hi = mid;
    }
    if (after == 0)
        return; // below the index's first key
    const quint64 rangeEnd = after < m_marks.size() ? m_marks[after].start : m_size;
    const char* const text = m_map->data();
    // The first line whose key is not below key, between line starts lo and hi.
    quint64 lo = m_marks[after - 1].start;
    quint64 hi = rangeEnd;
    quint64 offset = 0;
    quint64 lineEnd = 0;
    while (lo < hi) {
        quint64 start = lo + (hi - lo) / 2;
        while (start > lo && text[start - 1] != '\n')
            --start;
        if (lineAt(start, rangeEnd, offset, lineEnd) < key)
            lo = lineEnd;
        else
            hi = start;
    }
    // That line and every one after it with the same key (a headword listed
    // more than once). Entries follow the index's order in a file made by its
    // tool: the next line tells how much of each to read.
    std::string_view headword;
    if (lo == m_size || (headword = lineAt(lo, m_size, offset, lineEnd)) != key)
        return;
    for (;;) {
        quint64 next = m_datSize;
        quint64 afterNext = 0;
        std::string_view nextKey;
        if (lineEnd < m_size)
            nextKey = lineAt(lineEnd, m_size, next, afterNext);
        found.push_back({offset, -1, lo, next, headword});
        if (lineEnd >= m_size || nextKey != key)
            return;
        lo = lineEnd;
        offset = next;
        lineEnd = afterNext;
        headword = nextKey;
    }
}

QString MyThesIndex::placeOf(const EntryLocation& location, const QString& datPath) const {
    if (location.indexLine == 0)
        return datPath; // the headwords were found in the .dat itself
    qint64 line = location.indexLine;
    if (line < 0)
        line = lineNumberAt(location.indexLineStart);
    return QStringLiteral("%1, line %2").arg(m_path).arg(line);
}

QStringList MyThesIndex::headwords() const {
    std::vector<Listed> all;
    entries(all);
    QStringList words;
    words.reserve(qsizetype(all.size()));
    for (const Listed& entry : all)
        words.append(m_encoding.decode(headwordOf(entry)));
    return words;
}

void MyThesIndex::entries(std::vector<Listed>& all) const {
    all.clear();
    if (!m_searchable) {
        for (qsizetype n = 0; n < m_table->size(); ++n)
            all.push_back({m_table->location(n).offset, quint32(n), 0});
        return;
    }
    FileLines lines(m_map->data(), m_marks.empty() ? m_size : m_marks[0].start, m_size, maxLine);
    std::string_view line;
    while (lines.next(line) == FileLines::Result::Line) {
        std::string_view key;
        quint64 offset = 0;
        // The key starts its line; an index is smaller than a u32 counts (maxSize).
        if (splitKeyNumber(line, key, offset) && !key.empty())
            all.push_back({offset, quint32(lines.lineStart()), quint32(key.size())});
    }
}

std::string_view MyThesIndex::headwordOf(const Listed& listed) const {
    if (!m_searchable)
        return m_table->location(qsizetype(listed.place)).headword;
    return std::string_view(m_map->data() + listed.place, listed.headwordSize);
}

EntryLocation MyThesIndex::location(const Listed& listed) const {
    if (!m_searchable)
        return m_table->location(qsizetype(listed.place));
    return {listed.offset, -1, listed.place, 0, headwordOf(listed)};
}
