// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/MyThesReader.h"

#include "thesaurus/mythes/FileLines.h"
#include "thesaurus/mythes/MappedFile.h"
#include "thesaurus/mythes/SynonymAnswerStore.h"
#include "thesaurus/mythes/TermIds.h"
#include "thesaurus/mythes/ThesaurusFileError.h"

#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// Words the tables are made for before they grow: the expansion of ten words
// to the third level meets about 30,000. Reserved, not filled, so that a few
// lookups touch only the pages they use; a small file gets smaller tables.
std::size_t expectedWords(quint64 datSize) {
    return std::size_t(std::min<quint64>(32 * 1024, datSize / 16));
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// Far above any real entry; guards against a count that would walk the whole file.
constexpr std::size_t maxMeanings = 100000;
constexpr std::size_t maxEncodingLine = 256;
constexpr std::size_t maxIndexLine = 4096;
constexpr std::size_t maxDatLine = std::size_t(1) << 20;
// Bytes of a sorted index between two of its marks: a lookup searches so many.
constexpr quint64 indexStride = 512;
// The most a first read of an entry takes; a longer entry is read on in steps.
constexpr quint64 maxEntryRead = 64 * 1024;
// What a message quotes of a file at most.
constexpr std::size_t excerptSize = 80;

bool parseNumber(std::string_view digits, quint64& value) {
    if (digits.empty() || digits.size() > 18)
        return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + quint64(c - '0');
    }
    return true;
}

bool parseEncoding(std::string_view line, MyThesReader::Encoding& encoding) {
    const QByteArray name = QByteArray(line.data(), qsizetype(line.size())).trimmed().toUpper();
    if (name == "UTF-8" || name == "UTF8") {
        encoding = MyThesReader::Encoding::Utf8;
        return true;
    }
    if (name == "ISO8859-1" || name == "ISO-8859-1" || name == "ISO_8859-1" || name == "LATIN1") {
        encoding = MyThesReader::Encoding::Latin1;
        return true;
    }
    return false;
}

// The size of a term ending in ')' without its annotation; 0 for an antonym.
// " (generic term)", " (similar term)" and " (related term)" are 15 bytes alike.
std::size_t withoutAnnotation(const char* term, std::size_t size) {
    if (size >= 10 && std::memcmp(term + size - 10, " (antonym)", 10) == 0)
        return 0;
    if (size >= 15 && std::memcmp(term + size - 6, " term)", 6) == 0 &&
        std::memcmp(term + size - 15, " (", 2) == 0) {
        const char* kind = term + size - 13;
        if (std::memcmp(kind, "generic", 7) == 0 || std::memcmp(kind, "similar", 7) == 0 ||
            std::memcmp(kind, "related", 7) == 0)
            return size - 15;
    }
    return size;
}

bool isAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// Calls onTerm(term) for every term of a meaning's terms that is kept:
// annotations taken off, antonyms and empty terms left out.
template <typename OnTerm> void forEachTerm(std::string_view terms, OnTerm&& onTerm) {
    std::size_t start = 0;
    while (start <= terms.size()) {
        std::size_t end = terms.find('|', start);
        if (end == std::string_view::npos)
            end = terms.size();
        std::size_t size = end - start;
        if (size > 0 && terms[end - 1] == ')')
            size = withoutAnnotation(terms.data() + start, size);
        if (size > 0)
            onTerm(terms.substr(start, size));
        start = end + 1;
    }
}

// "key|number" split at its last bar; false when it is not of that form.
// Read from the end, digits and value in one pass: every index line goes
// through here when the thesaurus is opened.
bool splitKeyNumber(std::string_view line, std::string_view& key, quint64& number) {
    const char* const begin = line.data();
    const char* p = begin + line.size();
    quint64 value = 0;
    quint64 place = 1;
    int digits = 0;
    while (p > begin && static_cast<unsigned char>(p[-1] - '0') < 10) {
        if (++digits > 18)
            return false;
        --p;
        value += quint64(*p - '0') * place;
        place *= 10;
    }
    if (digits == 0 || p - begin < 2 || p[-1] != '|')
        return false;
    number = value;
    key = std::string_view(begin, std::size_t(p - 1 - begin));
    return true;
}

