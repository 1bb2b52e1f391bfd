/*
 * Reads a MyThes thesaurus into memory and answers word lookups from it. The constructor's order
 * matters: the encoding line of the .dat sets m_encoding and m_firstEntry, the index is then
 * parsed from the .idx or built by walking the .dat, and the hash slots are filled from that index
 * last. A lookup turns the word into a lower-cased key in the file's encoding, probes the slots,
 * checks the entry at the offset found and cuts its meaning lines into terms. Index keys and
 * meaning lines are views into the snapshots, so they must not outlive the reader.
 */
#include "thesaurus/MyThesReader.h"

#include "thesaurus/ThesaurusFileError.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// Far above any real entry; guards against a count that would walk the whole file.
constexpr std::size_t maxMeanings = 100000;

// The line starting at pos without its line end; pos moves past the line feed.
std::string_view takeLine(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    std::size_t end = text.find('\n', start);
    // A last line without a line feed runs to the end of the text and leaves pos there, which ends
    // the callers' loops. For "ab\r\ncd" the calls give "ab" with pos 4, then "cd" with pos 6.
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
    // Eighteen digits stay below 10^18, so the sum below cannot overflow a 64-bit size_t. Signs
    // and spaces are refused; after a failure value may hold the digits read so far.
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

// Gives the position where the encoding line starts. Entry offsets still count from the first byte
// of the file, mark included.
std::size_t skipByteOrderMark(std::string_view text) {
    return text.substr(0, byteOrderMark.size()) == byteOrderMark ? byteOrderMark.size() : 0;
}

// Surrounding blanks and letter case do not matter. The output is set only when the name is known,
// so callers must not read it after false.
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

QString unsupportedEncoding(std::string_view line) {
    return QStringLiteral("unsupported encoding '%1' (UTF-8 and ISO8859-1 are read)")
        .arg(QString::fromUtf8(line.data(), qsizetype(line.size())));
}

// The size of a term ending in ')' without its annotation; 0 for an antonym.
// " (generic term)", " (similar term)" and " (related term)" are 15 bytes alike.
std::size_t withoutAnnotation(const char* term, std::size_t size) {
    if (size >= 10 && std::memcmp(term + size - 10, " (antonym)", 10) == 0)
        return 0;
    // The annotation is " (" plus seven letters plus " term)", 2 + 7 + 6 bytes. In "big (similar
    // term)", 18 bytes long, the kind starts at 18 - 13 = 5 and the result is 3. Any other text in
    // brackets stays part of the term.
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
    // A byte beyond ASCII has its top bit set, and that bit survives the OR; the loop needs no
    // early exit.
    for (char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// Calls onTerm(start, size, end) for every term of a meaning's terms that is
// kept: annotations taken off, antonyms and empty terms left out. end is where
// the term's field ends: its bar, or the end of the line.
template <typename OnTerm> void forEachTerm(std::string_view terms, OnTerm&& onTerm) {
    std::size_t start = 0;
    // start may equal the size once, for an empty field after a final bar; the next step moves it
    // past the size and ends the loop. For "a||b (antonym)" onTerm is called once, with (0, 1, 1):
    // the second field is empty and the third is an antonym.
    while (start <= terms.size()) {
        std::size_t end = terms.find('|', start);
        if (end == std::string_view::npos)
            end = terms.size();
        std::size_t size = end - start;
        if (size > 0 && terms[end - 1] == ')')
            size = withoutAnnotation(terms.data() + start, size);
        if (size > 0)
            onTerm(start, size, end);
        start = end + 1;
    }
}

} // namespace

MyThesReader::MyThesReader(const QString& datPath, const QString& idxPath)
    : m_datPath(datPath)
    , m_idxPath(idxPath)
    , m_dat(datPath) {
    m_datText = m_dat.bytes();
    // IndexEntry keeps offsets in 32 bits, so entries further into the file could not be
    // addressed.
    if (m_datText.size() > std::numeric_limits<quint32>::max())
        throw ThesaurusFileError(m_datPath, 0, QStringLiteral("is larger than 4 GB"));
    readEncoding();
    if (m_idxPath.isEmpty()) {
        buildIndexFromDat();
    } else {
        // Kept as a member because the index keys point into its bytes. Without an .idx they point
        // into the .dat's snapshot instead.
        m_idx = FileSnapshot(m_idxPath);
        parseIndex();
    }
    buildSlots();
}

void MyThesReader::readEncoding() {
    std::size_t pos = skipByteOrderMark(m_datText);
    if (pos >= m_datText.size())
        throw ThesaurusFileError(m_datPath, 1, QStringLiteral("the file is empty"));
    const std::string_view line = takeLine(m_datText, pos);
    if (!parseEncoding(line, m_encoding))
        throw ThesaurusFileError(m_datPath, 1, unsupportedEncoding(line));
    // Lies past the encoding line and is therefore at least 1, so every accepted entry offset has
    // a byte before it. meaningLines() relies on that when it looks for the preceding line feed.
    m_firstEntry = pos;
}

void MyThesReader::parseIndex() {
    const std::string_view text = m_idx.bytes();
    std::size_t pos = skipByteOrderMark(text);
    if (pos >= text.size())
        throw ThesaurusFileError(m_idxPath, 1, QStringLiteral("the file is empty"));
    const std::string_view encodingLine = takeLine(text, pos);
    Encoding encoding;
    if (!parseEncoding(encodingLine, encoding))
        throw ThesaurusFileError(m_idxPath, 1, unsupportedEncoding(encodingLine));
    // Keys from the .idx are compared byte by byte with the headers in the .dat, which works only
    // when both files use one encoding.
    if (encoding != m_encoding)
        throw ThesaurusFileError(m_idxPath, 1,
                                 QStringLiteral("encoding %1 differs from that of %2")
                                     .arg(quote(encodingLine), m_datPath));

    std::size_t expected = 0;
    if (pos >= text.size() || !parseNumber(takeLine(text, pos), expected))
        throw ThesaurusFileError(m_idxPath, 2,
                                 QStringLiteral("the entry count is missing or not a number"));
    // The shortest entry, such as "a|9", takes three bytes, so a wildly wrong count cannot reserve
    // more entries than the file has room for.
    m_index.reserve(std::min(expected, text.size() / 3));

    // Offsets are only range-checked here; whether one starts its entry is
    // checked when that entry is looked up, keeping the start cheap.
    qsizetype lineNumber = 2;
    while (pos < text.size()) {
        ++lineNumber;
        const std::string_view line = takeLine(text, pos);
        // The last bar separates the offset, so a headword may contain bars itself: "a|b|120"
        // gives the key "a|b" and the offset 120. A blank line has no bar and is an error here,
        // unlike in buildIndexFromDat().
        const std::size_t bar = line.rfind('|');
        std::size_t offset = 0;
        if (bar == std::string_view::npos || bar == 0 || !parseNumber(line.substr(bar + 1), offset))
            throw ThesaurusFileError(
                m_idxPath, lineNumber,
                QStringLiteral("expected headword|offset, found %1").arg(quote(line)));
        if (offset < m_firstEntry || offset >= m_datText.size())
            throw ThesaurusFileError(
                m_idxPath, lineNumber,
                QStringLiteral("offset %1 of %2 lies outside the entries of %3")
                    .arg(offset)
                    .arg(quote(line.substr(0, bar)), m_datPath));
        // The headword starts the line, so the position of the bar is also the length of the key.
        m_index.push_back({line.data(), quint32(bar), quint32(offset)});
    }
    if (m_index.size() != expected)
        throw ThesaurusFileError(m_idxPath, lineNumber,
                                 QStringLiteral("the index announces %1 entries but holds %2")
                                     .arg(expected)
                                     .arg(m_index.size()));
}

// Finds the entries without an .idx: each header says how many meaning lines to step over to reach
// the next one. The meaning lines themselves are not checked until the entry is looked up.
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
                QStringLiteral("expected headword|meaning count, found %1").arg(quote(header)));
        for (std::size_t i = 0; i < count; ++i) {
            if (pos >= m_datText.size())
                throw ThesaurusFileError(
                    m_datPath, lineNumber,
                    QStringLiteral("entry %1 announces %2 meanings but the file ends after %3")
                        .arg(quote(header.substr(0, bar)))
                        .arg(count)
                        .arg(i));
            takeLine(m_datText, pos);
        }
        lineNumber += qsizetype(count);
        m_index.push_back({header.data(), quint32(bar), quint32(offset)});
    }
}

