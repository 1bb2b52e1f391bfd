// SPDX-License-Identifier: MIT
// verbaloom-cli: looks seed words up and widens them by level, as the window's
// Generate does, and prints one column per seed word as TSV or JSON.

#include "app/cli/StderrNotifier.h"

#include "text/FailureText.h"
#include "text/SplitFns.h"
#include "text/WordList.h"
#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/SeedResolver.h"
#include "thesaurus/SynonymExpansion.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/automation/ThesaurusServerRegistration.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int exitOk = 0;
constexpr int exitLookupFailed = 1;
constexpr int exitUsage = 2;
constexpr int maxSeeds = 10;

const char helpText[] =
    "Usage: verbaloom-cli [--level N] [--format tsv|json] [--thesaurus FILE.dat]\n"
    "                     [--exact | --dictionary FILE.aff]\n"
    "                     (--text \"SEED TEXT\" | WORD...)\n"
    "\n"
    "Looks up the synonyms of up to ten seed words in the English thesaurus and\n"
    "prints one column of words per seed word, in the order the seeds were given.\n"
    "A seed word with no entry of its own is looked up without its leading and\n"
    "trailing punctuation, then by the stems Hunspell gives for that form (\"cars\"\n"
    "by \"car\"); the first of these with an entry answers, and the whole column\n"
    "comes from that entry. A seed word with no entry at all gets an empty column\n"
    "and a note on standard error (\"no entry for WORD\"), which leaves the exit\n"
    "status alone.\n"
    "\n"
    "Options:\n"
    "  --level N           1: the seed's synonyms; 2: also their synonyms;\n"
    "                      3: also the synonyms of those. Default 1.\n"
    "  --format tsv|json   tsv (default): a first line with the seed words, then\n"
    "                      row r holds word r of every column, an empty cell where\n"
    "                      a column has run out; tab-separated, LF line ends.\n"
    "                      json: {\"level\": N, \"columns\": [{\"seed\": \"...\",\n"
    "                      \"headword\": \"...\", \"words\": [\"...\", ...]}, ...]},\n"
    "                      where headword is the entry the words came from, as\n"
    "                      the thesaurus spells it, or null when there was none.\n"
    "                      Output is UTF-8.\n"
    "  --thesaurus FILE    a MyThes .dat file to use, with the .idx of the same\n"
    "                      stem beside it if there is one. Default: th_en_US_v2 or\n"
    "                      th_en_US in /usr/share/mythes and the other usual places\n"
    "                      (Debian package mythes-en-us).\n"
    "  --exact             looks every seed word up exactly as given: no\n"
    "                      punctuation is dropped and no stems are tried.\n"
    "  --dictionary FILE   the Hunspell .aff file stems come from, with the .dic\n"
    "                      of the same name beside it. Default: en_US.aff in\n"
    "                      /usr/share/hunspell and the other usual places (Debian\n"
    "                      package hunspell-en-us). Without a dictionary, seed\n"
    "                      words are looked up exactly and standard error says\n"
    "                      once that stems are off.\n"
    "  --text TEXT         seed words as typed in the window: tabs and line breaks\n"
    "                      become spaces, blanks at both ends are dropped, the\n"
    "                      rest is split at spaces.\n"
    "  -h, --help          shows this text.\n"
    "  -v, --version       shows the version.\n"
    "\n"
    "Exit status: 0 when every lookup answered; 1 when a lookup failed (its\n"
    "message goes to standard error); 2 for a usage error (unknown option, level\n"
    "outside 1 to 3, an empty --thesaurus, no seed words or more than ten),\n"
    "with nothing on standard output.\n";

