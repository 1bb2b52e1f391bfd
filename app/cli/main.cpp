// verbaloom-cli: looks seed words up and widens them by level, as the window's
// Generate does, and prints one column per seed word as TSV or JSON.

#include "StderrNotifier.h"

#include "text/SplitFns.h"
#include "text/WordList.h"
#include "thesaurus/OleErrors.h"
#include "thesaurus/SynonymExpansion.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/ThesaurusServerRegistration.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

constexpr int exitOk = 0;
constexpr int exitLookupFailed = 1;
constexpr int exitUsage = 2;
constexpr int maxSeeds = 10;

const char helpText[] =
    "Usage: verbaloom-cli [--level N] [--format tsv|json] [--thesaurus FILE.dat]\n"
    "                     (--text \"SEED TEXT\" | WORD...)\n"
    "\n"
    "Looks up the synonyms of up to ten seed words in the English thesaurus and\n"
    "prints one column of words per seed word, in the order the seeds were given.\n"
    "\n"
    "Options:\n"
    "  --level N           1: the seed's synonyms; 2: also their synonyms;\n"
    "                      3: also the synonyms of those. Default 1.\n"
    "  --format tsv|json   tsv (default): a first line with the seed words, then\n"
    "                      row r holds word r of every column, an empty cell where\n"
    "                      a column has run out; tab-separated, LF line ends.\n"
    "                      json: {\"level\": N, \"columns\": [{\"seed\": \"...\",\n"
    "                      \"words\": [\"...\", ...]}, ...]}. Output is UTF-8.\n"
    "  --thesaurus FILE    a MyThes .dat file to use, with the .idx of the same\n"
    "                      stem beside it if there is one. Default: th_en_US_v2 or\n"
    "                      th_en_US in /usr/share/mythes and the other usual places\n"
    "                      (Debian package mythes-en-us).\n"
    "  --text TEXT         seed words as typed in the window: blanks at both ends\n"
    "                      are dropped, the rest is split at spaces.\n"
    "  -h, --help          shows this text.\n"
    "\n"
    "Exit status: 0 when every lookup answered; 1 when a lookup failed (its\n"
    "message goes to standard error); 2 for a usage error (unknown option, level\n"
    "outside 1 to 3, an empty --thesaurus, no seed words or more than ten),\n"
    "with nothing on standard output.\n";

void writeOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

void writeErr(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

int usageError(const QString& problem) {
    writeErr(QStringLiteral("verbaloom-cli: %1\nTry 'verbaloom-cli --help'.\n").arg(problem));
    return exitUsage;
}

QString jsonString(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

struct Column {
    QString seed;
    WordList words;
};

QString formatJson(int level, const std::vector<Column>& columns) {
    QString out = QStringLiteral("{\"level\": %1, \"columns\": [").arg(level);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += QStringLiteral(", ");
        out += QStringLiteral("{\"seed\": ") + jsonString(columns[i].seed) +
               QStringLiteral(", \"words\": [");
        const WordList& words = columns[i].words;
        for (qsizetype w = 0; w < words.count(); ++w) {
            if (w > 0)
                out += QStringLiteral(", ");
            out += jsonString(words.at(w));
        }
        out += QStringLiteral("]}");
    }
    out += QStringLiteral("]}\n");
    return out;
}

QString formatTsv(const std::vector<Column>& columns) {
    QStringList seeds;
    qsizetype rows = 0;
    for (const Column& column : columns) {
        seeds.append(column.seed);
        rows = std::max(rows, column.words.count());
    }
    QString out = seeds.join(u'\t') + u'\n';
    for (qsizetype r = 0; r < rows; ++r) {
        QStringList cells;
        for (const Column& column : columns)
            cells.append(r < column.words.count() ? column.words.at(r) : QString());
        out += cells.join(u'\t') + u'\n';
    }
    return out;
}

// The standard error report's text: a full stop is added after a message
// whose last character sorts after it.
QString reportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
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
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({levelOption, formatOption, thesaurusOption, textOption, helpOption});
    parser.addPositionalArgument(QStringLiteral("words"), QString(), QStringLiteral("WORD..."));

    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        std::fputs(helpText, stdout);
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
        seeds = SeedWords(parser.value(textOption));
    } else {
        if (words.isEmpty())
            return usageError(QStringLiteral("no seed words given"));
        for (const QString& word : words)
            seeds.append(word);
    }
    if (seeds.count() > maxSeeds)
        return usageError(
            QStringLiteral("at most %1 seed words, not %2").arg(maxSeeds).arg(seeds.count()));

    registerThesaurusServerClass(parser.value(thesaurusOption));
    StderrNotifier notifier;
    ThesaurusClient client(nullptr, notifier);
    client.CreateWordApp();

    std::vector<Column> columns;
    columns.reserve(std::size_t(seeds.count()));
    try {
        for (const QString& seed : seeds)
            columns.push_back({seed, LoadSynonymsByLevel(client, notifier, seed, level)});
    } catch (const std::exception& failure) {
        // As in the window, a failure of a seed word's own lookup ends the run there.
        writeErr(QStringLiteral("verbaloom-cli: %1\n").arg(reportText(failureMessage(failure))));
        client.ReleaseWordApp();
        return exitLookupFailed;
    }
    client.ReleaseWordApp();

    writeOut(format == QStringLiteral("json") ? formatJson(level, columns) : formatTsv(columns));
    std::fflush(stdout);
    return notifier.messageCount() > 0 ? exitLookupFailed : exitOk;
}