// The first eight bytes of key as a number that orders as the keys do.
quint64 prefixOf(std::string_view key) {
    quint64 prefix = 0;
    const std::size_t size = std::min<std::size_t>(key.size(), 8);
    for (std::size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < size ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}

} // namespace

MyThesReader::MyThesReader(const QString& datPath, const QString& idxPath, EntryAccess access)
    : m_datPath(datPath)
    , m_idxPath(idxPath)
    , m_dat(datPath)
    , m_idx(idxPath)
    , m_seed(QHashSeed::globalSeed())
    , m_table(std::make_shared<WordTable>(expectedWords(QFileInfo(datPath).size())))
    , m_store(std::make_shared<SynonymAnswerStore>(m_table)) {
    openFile(m_dat, maxDatSize, m_datSize);
    if (access == EntryAccess::Mapping && m_datSize > 0) {
        m_datMap = std::make_unique<MappedFile>(m_dat.handle(), m_datSize);
        if (m_datMap->failed() != 0)
            m_datMap.reset(); // reads serve as well, only slower
    }
    readEncoding();
    m_terms =
        std::make_unique<TermIds>(*m_table, m_encoding == Encoding::Utf8, expectedWords(m_datSize));
    if (m_idxPath.isEmpty()) {
        walkDat();
        return;
    }
    openFile(m_idx, maxIdxSize, m_idxSize);
    // The index is read in place: every line once here, then the lines a
    // lookup's search passes. The mapping holds it; the descriptor can go.
    m_idxMap = std::make_unique<MappedFile>(m_idx.handle(), m_idxSize);
    if (m_idxMap->failed() != 0)
        failRead(m_idxPath, m_idxMap->failed());
    m_idx.close();
    scanIndex(false);
    if (!m_sorted) {
        m_marks.clear();
        scanIndex(true);
    }
}

MyThesReader::~MyThesReader() = default;