void writeOut(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void writeOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    writeOut(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void writeErr(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

int usageError(const QString& problem) {
    writeErr(QStringLiteral("verbaloom-cli: %1\nTry 'verbaloom-cli --help'.\n").arg(problem));
    return exitUsage;
}

// Standard output a piece at a time: the JSON of level 3, megabytes of it,
// never sits in memory whole, and words are written in place.
class PieceWriter {
public:
    static constexpr std::size_t piece = 64 * 1024;

    PieceWriter()
        : m_data(std::make_unique<char[]>(2 * piece))
        , m_capacity(2 * piece) {}
    ~PieceWriter() { flush(); }
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;

    // Room for at least bytes more; what is written goes to put().
    char* room(std::size_t bytes) {
        if (m_size + bytes > m_capacity)
            flush();
        if (bytes > m_capacity) {
            m_data = std::make_unique<char[]>(bytes);
            m_capacity = bytes;
        }
        return m_data.get() + m_size;
    }
    void wrote(const char* end) {
        m_size = std::size_t(end - m_data.get());
        if (m_size >= piece)
            flush();
    }
    void put(std::string_view bytes) {
        char* at = room(bytes.size());
        std::memcpy(at, bytes.data(), bytes.size());
        wrote(at + bytes.size());
    }
    void flush() {
        writeOut(std::string_view(m_data.get(), m_size));
        m_size = 0;
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity;
    std::size_t m_size = 0;
};

// Whether four UTF-16 characters, as one word, are all printable ASCII
// other than a quote or a backslash: what JSON takes as it is.
constexpr bool isPlainAscii(quint64 four) {
    constexpr quint64 ones = 0x0001000100010001ull;
    constexpr quint64 highs = 0x8000800080008000ull;
    // Each test sets a lane's top bit: a character of 0x8000 or above by
    // itself; then, with the top bits set so that nothing borrows, one below
    // 0x20; and one from 0x80 up, which a carry from a lane of 0x8000 or above
    // can only make fail more often.
    const quint64 low = (four | highs) - ones * 0x20;
    const quint64 high = four + ones * 0x7f80;
    if ((four | ~low | high) & highs)
        return false;
    // Zero lanes of four ^ c mark the characters equal to c.
    const auto hasLane = [](quint64 x) { return ((x - ones) & ~x & highs) != 0; };
    return !hasLane(four ^ (ones * '"')) && !hasLane(four ^ (ones * '\\'));
}

// prefix, then text as a JSON string in UTF-8. Words are mostly plain
// ASCII, copied a byte per character; anything else is escaped or encoded.
void putJson(PieceWriter& out, std::string_view prefix, QStringView text) {
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    // An escape takes six bytes per character, UTF-8 at most three.
    char* put = out.room(prefix.size() + 6 * std::size_t(size) + 2);
    std::memcpy(put, prefix.data(), prefix.size());
    put += prefix.size();
    *put++ = '"';
    for (qsizetype i = 0; i < size;) {
        // Four characters at a time while they are plain ASCII.
        for (; i + 4 <= size; i += 4) {
            quint64 four;
            std::memcpy(&four, chars + i, sizeof four);
            if (!isPlainAscii(four))
                break;
            put[0] = char(four);
            put[1] = char(four >> 16);
            put[2] = char(four >> 32);
            put[3] = char(four >> 48);
            put += 4;
        }
        if (i >= size)
            break;
        const char16_t c = chars[i];
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            *put++ = char(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            qsizetype end = i + 1;
            while (end < size && chars[end] >= 0x80)
                ++end;
            const QByteArray encoded = text.sliced(i, end - i).toUtf8();
            std::memcpy(put, encoded.constData(), std::size_t(encoded.size()));
            put += encoded.size();
            i = end;
            continue;
        }
        const char* escaped = nullptr;
        switch (c) {
        case u'"':
            escaped = "\\\"";
            break;
        case u'\\':
            escaped = "\\\\";
            break;
        case u'\n':
            escaped = "\\n";
            break;
        case u'\r':
            escaped = "\\r";
            break;
        case u'\t':
            escaped = "\\t";
            break;
        }
        if (escaped) {
            *put++ = escaped[0];
            *put++ = escaped[1];
        } else {
            std::snprintf(put, 7, "\\u%04x", unsigned(c));
            put += 6;
        }
        ++i;
    }
    *put++ = '"';
    out.wrote(put);
}

struct Column {
    QString seed;
    std::optional<QString> headword;
    WordList words;
};

// Room for the output: the words, their quotes and separators, and the frame.
qsizetype outputSize(const std::vector<Column>& columns) {
    qsizetype size = 64;
    for (const Column& column : columns) {
        size += column.seed.size() + 32;
        for (qsizetype w = 0; w < column.words.count(); ++w)
            size += column.words.viewAt(w).size() + 4;
    }
    return size;
}

void writeJson(int level, const std::vector<Column>& columns) {
    PieceWriter out;
    out.put("{\"level\": " + std::to_string(level) + ", \"columns\": [");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::optional<QString>& headword = columns[i].headword;
        putJson(out, i > 0 ? ", {\"seed\": " : "{\"seed\": ", columns[i].seed);
        if (headword)
            putJson(out, ", \"headword\": ", *headword);
        else
            out.put(", \"headword\": null");
        out.put(", \"words\": [");
        const WordList& words = columns[i].words;
        for (qsizetype w = 0; w < words.count(); ++w)
            putJson(out, w > 0 ? ", " : "", words.viewAt(w));
        out.put("]}");
    }
    out.put("]}\n");
}

QString formatTsv(const std::vector<Column>& columns) {
    QStringList seeds;
    qsizetype rows = 0;
    for (const Column& column : columns) {
        seeds.append(column.seed);
        rows = std::max(rows, column.words.count());
    }
    QString out;
    out.reserve(outputSize(columns));
    out += seeds.join(u'\t') + u'\n';
    for (qsizetype r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                out += u'\t';
            if (r < columns[c].words.count())
                out += columns[c].words.viewAt(r);
        }
        out += u'\n';
    }
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption levelOption(QStringLiteral("level"), QString(), QStringLiteral("N"));
    const QCommandLineOption formatOption(QStringLiteral("format"), QString(),
                                          QStringLiteral("tsv|json"));
    const QCommandLineOption thesaurusOption(QStringLiteral("thesaurus"), QString(),
                                             QStringLiteral("FILE"));
    const QCommandLineOption textOption(QStringLiteral("text"), QString(), QStringLiteral("TEXT"));
    const QCommandLineOption exactOption(QStringLiteral("exact"));
    const QCommandLineOption dictionaryOption(QStringLiteral("dictionary"), QString(),
                                              QStringLiteral("FILE"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({levelOption, formatOption, thesaurusOption, textOption, exactOption,
                       dictionaryOption, helpOption, versionOption});
    parser.addPositionalArgument(QStringLiteral("words"), QString(), QStringLiteral("WORD..."));

    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        std::fputs(helpText, stdout);
        return exitOk;
    }
    if (parser.isSet(versionOption)) {
        std::fputs("verbaloom-cli " VERBALOOM_VERSION "\n", stdout);
        return exitOk;
    }

    int level = 1;
    if (parser.isSet(levelOption)) {
        bool ok = false;
        level = parser.value(levelOption).toInt(&ok);
        if (!ok || level < 1 || level > 3)
            return usageError(QStringLiteral("--level must be 1, 2 or 3, not '%1'")
                                  .arg(parser.value(levelOption)));
    }
    const QString format =
        parser.isSet(formatOption) ? parser.value(formatOption) : QStringLiteral("tsv");
    if (format != QStringLiteral("tsv") && format != QStringLiteral("json"))
        return usageError(QStringLiteral("--format must be tsv or json, not '%1'").arg(format));

    // An empty name would quietly fall back on the default thesaurus.
    if (parser.isSet(thesaurusOption) && parser.value(thesaurusOption).isEmpty())
        return usageError(QStringLiteral("--thesaurus needs a file name"));

    WordList seeds;
    const QStringList words = parser.positionalArguments();
    if (parser.isSet(textOption)) {
        if (!words.isEmpty())
            return usageError(
                QStringLiteral("give the seed words either with --text or as words, not both"));
        seeds = seedWords(breaksToSpaces(parser.value(textOption)));
    } else {
        if (words.isEmpty())
            return usageError(QStringLiteral("no seed words given"));
        for (const QString& word : words)
            seeds.append(word);
    }
    if (seeds.count() > maxSeeds)
        return usageError(
            QStringLiteral("at most %1 seed words, not %2").arg(maxSeeds).arg(seeds.count()));
    if (parser.isSet(exactOption) && parser.isSet(dictionaryOption))
        return usageError(QStringLiteral("give either --exact or --dictionary, not both"));

    std::unique_ptr<HunspellStemmer> stemmer;
    if (!parser.isSet(exactOption)) {
        const QStringList dirs = HunspellStemmer::defaultSearchDirs();
        const QString aff = parser.isSet(dictionaryOption) ? parser.value(dictionaryOption)
                                                           : HunspellStemmer::findDictionary(dirs);
        stemmer = std::make_unique<HunspellStemmer>(aff);
        if (!stemmer->isAvailable()) {
            const QString missing =
                parser.isSet(dictionaryOption)
                    ? QStringLiteral("Hunspell dictionary %1 (with its .dic) not found").arg(aff)
                    : HunspellStemmer::notFoundMessage(dirs);
            writeErr(QStringLiteral("verbaloom-cli: %1: stems are off, seed words are looked up "
                                    "exactly as given\n")
                         .arg(missing));
        }
    }

    // One run, many entries: mapped, the thesaurus costs no system call per
    // entry, and the process ends before the pages it keeps matter.
    registerThesaurusServerClass(parser.value(thesaurusOption), MyThesReader::EntryAccess::Mapping);
    StderrNotifier notifier;
    ThesaurusClient client(nullptr, notifier);
    client.CreateWordApp();

    SeedResolver resolver(client, stemmer.get());

    std::vector<Column> columns;
    columns.reserve(std::size_t(seeds.count()));
    try {
        for (qsizetype i = 0; i < seeds.count(); ++i) {
            const QString seed = seeds.at(i);
            const SeedResolver::Entry entry = resolver.resolve(seed);
            if (!entry.headword)
                writeErr(QStringLiteral("verbaloom-cli: no entry for %1\n").arg(seed));
            columns.push_back({seed, entry.headword,
                               LoadSynonymsByLevel(client, notifier, entry.lookupWord(), level)});
        }
    } catch (const std::exception& failure) {
        // As in the window, a failure of a seed word's own lookup ends the run there.
        writeErr(
            QStringLiteral("verbaloom-cli: %1\n").arg(errorReportText(failureMessage(failure))));
        client.ReleaseWordApp();
        return exitLookupFailed;
    }
    client.ReleaseWordApp();

    if (format == QStringLiteral("json"))
        writeJson(level, columns);
    else
        writeOut(formatTsv(columns));
    std::fflush(stdout);
    return notifier.messageCount() > 0 ? exitLookupFailed : exitOk;
}