void MyThesReader::buildSlots() {
    // The size is a power of two, so that masking a hash gives a slot, and at least twice the
    // number of entries. Twenty entries need 40 slots and get 64, with the mask 63. At least half
    // the slots therefore stay free, which is what ends the probing loops here and in find().
    std::size_t size = 16;
    while (size < m_index.size() * 2)
        size *= 2;
    m_slots.reset(static_cast<Slot*>(allocateLarge(size * sizeof(Slot))));
    if (!m_slots)
        throw ThesaurusFileError(m_idxPath.isEmpty() ? m_datPath : m_idxPath, 0,
                                 QStringLiteral("its index does not fit into memory"));
    // allocateLarge() returns uninitialised memory; the null key must mark every slot as free
    // before the first probe reads it.
    std::uninitialized_fill_n(m_slots.get(), size, Slot{0, {nullptr, 0, 0}});
    m_slotMask = size - 1;
    for (const IndexEntry& entry : m_index) {
        const std::string_view key = entry.keyView();
        const std::size_t hash = std::hash<std::string_view>{}(key);
        std::size_t slot = hash & m_slotMask;
        // Linear probing: step on, wrapping at the end, until a free slot or the same key turns
        // up.
        while (m_slots[slot].entry.key && m_slots[slot].entry.keyView() != key)
            slot = (slot + 1) & m_slotMask;
        if (!m_slots[slot].entry.key)
            m_slots[slot] = {hash, entry}; // a repeated headword: the first one answers
    }
}