void MyThesReader::openFile(QFile& file, qint64 maxSize, quint64& size) {
    const QString path = file.fileName();
    const QFileInfo info(path);
    // A device or a pipe could block a read or never end.
    if (info.exists() && !info.isFile())
        throw ThesaurusFileError(path, 0, QStringLiteral("is not a regular file"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ThesaurusFileError(path, 0,
                                 QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    const qint64 bytes = file.size();
    if (bytes > maxSize)
        throw ThesaurusFileError(path, 0,
                                 QStringLiteral("is %1 MB, more than a thesaurus file can be "
                                                "(at most %2 MB)")
                                     .arg(bytes >> 20)
                                     .arg(maxSize >> 20));
    size = quint64(std::max<qint64>(bytes, 0));
}

void MyThesReader::failRead(const QString& path, int error) const {
    throw ThesaurusFileError(
        path, 0,
        QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(strerror(error))));
}

void MyThesReader::readEncoding() {
    FileLines lines(m_dat.handle(), 0, m_datSize, maxEncodingLine, m_buffer, 4096);
    std::string_view line;
    const FileLines::Result result = lines.next(line);
    if (lines.errorNumber() != 0)
        failRead(m_datPath, lines.errorNumber());
    if (line.substr(0, byteOrderMark.size()) == byteOrderMark)
        line.remove_prefix(byteOrderMark.size());
    if (result == FileLines::Result::End || (line.empty() && lines.position() >= m_datSize))
        throw ThesaurusFileError(m_datPath, 1, QStringLiteral("the file is empty"));
    if (result == FileLines::Result::TooLong || !parseEncoding(line, m_encoding))
        throw ThesaurusFileError(
            m_datPath, 1,
            QStringLiteral("unsupported encoding %1 (UTF-8 and ISO8859-1 are read)")
                .arg(quote(line, result == FileLines::Result::TooLong)));
    m_firstEntry = lines.position();
}

void MyThesReader::scanIndex(bool intoHash) {
    FileLines lines(m_idxMap->data(), 0, m_idxSize, maxIndexLine);
    std::string_view line;
    FileLines::Result result = lines.next(line);
    bool tooLong = result == FileLines::Result::TooLong;
    if (result == FileLines::Result::End)
        failIndex(1, QStringLiteral("the file is empty"));
    if (line.substr(0, byteOrderMark.size()) == byteOrderMark)
        line.remove_prefix(byteOrderMark.size());
    Encoding encoding;
    if (tooLong || !parseEncoding(line, encoding))
        failIndex(1, QStringLiteral("unsupported encoding %1 (UTF-8 and ISO8859-1 are read)")
                         .arg(quote(line, tooLong)));
    if (encoding != m_encoding)
        failIndex(
            1, QStringLiteral("encoding %1 differs from that of %2").arg(quote(line), m_datPath));

    quint64 expected = 0;
    if (lines.next(line) != FileLines::Result::Line || !parseNumber(line, expected))
        failIndex(2, QStringLiteral("the entry count is missing or not a number"));

    // Every line is checked here, and the order; lookups then trust the
    // structure and search only the lines they need.
    qint64 lineNumber = 2;
    qsizetype count = 0;
    quint64 nextMark = 0;
    m_sorted = !intoHash;
    std::string_view previous;
    while ((result = lines.next(line)) != FileLines::Result::End) {
        const quint64 lineStart = lines.lineStart();
        ++lineNumber;
        if (result == FileLines::Result::TooLong)
            failIndex(lineNumber,
                      QStringLiteral("expected headword|offset, found %1").arg(quote(line, true)));
        std::string_view key;
        quint64 offset = 0;
        if (!splitKeyNumber(line, key, offset))
            failIndex(lineNumber,
                      QStringLiteral("expected headword|offset, found %1").arg(quote(line)));
        if (offset < m_firstEntry || offset >= m_datSize)
            failIndex(lineNumber, QStringLiteral("offset %1 of %2 lies outside the entries of %3")
                                      .arg(offset)
                                      .arg(quote(key), m_datPath));
        ++count;
        if (intoHash) {
            addHashed(key, offset, lineNumber);
            continue;
        }
        if (m_sorted && count > 1 && key < previous)
            m_sorted = false; // checked to the end all the same, then hashed
        previous = key;
        if (m_sorted && lineStart >= nextMark) {
            // Each fits: the index is at most 256 MB, the .dat at most 1 GB.
            m_marks.push_back(
                {prefixOf(key), quint32(lineStart), quint32(offset), quint32(lineNumber)});
            nextMark = lineStart + indexStride;
        }
    }
    if (quint64(count) != expected)
        failIndex(
            lineNumber,
            QStringLiteral("the index announces %1 entries but holds %2").arg(expected).arg(count));
    if (!m_idxMap->intact(m_idxSize))
        failIndex(0, QStringLiteral("became shorter while it was open"));
    m_entryCount = count;
}

void MyThesReader::walkDat() {
    FileLines lines(m_dat.handle(), m_firstEntry, m_datSize, maxDatLine, m_buffer);
    std::string_view header;
    FileLines::Result result;
    qint64 lineNumber = 1;
    while ((result = lines.next(header)) != FileLines::Result::End) {
        const quint64 offset = lines.lineStart();
        ++lineNumber;
        if (result == FileLines::Result::Line && header.empty())
            continue; // a blank line between entries carries nothing
        std::string_view key;
        quint64 count = 0;
        if (result == FileLines::Result::TooLong || !splitKeyNumber(header, key, count) ||
            count > maxMeanings)
            throw ThesaurusFileError(m_datPath, lineNumber,
                                     QStringLiteral("expected headword|meaning count, found %1")
                                         .arg(quote(header, result == FileLines::Result::TooLong)));
        // The key is kept before the view goes with the next line.
        addHashed(key, offset, lineNumber);
        const qint64 headerLine = lineNumber;
        for (quint64 i = 0; i < count; ++i) {
            std::string_view meaning;
            result = lines.next(meaning);
            ++lineNumber;
            if (result == FileLines::Result::End) {
                const HashEntry& entry = m_entries.back();
                throw ThesaurusFileError(
                    m_datPath, headerLine,
                    QStringLiteral("entry %1 announces %2 meanings but the file ends after %3")
                        .arg(quote(std::string_view(m_keys).substr(entry.keyStart, entry.keySize)))
                        .arg(count)
                        .arg(i));
            }
            if (result == FileLines::Result::TooLong)
                throw ThesaurusFileError(m_datPath, lineNumber,
                                         QStringLiteral("a line is longer than %1 bytes: %2")
                                             .arg(maxDatLine)
                                             .arg(quote(meaning, true)));
        }
    }
    if (lines.errorNumber() != 0)
        failRead(m_datPath, lines.errorNumber());
    m_entryCount = qsizetype(m_entries.size());
}

void MyThesReader::addHashed(std::string_view key, quint64 datOffset, qint64 line) {
    if (m_slots.size() < (m_entries.size() + 1) * 2) {
        std::vector<quint32> grown(std::max<std::size_t>(1024, m_slots.size() * 2), 0);
        const std::size_t mask = grown.size() - 1;
        for (quint32 i = 0; i < quint32(m_entries.size()); ++i) {
            const HashEntry& entry = m_entries[i];
            std::size_t slot =
                qHashBits(m_keys.data() + entry.keyStart, entry.keySize, m_seed) & mask;
            while (grown[slot] != 0)
                slot = (slot + 1) & mask;
            grown[slot] = i + 1;
        }
        m_slots = std::move(grown);
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = qHashBits(key.data(), key.size(), m_seed) & mask;
    for (; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const HashEntry& held = m_entries[m_slots[slot] - 1];
        if (std::string_view(m_keys).substr(held.keyStart, held.keySize) == key)
            return; // a repeated headword: the first one answers
    }
    m_slots[slot] = quint32(m_entries.size() + 1);
    m_entries.push_back({quint32(m_keys.size()), quint32(key.size()), datOffset, line});
    m_keys.append(key);
}

void MyThesReader::failIndex(qint64 line, const QString& problem) const {
    // Zeros where the file lost pages explain what was read better than they do.
    if (m_idxMap && !m_idxMap->intact(m_idxSize))
        throw ThesaurusFileError(m_idxPath, 0, QStringLiteral("became shorter while it was open"));
    throw ThesaurusFileError(m_idxPath, line, problem);
}

std::string_view MyThesReader::indexLine(quint64 start, quint64 limit, quint64& datOffset,
                                         quint64& lineEnd) const {
    const char* const text = m_idxMap->data();
    const auto* feed = static_cast<const char*>(std::memchr(text + start, '\n', limit - start));
    const quint64 stop = feed ? quint64(feed - text) : limit;
    lineEnd = feed ? stop + 1 : limit;
    std::string_view line(text + start, std::size_t(stop - start));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::string_view key;
    if (line.size() > maxIndexLine || !splitKeyNumber(line, key, datOffset) ||
        datOffset < m_firstEntry || datOffset >= m_datSize)
        failIndex(indexLineNumber(start), QStringLiteral("changed since it was opened; found %1")
                                              .arg(quote(line, line.size() > maxIndexLine)));
    return key;
}

qint64 MyThesReader::indexLineNumber(quint64 start) const {
    const auto mark =
        std::upper_bound(m_marks.begin(), m_marks.end(), start,
                         [](quint64 offset, const IndexMark& held) { return offset < held.start; });
    if (mark == m_marks.begin())
        return 0;
    const IndexMark& before = *(mark - 1);
    const char* const text = m_idxMap->data();
    return qint64(before.line) + std::count(text + before.start, text + start, '\n');
}

std::string_view MyThesReader::markKey(std::size_t mark, quint64& lineEnd) const {
    const quint64 limit = mark + 1 < m_marks.size() ? m_marks[mark + 1].start : m_idxSize;
    quint64 unused = 0;
    return indexLine(m_marks[mark].start, limit, unused, lineEnd);
}

std::optional<MyThesReader::Hit> MyThesReader::find(std::string_view key) const {
    if (!m_sorted) {
        if (m_slots.empty())
            return std::nullopt;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = qHashBits(key.data(), key.size(), m_seed) & mask;
             m_slots[slot] != 0; slot = (slot + 1) & mask) {
            const HashEntry& held = m_entries[m_slots[slot] - 1];
            if (std::string_view(m_keys).substr(held.keyStart, held.keySize) == key)
                return Hit{held.datOffset, m_idxPath.isEmpty() ? 0 : held.line};
        }
        return std::nullopt;
    }
    // The first mark whose key is above key; key, if held, is among the lines
    // from the mark before it (that mark's own line included) up to it.
    const quint64 prefix = prefixOf(key);
    std::size_t after = 0;
    for (std::size_t hi = m_marks.size(); after < hi;) {
        const std::size_t mid = after + (hi - after) / 2;
        quint64 unused = 0;
        const bool notAbove = m_marks[mid].prefix < prefix ||
                              (m_marks[mid].prefix == prefix && markKey(mid, unused) <= key);
        if (notAbove)
            after = mid + 1;
        else
            hi = mid;
    }
    if (after == 0)
        return std::nullopt; // below the index's first key
    const quint64 rangeEnd = after < m_marks.size() ? m_marks[after].start : m_idxSize;
    const char* const text = m_idxMap->data();
    // The first line whose key is not below key, between line starts lo and hi.
    quint64 lo = m_marks[after - 1].start;
    quint64 hi = rangeEnd;
    quint64 offset = 0;
    quint64 lineEnd = 0;
    while (lo < hi) {
        quint64 start = lo + (hi - lo) / 2;
        while (start > lo && text[start - 1] != '\n')
            --start;
        if (indexLine(start, rangeEnd, offset, lineEnd) < key)
            lo = lineEnd;
        else
            hi = start;
    }
    if (lo == rangeEnd || indexLine(lo, rangeEnd, offset, lineEnd) != key)
        return std::nullopt;
    // Entries follow the index's order in a file made by its tool: the next
    // line tells how much to read.
    quint64 next = m_datSize;
    quint64 unused = 0;
    if (lineEnd < rangeEnd)
        indexLine(lineEnd, rangeEnd, next, unused);
    else if (after < m_marks.size())
        next = m_marks[after].datOffset;
    return Hit{offset, -1, lo, next};
}

QStringList MyThesReader::headwords() const {
    QStringList words;
    if (!m_sorted) {
        for (const HashEntry& entry : m_entries)
            words.append(decode(std::string_view(m_keys).substr(entry.keyStart, entry.keySize)));
        return words;
    }
    FileLines lines(m_idxMap->data(), m_marks.empty() ? m_idxSize : m_marks[0].start, m_idxSize,
                    maxIndexLine);
    std::string_view line;
    while (lines.next(line) == FileLines::Result::Line) {
        std::string_view key;
        quint64 offset = 0;
        if (splitKeyNumber(line, key, offset))
            words.append(decode(key));
    }
    return words;
}

QString MyThesReader::decode(std::string_view bytes) const {
    // ASCII is read alike in both encodings, and Latin-1 is the faster path.
    if (m_encoding == Encoding::Latin1 || isAscii(bytes))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// File content in a message: quoted, and cut short so that a hostile file
// cannot fill a message box or a terminal.
QString MyThesReader::quote(std::string_view bytes, bool cut) const {
    if (bytes.size() > excerptSize) {
        std::size_t size = excerptSize;
        while (m_encoding == Encoding::Utf8 && size > 0 &&
               (static_cast<unsigned char>(bytes[size]) & 0xC0) == 0x80)
            --size; // not inside a character
        bytes = bytes.substr(0, size);
        cut = true;
    }
    // Control characters (the zeros of a file cut short, or an escape
    // sequence meant for a terminal) are shown as replacement characters.
    QString text = decode(bytes);
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QChar::ReplacementCharacter;
    }
    if (cut)
        return u'\'' + text + QStringLiteral("…' (cut)");
    return u'\'' + text + u'\'';
}

qint64 MyThesReader::datLineAt(quint64 offset) const {
    std::vector<char> buffer(64 * 1024);
    qint64 line = 1;
    for (quint64 pos = 0; pos < offset;) {
        const ssize_t got =
            ::pread(m_dat.handle(), buffer.data(),
                    std::size_t(std::min<quint64>(buffer.size(), offset - pos)), off_t(pos));
        if (got <= 0)
            break;
        line += std::count(buffer.data(), buffer.data() + got, '\n');
        pos += quint64(got);
    }
    return line;
}

QString MyThesReader::indexPlace(const Hit& hit) const {
    if (hit.idxLine == 0)
        return m_datPath; // the headwords were found in the .dat itself
    qint64 line = hit.idxLine;
    if (line < 0)
        line = indexLineNumber(hit.lineStart);
    return QStringLiteral("%1, line %2").arg(m_idxPath).arg(line);
}

void MyThesReader::failDat(quint64 offset, const QString& problem) const {
    // Zeros where the file lost pages explain what was read better than they do.
    if (m_datMap && !m_datMap->intact(m_datSize))
        throw ThesaurusFileError(m_datPath, 0, QStringLiteral("became shorter while it was open"));
    throw ThesaurusFileError(m_datPath, datLineAt(offset), problem);
}

std::optional<std::string> MyThesReader::lookupKey(QStringView word) const {
    // The key is the word's lower-cased form in the file's encoding.
    std::string key;
    key.reserve(std::size_t(word.size()));
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            const QString lower = word.toString().toLower();
            if (m_encoding == Encoding::Utf8)
                return lower.toStdString();
            for (QChar l : lower) {
                if (l.unicode() > 0xFF)
                    return std::nullopt; // cannot be a headword of this file
            }
            const QByteArray latin1 = lower.toLatin1();
            return std::string(latin1.constData(), std::size_t(latin1.size()));
        }
        key.push_back(char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u));
    }
    return key;
}

