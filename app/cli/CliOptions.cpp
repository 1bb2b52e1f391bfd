// SPDX-License-Identifier: MIT
#include "app/cli/CliOptions.h"

#include "text/SplitFns.h"

#include <QCommandLineParser>

namespace {

CliOptions refused(const QString& problem) {
    CliOptions options;
    options.action = CliOptions::Action::UsageError;
    options.problem = problem;
    return options;
}

} // namespace

const char* CliOptions::helpText() {
    return "Usage: verbaloom-cli [--level N] [--format tsv|json] [--thesaurus FILE.dat]\n"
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
}

CliOptions CliOptions::parse(const QStringList& arguments) {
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

    if (!parser.parse(arguments))
        return refused(parser.errorText());
    CliOptions options;
    if (parser.isSet(helpOption)) {
        options.action = Action::Help;
        return options;
    }
    if (parser.isSet(versionOption)) {
        options.action = Action::Version;
        return options;
    }

    if (parser.isSet(levelOption)) {
        bool ok = false;
        options.level = parser.value(levelOption).toInt(&ok);
        if (!ok || options.level < 1 || options.level > 3)
            return refused(QStringLiteral("--level must be 1, 2 or 3, not '%1'")
                               .arg(parser.value(levelOption)));
    }
    if (parser.isSet(formatOption)) {
        const QString format = parser.value(formatOption);
        if (format == QStringLiteral("json"))
            options.format = Format::Json;
        else if (format != QStringLiteral("tsv"))
            return refused(QStringLiteral("--format must be tsv or json, not '%1'").arg(format));
    }

    // An empty name would quietly fall back on the default thesaurus.
    options.thesaurus = parser.value(thesaurusOption);
    if (parser.isSet(thesaurusOption) && options.thesaurus.isEmpty())
        return refused(QStringLiteral("--thesaurus needs a file name"));

    const QStringList words = parser.positionalArguments();
    if (parser.isSet(textOption)) {
        if (!words.isEmpty())
            return refused(
                QStringLiteral("give the seed words either with --text or as words, not both"));
        options.seeds = seedWords(breaksToSpaces(parser.value(textOption)));
    } else {
        if (words.isEmpty())
            return refused(QStringLiteral("no seed words given"));
        for (const QString& word : words)
            options.seeds.append(word);
    }
    if (options.seeds.count() > maxSeeds)
        return refused(QStringLiteral("at most %1 seed words, not %2")
                           .arg(maxSeeds)
                           .arg(options.seeds.count()));
    options.exact = parser.isSet(exactOption);
    if (options.exact && parser.isSet(dictionaryOption))
        return refused(QStringLiteral("give either --exact or --dictionary, not both"));
    options.dictionary = parser.value(dictionaryOption);
    return options;
}