// Returns null when the probe reaches a free slot, since buildSlots() would have put the key there
// at the latest. The pointer returned leads into m_slots, which does not change after
// construction.
const MyThesReader::IndexEntry* MyThesReader::find(std::string_view key) const {
    const std::size_t hash = std::hash<std::string_view>{}(key);
    std::size_t slot = hash & m_slotMask;
    for (;;) {
        const Slot& candidate = m_slots[slot];
        const IndexEntry& entry = candidate.entry;
        if (!entry.key)
            return nullptr;
        // Hash and length are both in the slot, so most other keys are ruled out without touching
        // the file's bytes.
        if (candidate.hash == hash && entry.keySize == key.size()) {
            // The entry's own header names the key in a sound file, and is read
            // next anyway; the index's copy is only needed when it does not.
            const std::string_view header = m_datText.substr(entry.offset, key.size() + 1);
            // substr() gives fewer bytes when the file ends first, so the length is checked before
            // the bar and the key.
            if (header.size() == key.size() + 1 && header.back() == '|' &&
                header.substr(0, key.size()) == key)
                return &entry;
            if (entry.keyView() == key)
                return &entry;
        }
        slot = (slot + 1) & m_slotMask;
    }
}

QStringList MyThesReader::headwords() const {
    QStringList words;
    words.reserve(qsizetype(m_index.size()));
    for (const IndexEntry& entry : m_index)
        words.append(decode(entry.keyView()));
    return words;
}