template <typename OnLine>
void MyThesReader::readEntry(std::string_view key, const Hit& hit, OnLine&& onLine) const {
    // Read from the byte before the entry, which must end the line before it:
    // one read checks both, and reads the whole entry when the index tells
    // where the next one starts.
    const std::size_t firstRead = hit.next > hit.offset && hit.next - hit.offset < maxEntryRead
                                      ? std::size_t(hit.next - hit.offset) + 1
                                      : 1024;
    FileLines lines = m_datMap ? FileLines(m_datMap->data(), hit.offset - 1, m_datSize, maxDatLine)
                               : FileLines(m_dat.handle(), hit.offset - 1, m_datSize, maxDatLine,
                                           m_buffer, firstRead);
    std::string_view header;
    const bool startsLine = lines.next(header) == FileLines::Result::Line && header.empty() &&
                            lines.position() == hit.offset;
    FileLines::Result result = FileLines::Result::End;
    if (startsLine)
        result = lines.next(header);
    std::string_view headerKey;
    quint64 count = 0;
    if (!startsLine || result != FileLines::Result::Line ||
        !splitKeyNumber(header, headerKey, count) || headerKey != key || count > maxMeanings) {
        if (!startsLine) {
            FileLines at(m_dat.handle(), hit.offset, m_datSize, maxDatLine, m_buffer, 1024);
            result = at.next(header);
        }
        failDat(hit.offset,
                QStringLiteral("expected the entry of %1 (headword|meaning count) at offset %2 "
                               "given by %3, found %4")
                    .arg(quote(key))
                    .arg(hit.offset)
                    .arg(indexPlace(hit), quote(header, result == FileLines::Result::TooLong)));
    }
    for (quint64 i = 0; i < count; ++i) {
        std::string_view line;
        const FileLines::Result got = lines.next(line);
        if (got == FileLines::Result::End) {
            if (lines.errorNumber() != 0)
                failRead(m_datPath, lines.errorNumber());
            failDat(hit.offset,
                    QStringLiteral("entry %1 announces %2 meanings but the file ends after %3")
                        .arg(quote(key))
                        .arg(count)
                        .arg(i));
        }
        if (got == FileLines::Result::TooLong)
            failDat(lines.lineStart(),
                    QStringLiteral("meaning %1 of %2 is longer than %3 bytes: %4")
                        .arg(i + 1)
                        .arg(quote(key))
                        .arg(maxDatLine)
                        .arg(quote(line, true)));
        if (line.find('|') == std::string_view::npos)
            failDat(lines.lineStart(),
                    QStringLiteral("meaning %1 of %2 is not (part of speech)|term|...")
                        .arg(i + 1)
                        .arg(quote(key)));
        onLine(line);
    }
    if (m_datMap && !m_datMap->intact(lines.position()))
        failDat(hit.offset, QString()); // zeros were read where the file lost pages
}

