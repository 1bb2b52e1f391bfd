#include "thesaurus/MyThesReader.h"

#include "thesaurus/ThesaurusFileError.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view antonymMark = " (antonym)";
constexpr std::array<std::string_view, 3> annotations = {" (generic term)", " (similar term)",
                                                         " (related term)"};
// Far above any real entry; guards against a count that would walk the whole file.
constexpr std::size_t maxMeanings = 100000;

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ThesaurusFileError(path, 0,
                                 QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ThesaurusFileError(path, 0,
                                 QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    return data;
}

std::string_view toView(const QByteArray& data) {
    return std::string_view(data.constData(), std::size_t(data.size()));
}

// The line starting at pos without its line end; pos moves past the line feed.
std::string_view takeLine(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
        end = text.size();
        pos = end;
    } else {
        pos = end + 1;
    }
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool parseNumber(std::string_view digits, std::size_t& value) {
    if (digits.empty() || digits.size() > 18)
        return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + std::size_t(c - '0');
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

QString quoted(std::string_view bytes) {
    return u'\'' + QString::fromUtf8(bytes.data(), qsizetype(bytes.size())) + u'\'';
}

} // namespace

MyThesReader::MyThesReader(const QString& datPath, const QString& idxPath)
    : m_datPath(datPath)
    , m_idxPath(idxPath) {
    m_dat = readWhole(m_datPath);
    m_datText = toView(m_dat);
    readEncoding();
    if (m_idxPath.isEmpty()) {
        buildIndexFromDat();
    } else {
        m_idx = readWhole(m_idxPath);
        parseIndex();
    }
    sortIndex();
}

void MyThesReader::readEncoding() {
    std::size_t pos =
        m_datText.substr(0, byteOrderMark.size()) == byteOrderMark ? byteOrderMark.size() : 0;
    if (pos >= m_datText.size())
        throw ThesaurusFileError(m_datPath, 1, QStringLiteral("the file is empty"));
    const std::string_view line = takeLine(m_datText, pos);
    if (!parseEncoding(line, m_encoding))
        throw ThesaurusFileError(
            m_datPath, 1,
            QStringLiteral("unsupported encoding %1 (UTF-8 and ISO8859-1 are read)")
                .arg(quoted(line)));
    m_firstEntry = pos;
}

void MyThesReader::parseIndex() {
    const std::string_view text = toView(m_idx);
    std::size_t pos =
        text.substr(0, byteOrderMark.size()) == byteOrderMark ? byteOrderMark.size() : 0;
    if (pos >= text.size())
        throw ThesaurusFileError(m_idxPath, 1, QStringLiteral("the file is empty"));
    const std::string_view encodingLine = takeLine(text, pos);
    Encoding encoding;
    if (!parseEncoding(encodingLine, encoding))
        throw ThesaurusFileError(
            m_idxPath, 1,
            QStringLiteral("unsupported encoding %1 (UTF-8 and ISO8859-1 are read)")
                .arg(quoted(encodingLine)));
    if (encoding != m_encoding)
        throw ThesaurusFileError(m_idxPath, 1,
                                 QStringLiteral("encoding %1 differs from that of %2")
                                     .arg(quoted(encodingLine), m_datPath));

    std::size_t expected = 0;
    if (pos >= text.size() || !parseNumber(takeLine(text, pos), expected))
        throw ThesaurusFileError(m_idxPath, 2,
                                 QStringLiteral("the entry count is missing or not a number"));
    m_index.reserve(std::min(expected, text.size() / 3));

    qsizetype lineNumber = 2;
    while (pos < text.size()) {
        ++lineNumber;
        const std::string_view line = takeLine(text, pos);
        const std::size_t bar = line.rfind('|');
        std::size_t offset = 0;
        if (bar == std::string_view::npos || bar == 0 || !parseNumber(line.substr(bar + 1), offset))
            throw ThesaurusFileError(
                m_idxPath, lineNumber,
                QStringLiteral("expected headword|offset, found %1").arg(quoted(line)));
        // Every entry starts a line after the encoding line, inside the .dat.
        if (offset < m_firstEntry || offset >= m_datText.size() || m_datText[offset - 1] != '\n')
            throw ThesaurusFileError(m_idxPath, lineNumber,
                                     QStringLiteral("offset %1 of %2 does not start a line of %3")
                                         .arg(offset)
                                         .arg(quoted(line.substr(0, bar)), m_datPath));
        m_index.push_back({line.substr(0, bar), offset});
    }
    if (m_index.size() != expected)
        throw ThesaurusFileError(m_idxPath, lineNumber,
                                 QStringLiteral("the index announces %1 entries but holds %2")
                                     .arg(expected)
                                     .arg(m_index.size()));
}

void MyThesReader::buildIndexFromDat() {
    std::size_t pos = m_firstEntry;
    qsizetype lineNumber = 1;
    while (pos < m_datText.size()) {
        const std::size_t offset = pos;
        ++lineNumber;
        const std::string_view header = takeLine(m_datText, pos);
        if (header.empty())
            continue; // a blank line between entries carries nothing
        const std::size_t bar = header.rfind('|');
        std::size_t count = 0;
        if (bar == std::string_view::npos || bar == 0 ||
            !parseNumber(header.substr(bar + 1), count) || count > maxMeanings)
            throw ThesaurusFileError(
                m_datPath, lineNumber,
                QStringLiteral("expected headword|meaning count, found %1").arg(quoted(header)));
        for (std::size_t i = 0; i < count; ++i) {
            if (pos >= m_datText.size())
                throw ThesaurusFileError(
                    m_datPath, lineNumber,
                    QStringLiteral("entry %1 announces %2 meanings but the file ends after %3")
                        .arg(quoted(header.substr(0, bar)))
                        .arg(count)
                        .arg(i));
            takeLine(m_datText, pos);
        }
        lineNumber += qsizetype(count);
        m_index.push_back({header.substr(0, bar), offset});
    }
}

void MyThesReader::sortIndex() {
    const auto byKey = [](const IndexEntry& a, const IndexEntry& b) { return a.key < b.key; };
    // Generated indexes come sorted; anything else is sorted here, first entry of a key kept first.
    if (!std::is_sorted(m_index.begin(), m_index.end(), byKey))
        std::stable_sort(m_index.begin(), m_index.end(), byKey);
}

QStringList MyThesReader::headwords() const {
    QStringList words;
    words.reserve(qsizetype(m_index.size()));
    for (const IndexEntry& entry : m_index)
        words.append(decode(entry.key));
    return words;
}

QString MyThesReader::decode(std::string_view bytes) const {
    if (m_encoding == Encoding::Latin1)
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

qsizetype MyThesReader::datLineAt(std::size_t offset) const {
    offset = std::min(offset, m_datText.size());
    return 1 +
           qsizetype(std::count(m_datText.begin(), m_datText.begin() + qsizetype(offset), '\n'));
}

void MyThesReader::failDat(std::size_t offset, const QString& problem) const {
    throw ThesaurusFileError(m_datPath, datLineAt(offset), problem);
}

std::vector<std::string_view> MyThesReader::meaningLines(const QString& word) const {
    const QString lower = word.toLower();
    QByteArray key;
    if (m_encoding == Encoding::Latin1) {
        for (QChar c : lower) {
            if (c.unicode() > 0xFF)
                return {}; // cannot be a headword of this file
        }
        key = lower.toLatin1();
    } else {
        key = lower.toUtf8();
    }
    const std::string_view keyView = toView(key);
    const auto found =
        std::lower_bound(m_index.begin(), m_index.end(), keyView,
                         [](const IndexEntry& entry, std::string_view k) { return entry.key < k; });
    if (found == m_index.end() || found->key != keyView)
        return {};

    std::size_t pos = found->offset;
    const std::string_view header = takeLine(m_datText, pos);
    const std::size_t bar = header.rfind('|');
    std::size_t count = 0;
    if (bar == std::string_view::npos || !parseNumber(header.substr(bar + 1), count) ||
        count > maxMeanings)
        failDat(found->offset,
                QStringLiteral("expected the entry of %1 (headword|meaning count), found %2")
                    .arg(quoted(keyView), quoted(header)));
    if (header.substr(0, bar) != keyView)
        failDat(found->offset, QStringLiteral("the index points at %1 for %2")
                                   .arg(quoted(header.substr(0, bar)), quoted(keyView)));

    std::vector<std::string_view> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (pos >= m_datText.size())
            failDat(found->offset,
                    QStringLiteral("entry %1 announces %2 meanings but the file ends after %3")
                        .arg(quoted(keyView))
                        .arg(count)
                        .arg(i));
        const std::size_t lineStart = pos;
        const std::string_view line = takeLine(m_datText, pos);
        if (line.find('|') == std::string_view::npos)
            failDat(lineStart,
                    QStringLiteral("meaning %1 of %2 has no (part of speech)|term fields")
                        .arg(i + 1)
                        .arg(quoted(keyView)));
        lines.push_back(line);
    }
    return lines;
}

QStringList MyThesReader::synonyms(std::string_view meaningLine) const {
    QStringList result;
    std::size_t start = meaningLine.find('|');
    if (start == std::string_view::npos)
        return result;
    ++start;
    while (start <= meaningLine.size()) {
        std::size_t end = meaningLine.find('|', start);
        if (end == std::string_view::npos)
            end = meaningLine.size();
        std::string_view term = meaningLine.substr(start, end - start);
        start = end + 1;
        if (term.ends_with(antonymMark))
            continue;
        for (std::string_view annotation : annotations) {
            if (term.ends_with(annotation)) {
                term.remove_suffix(annotation.size());
                break;
            }
        }
        if (!term.empty())
            result.append(decode(term));
    }
    return result;
}

std::vector<QStringList> MyThesReader::lookup(const QString& word) const {
    std::vector<QStringList> meanings;
    for (std::string_view line : meaningLines(word))
        meanings.push_back(synonyms(line));
    return meanings;
}