QString MyThesReader::decode(std::string_view bytes) const {
    // ASCII is read alike in both encodings, and Latin-1 is the faster path.
    if (m_encoding == Encoding::Latin1 || isAscii(bytes))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

QString MyThesReader::quote(std::string_view bytes) const {
    return u'\'' + decode(bytes) + u'\'';
}

// Counts the line feeds from the start of the file up to offset. That is slow for a large file,
// but only failDat() asks for it.
qsizetype MyThesReader::datLineAt(std::size_t offset) const {
    offset = std::min(offset, m_datText.size());
    return 1 +
           qsizetype(std::count(m_datText.begin(), m_datText.begin() + qsizetype(offset), '\n'));
}

QString MyThesReader::indexLineOf(const IndexEntry& entry) const {
    const std::string_view idx = m_idx.bytes();
    // Where the key's bytes lie tells where the entry came from: inside the .idx snapshot there is
    // an index line to name, otherwise there is none.
    if (idx.empty() || entry.key < idx.data() || entry.key >= idx.data() + idx.size())
        return m_datPath; // the index was built from the .dat itself
    const qsizetype line = 1 + qsizetype(std::count(idx.data(), entry.key, '\n'));
    return QStringLiteral("%1, line %2").arg(m_idxPath).arg(line);
}

void MyThesReader::failDat(std::size_t offset, const QString& problem) const {
    throw ThesaurusFileError(m_datPath, datLineAt(offset), problem);
}

std::vector<std::string_view> MyThesReader::meaningLines(const QString& word) const {
    // The key is the word's lower-cased form in the file's encoding; plain
    // ASCII words, nearly all lookups, take the path without allocations.
    char ascii[64];
    QByteArray encoded;
    std::string_view key;
    const qsizetype size = word.size();
    // An empty word also passes and gives an empty key, which matches nothing because both index
    // builders refuse an empty headword.
    bool isShortAscii = size <= qsizetype(sizeof ascii);
    for (qsizetype i = 0; isShortAscii && i < size; ++i) {
        const char16_t c = word.at(i).unicode();
        isShortAscii = c < 0x80;
        // A character beyond ASCII still writes a byte here, but the loop then stops and the
        // buffer is not used.
        ascii[i] = char(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
    }
    if (isShortAscii) {
        key = std::string_view(ascii, std::size_t(size));
    } else {
        const QString lower = word.toLower();
        if (m_encoding == Encoding::Latin1) {
            // Checked before toLatin1(), which cannot represent such characters; whatever it put
            // in their place might match a different headword.
            for (QChar c : lower) {
                if (c.unicode() > 0xFF)
                    return {}; // cannot be a headword of this file
            }
            encoded = lower.toLatin1();
        } else {
            encoded = lower.toUtf8();
        }
        key = std::string_view(encoded.constData(), std::size_t(encoded.size()));
    }
    const IndexEntry* found = find(key);
    if (!found)
        return {};
    const std::string_view keyView = key;

    std::size_t pos = found->offset;
    const std::string_view header = takeLine(m_datText, pos);
    const std::size_t bar = header.rfind('|');
    std::size_t count = 0;
    // An offset from an .idx is only known to lie within the .dat. It is accepted when it follows
    // a line feed and its header carries exactly this key and a usable count; otherwise the error
    // names the index line too.
    if (m_datText[found->offset - 1] != '\n' || bar == std::string_view::npos ||
        header.substr(0, bar) != keyView || !parseNumber(header.substr(bar + 1), count) ||
        count > maxMeanings)
        failDat(found->offset,
                QStringLiteral("expected the entry of %1 (headword|meaning count) at offset %2 "
                               "given by %3, found %4")
                    .arg(quote(keyView))
                    .arg(found->offset)
                    .arg(indexLineOf(*found), quote(header)));

    std::vector<std::string_view> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (pos >= m_datText.size())
            failDat(found->offset,
                    QStringLiteral("entry %1 announces %2 meanings but the file ends after %3")
                        .arg(quote(keyView))
                        .arg(count)
                        .arg(i));
        // Kept so that an error names the meaning's own line rather than the header's.
        const std::size_t lineStart = pos;
        const std::string_view line = takeLine(m_datText, pos);
        if (line.find('|') == std::string_view::npos)
            failDat(lineStart, QStringLiteral("meaning %1 of %2 is not (part of speech)|term|...")
                                   .arg(i + 1)
                                   .arg(quote(keyView)));
        lines.push_back(line);
    }
    return lines;
}

// For "(adj)|big (similar term)|small (antonym)" the result is just "big": the part of speech ends
// at the first bar, the annotation is cut off and the antonym is dropped.
QStringList MyThesReader::synonyms(std::string_view meaningLine) const {
    QStringList result;
    const std::size_t posEnd = meaningLine.find('|');
    if (posEnd == std::string_view::npos)
        return result;
    const std::string_view terms = meaningLine.substr(posEnd + 1);
    if (terms.empty())
        return result;

    // One character per byte: the whole line is widened into one buffer, each
    // term ending in a null, and every term is a slice sharing that buffer.
    // A meaning then costs one allocation instead of one per term. The same
    // pass counts the terms and sees whether any byte is beyond ASCII.
    QString line(qsizetype(terms.size()), Qt::Uninitialized);
    char16_t* const out = reinterpret_cast<char16_t*>(line.data());
    unsigned char high = 0;
    qsizetype bars = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const auto c = static_cast<unsigned char>(terms[i]);
        high |= c;
        bars += c == '|';
        // Bars turn into nulls, which end the terms before them; the last term is ended by the
        // string's own terminator.
        out[i] = c == '|' ? u'\0' : char16_t(c);
    }
    // An upper bound, as there is one field more than there are bars and some fields may be
    // dropped.
    result.reserve(bars + 1);
    // Widening is right only where one byte is one character, as in ASCII and Latin-1. UTF-8 with
    // longer characters has to be decoded term by term.
    if (high >= 0x80 && m_encoding == Encoding::Utf8) {
        splitDecoded(terms, result);
        return result;
    }
    // Slices are made in batches whose references are taken in one step:
    // one atomic operation per batch rather than per term.
    struct Span {
        qsizetype start;
        qsizetype size;
    };
    Span spans[64];
    int spanCount = 0;
    QString::DataPointer& whole = line.data_ptr();
    const auto flush = [&] {
        if (spanCount == 0)
            return;
        // A QString built from a raw DataPointer takes no reference itself but releases one when
        // destroyed, so the references for the whole batch are added before its slices exist.
        whole.d->ref_.fetchAndAddRelaxed(spanCount);
        for (int i = 0; i < spanCount; ++i)
            result.append(
                QString(QString::DataPointer(whole.d, whole.ptr + spans[i].start, spans[i].size)));
        spanCount = 0;
    };
    forEachTerm(terms, [&](std::size_t start, std::size_t size, std::size_t end) {
        // In "big (similar term)" this overwrites the blank after "big". It happens before the
        // term's slice is made, and no other slice covers that position.
        if (start + size != end)
            out[start + size] = u'\0'; // an annotation was taken off
        spans[spanCount++] = {qsizetype(start), qsizetype(size)};
        // Emptied as soon as it is full, so the next term has room: 150 terms go out as 64, 64
        // and, after the loop, 22.
        if (spanCount == int(std::size(spans)))
            flush();
    });
    flush();
    return result;
}