std::shared_ptr<const SynonymAnswer> MyThesReader::answer(const QString& word) const {
    return answerOf(m_table->intern(word));
}

std::shared_ptr<const SynonymAnswer> MyThesReader::answerOf(WordTable::Id asked) const {
    if (asked < m_answers.size() && m_answers[asked])
        return m_store->share(*m_answers[asked]);
    const SynonymAnswer* found = &m_store->none();
    const std::optional<std::string> key = lookupKey(m_table->view(asked));
    const std::optional<Hit> hit = key ? find(*key) : std::nullopt;
    if (hit) {
#if defined(__GNUC__) || defined(__clang__)
        // A mapped entry is fetched whole at once, not a line at a time as it is read.
        if (m_datMap && hit->next > hit->offset) {
            const quint64 end = std::min(hit->next, hit->offset + 4096);
            for (quint64 at = hit->offset - 1; at < end; at += 64)
                __builtin_prefetch(m_datMap->data() + at);
        }
#endif
        m_ids.clear();
        m_folded.clear();
        m_ends.clear();
        readEntry(*key, *hit, [&](std::string_view line) {
            m_lineTerms.clear();
            forEachTerm(line.substr(line.find('|') + 1), [&](std::string_view term) {
                const quint64 hash = m_terms->hashOf(term);
                m_terms->prefetch(hash);
                m_lineTerms.push_back({term, hash});
            });
            for (const auto& [term, hash] : m_lineTerms) {
                const TermIds::Term ids = m_terms->idOf(term, hash);
                if (ids.id == TermIds::none)
                    continue;
                m_ids.push_back(ids.id);
                m_folded.push_back(ids.folded);
            }
            m_ends.push_back(quint32(m_ids.size()));
        });
        // The merged list every lookup of the word asks for, worked out once.
        const std::size_t words = std::size_t(m_table->size());
        if (m_seen.size() < words)
            m_seen.resize(words + words / 2, 0);
        if (++m_stamp == 0) {
            std::fill(m_seen.begin(), m_seen.end(), 0);
            m_stamp = 1;
        }
        m_merged.clear();
        for (std::size_t i = 0; i < m_ids.size(); ++i) {
            quint32& seen = m_seen[m_folded[i]];
            if (seen != m_stamp) {
                seen = m_stamp;
                m_merged.push_back(m_ids[i]);
            }
        }
        found = &m_store->add(m_ids, m_ends, m_merged);
    }
    if (m_answers.size() <= asked) // in steps, not a word at a time
        m_answers.resize(std::max(std::size_t(m_table->size()), m_answers.size() * 2), nullptr);
    m_answers[asked] = found;
    return m_store->share(*found);
}