void MyThesReader::splitDecoded(std::string_view terms, QStringList& result) const {
    // Cutting before decoding cannot split a character: bars and annotations are ASCII, while the
    // bytes of a longer UTF-8 character are all 0x80 or above.
    forEachTerm(terms, [&](std::size_t start, std::size_t size, std::size_t) {
        result.append(decode(terms.substr(start, size)));
    });
}

std::vector<QStringList> MyThesReader::lookup(const QString& word) const {
    std::vector<QStringList> meanings;
    // A meaning whose terms are all dropped still adds an empty list, so positions match the
    // entry's lines in the file.
    for (std::string_view line : meaningLines(word))
        meanings.push_back(synonyms(line));
    return meanings;
}

std::optional<QString> MyThesReader::headwordOf(const QString& word) const {
    // Keys are lower-cased headwords in the file's own encoding, as for meaningLines().
    const QString lower = word.toLower();
    QByteArray key;
    if (m_encoding == Encoding::Latin1) {
        for (QChar c : lower) {
            if (c.unicode() > 0xFF)
                return std::nullopt;
        }
        key = lower.toLatin1();
    } else {
        key = lower.toUtf8();
    }
    const IndexEntry* found = find(std::string_view(key.constData(), std::size_t(key.size())));
    if (!found)
        return std::nullopt;
    // The entry's meaning lines are not read here, so a malformed entry that makes meaningLines()
    // throw raises no error.
    return decode(found->keyView());
}