std::vector<QStringList> MyThesReader::lookup(const QString& word) const {
    const std::shared_ptr<const SynonymAnswer> found = answer(word);
    std::vector<QStringList> meanings;
    for (int m = 1; m <= found->meaningCount(); ++m)
        meanings.push_back(found->meaning(m));
    return meanings;
}

std::optional<QString> MyThesReader::headwordOf(const QString& word) const {
    // Kept per word, as answers are: a word asked before is known without
    // reading the index again.
    const WordTable::Id asked = m_table->intern(word);
    if (m_isHeadword.size() <= asked)
        m_isHeadword.resize(std::max(std::size_t(m_table->size()), m_isHeadword.size() * 2), 0);
    const std::optional<std::string> key = lookupKey(word);
    if (m_isHeadword[asked] == 0)
        m_isHeadword[asked] = key && find(*key) ? 2 : 1;
    if (m_isHeadword[asked] == 1)
        return std::nullopt;
    return decode(*key);
}

std::vector<QByteArray> MyThesReader::meaningLines(const QString& word) const {
    std::vector<QByteArray> lines;
    const std::optional<std::string> key = lookupKey(word);
    const std::optional<Hit> hit = key ? find(*key) : std::nullopt;
    if (hit)
        readEntry(*key, *hit, [&](std::string_view line) {
            lines.emplace_back(line.data(), qsizetype(line.size()));
        });
    return lines;
}
