// SPDX-License-Identifier: MIT
// verbaloom-cli run as a program: output formats, merged lists, seeds answered
// through their stems, exit status, usage errors.

#include "tests/ProgramRun.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Starts the built command-line program as a separate process per case and compares its stdout,
// stderr and exit status with expected values. Rows made by a _data slot feed the slot of the same
// name, which puts the thesaurus in front of the row's arguments and hands them to runCli or,
// where installed languages must not matter, to runOnFixtureLanguages. Thesauri come from the
// fixture folder, from the system's packages or from a temporary folder written for the case. Rows
// that need an installed file are skipped without it. No state is kept in the test object between
// cases.
const QString fixtureDat = QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_utf8.dat");
// Meanings that say their kinds of word, terms their relations.
const QString meaningsDat = QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_meanings.dat");
// A graph where staying on meaning decides, with a dictionary that stems "sparks".
const QString followDat = QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_follow.dat");
// Passed explicitly with --dictionary by the tests on the follow graph, so that "sparks" finds
// "spark" whatever Hunspell dictionaries the machine has. A note about a missing dictionary would
// break their comparison of stderr.
const QString followAff = QStringLiteral(VERBALOOM_TEST_DATA "/fixture_follow.aff");

// Columns that share words spelled in other cases: "gamma" in three, "beta",
// "alpha", "éclair" and "eta" in two, first met in that order.
const QByteArray mergeDat = "UTF-8\n"
                            "one|1\n"
                            "-|Zeta|beta|Gamma|alpha|\xC3\x89"
                            "clair\n"
                            "two|1\n"
                            "-|ALPHA|delta|gamma|Eta\n"
                            "three|1\n"
                            "-|eta|GAMMA|beta|\xC3\xA9"
                            "clair\n";

// The child gets the test's own environment, so a run without --thesaurus or --dictionary sees
// whatever the machine has installed. Tests that go through here either name their files, skip
// when a package is absent, or check only what holds for any installation. hangLimitMs is handed
// on to runProgram; the default of 60000 is a minute.
ProgramRun runCli(const QStringList& arguments, int hangLimitMs = 60000) {
    return runProgram(QStringLiteral(VERBALOOM_CLI), arguments,
                      QProcessEnvironment::systemEnvironment(), {}, hangLimitMs);
}

// A run whose thesauri and dictionaries are the fixtures' alone: English and
// German thesauri, no dictionary.
ProgramRun runOnFixtureLanguages(const QStringList& arguments) {
    // A copy of the full environment is changed in two variables only, so the rest, PATH among
    // them, reaches the program as usual.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                       QStringLiteral(VERBALOOM_TEST_DATA "/languages"));
    // XDG_DATA_HOME has to be set, not just removed: by the XDG rules an unset variable means
    // ~/.local/share, and a thesaurus or dictionary kept there by whoever runs the tests would
    // change the "Installed:" lists and the notes compared below.
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       QStringLiteral(VERBALOOM_TEST_DATA "/languages/none"));
    return runProgram(QStringLiteral(VERBALOOM_CLI), arguments, environment);
}

// Returns the raw bytes of a fixture for tests that build altered copies of it. It returns a
// value, so QVERIFY, which leaves with a bare return, cannot be used here; qFatal ends the whole
// test program instead of going on with empty data.
QByteArray fixtureBytes(const QString& name) {
    QFile file(QStringLiteral(VERBALOOM_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read a fixture");
    return file.readAll();
}

// A file of size bytes that takes no room on disk.
void writeSparse(const QString& path, const QByteArray& head, qint64 size) {
    // The head is written first and the file then grown, since resizing by path needs the file to
    // exist. The bytes after the head read as zeros, and on a file system with sparse files they
    // take no blocks. A size below the head's length would cut the head off.
    writeFile(path, head);
    if (!QFile::resize(path, size))
        qFatal("cannot grow a test file");
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and a slot ending in _data
// only fills the table for its namesake, which then runs once per row. A new test has to be
// declared here, under private slots, or it is compiled and not run. There are no fields: what a
// case needs is made in the slot itself.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void output_data();
    void output();
    void filters_takeMeaningsAndTermsAtEveryLevel_data();
    void filters_takeMeaningsAndTermsAtEveryLevel();
    void details_sayWhereEachWordCameFrom();
    void merge_eachWordOnceMostSharedFirst_data();
    void merge_eachWordOnceMostSharedFirst();
    void meanings_followedAndChosenAtEveryLevel_data();
    void meanings_followedAndChosenAtEveryLevel();
    void meanings_chosenWhereverTheSeedStandsInABatch();
    void listMeanings_printsEachEntryAndItsNumberedMeanings_data();
    void listMeanings_printsEachEntryAndItsNumberedMeanings();
    void kindWithoutKindsInTheLanguage_exits2NamingIt();
    void json_readsBackAsTheSeedsAndWords_data();
    void json_readsBackAsTheSeedsAndWords();
    void usageError_exits2WithNothingOnStdout_data();
    void usageError_exits2WithNothingOnStdout();
    void notUtf8Argument_exits2NamingItsPlace_data();
    void notUtf8Argument_exits2NamingItsPlace();
    void help_explainsOptions();
    void missingThesaurus_exits1WithMessage();
    void reportedLookupFailure_exits1AfterOutput();
    void hostileThesaurus_endsSoonWithShortMessage_data();
    void hostileThesaurus_endsSoonWithShortMessage();
    void unsortedIndex_answersAsSortedOne();
    void byteOrderMarkTerm_isDropped();
    void language_findsItsThesaurusAndStems_data();
    void language_findsItsThesaurusAndStems();
    void language_spelledAsPeopleDo_data();
    void language_spelledAsPeopleDo();
    void languageNotInstalled_exits2NamingFilesAndPackage_data();
    void languageNotInstalled_exits2NamingFilesAndPackage();
    void exceptionLists_serveEnglishSeedsOnly_data();
    void exceptionLists_serveEnglishSeedsOnly();
    void marks_termsWithoutAnEntryAreLookedUpWithoutThem_data();
    void marks_termsWithoutAnEntryAreLookedUpWithoutThem();
    void noDictionary_saidInOneLineNamingThePackage_data();
    void noDictionary_saidInOneLineNamingThePackage();
    void listLanguages_oneLinePerThesaurusSortedByTag();
    void completion_offersOptionsValuesAndInstalledLanguages_data();
    void completion_offersOptionsValuesAndInstalledLanguages();
};

// Each row gives the arguments after --thesaurus, the exact stdout and the exact stderr. Notes
// about seeds without an entry are part of a successful run, so they are expected here beside exit
// status 0, not in the table of usage errors.
void TestCli::output_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArray>("notes");
    QTest::addColumn<QString>("needs"); // a file the row needs installed, if any

    // The columns hold five words, one word and no word, so the table has five rows under its
    // header and the shorter columns are padded with empty cells: the second row is "vivid" and
    // two tabs. "none" has an entry without meanings, which is why no "no entry" note is expected
    // for it.
    QTest::newRow("tsv by default, empty cells where a column ran out")
        << QStringList{QStringLiteral("bright"), QStringLiteral("dark"), QStringLiteral("none")}
        << QByteArray("bright\tdark\tnone\n"
                      "brilliant\tdim\t\n"
                      "vivid\t\t\n"
                      "luminous\t\t\n"
                      "Smart\t\t\n"
                      "clever\t\t\n")
        << QByteArray() << QString();
    // The seed keeps the case it was typed in while the headword shows the entry's own spelling:
    // "Café" against "café". Level 2 brings "dark" nothing beyond "dim".
    QTest::newRow("json with level and columns in typing order")
        << QStringList{QStringLiteral("--format"), QStringLiteral("json"),
                       QStringLiteral("--level"),  QStringLiteral("2"),
                       QStringLiteral("Café"),     QStringLiteral("dark")}
        << QByteArray("{\"level\": 2, \"columns\": [{\"seed\": \"Café\", \"headword\": \"café\", "
                      "\"words\": [\"coffee shop\", \"bistro\", \"crème\"]}, {\"seed\": \"dark\", "
                      "\"headword\": \"dark\", \"words\": [\"dim\"]}]}\n")
        << QByteArray() << QString();
    // The seed is five characters, a quote, x, a backslash, y and a quote. JSON puts a backslash
    // before the quotes and the backslash, while the note on stderr shows the seed as it is. A
    // seed without an entry still gets its column, with a null headword and an empty list, so
    // columns and seeds stay in step.
    QTest::newRow("json escapes, empty column")
        << QStringList{QStringLiteral("--format=json"), QStringLiteral("--text"),
                       QStringLiteral("\"x\\y\"")}
        << QByteArray(
               "{\"level\": 1, \"columns\": [{\"seed\": \"\\\"x\\\\y\\\"\", \"headword\": null, "
               "\"words\": []}]}\n")
        << QByteArray("verbaloom-cli: no entry for \"x\\y\"\n") << QString();
    // Runs of blanks separate words just once and blanks at either end give no word, so this text
    // holds two seeds and no empty third column.
    QTest::newRow("--text trimmed and split at spaces")
        << QStringList{QStringLiteral("--text"), QStringLiteral("\t  dark   none \r\n")}
        << QByteArray("dark\tnone\ndim\t\n") << QByteArray() << QString();
    // Tabs and line breaks separate words in --text just as spaces do. If one of them stayed
    // inside a seed, the header would gain a cell or a line and no longer match the rows below it.
    QTest::newRow("--text with tabs and line breaks keeps the header one line")
        << QStringList{QStringLiteral("--text"), QStringLiteral("dark\tnone\r\nbright")}
        << QByteArray("dark\tnone\tbright\n"
                      "dim\t\tbrilliant\n"
                      "\t\tvivid\n"
                      "\t\tluminous\n"
                      "\t\tSmart\n"
                      "\t\tclever\n")
        << QByteArray() << QString();
    // With --exact the comma belongs to the word, so "dark," has no entry and an empty column,
    // while "dark" beside it is answered. The row "\tdim" shows that the empty column still takes
    // its cell.
    QTest::newRow("--exact keeps a seed's punctuation")
        << QStringList{QStringLiteral("--exact"), QStringLiteral("dark,"), QStringLiteral("dark")}
        << QByteArray("dark,\tdark\n\tdim\n") << QByteArray("verbaloom-cli: no entry for dark,\n")
        << QString();
    // Ten is the largest number of seeds taken; the usage errors below refuse eleven. Nine seeds
    // have no entry, so the one word stands behind nine tabs, and the notes come one line per seed
    // in the order of the seeds.
    QTest::newRow("ten seed words")
        << QStringList{QStringLiteral("--text"), QStringLiteral("a b c d e f g h i dark")}
        << QByteArray("a\tb\tc\td\te\tf\tg\th\ti\tdark\n\t\t\t\t\t\t\t\t\tdim\n")
        << QByteArray("verbaloom-cli: no entry for a\nverbaloom-cli: no entry for b\n"
                      "verbaloom-cli: no entry for c\nverbaloom-cli: no entry for d\n"
                      "verbaloom-cli: no entry for e\nverbaloom-cli: no entry for f\n"
                      "verbaloom-cli: no entry for g\nverbaloom-cli: no entry for h\n"
                      "verbaloom-cli: no entry for i\n")
        << QString();

    // Seeds with no entry of their own, answered through their stems (the
    // installed English dictionary) or their form without punctuation.
    const QString english = QStringLiteral("/usr/share/hunspell/en_US.aff");
    // One seed for each way of being answered: "Brighter" needs a stem, "darkest," needs its comma
    // dropped and then a stem, "café" has an entry of its own, and "xyzzyqq" finds nothing. The
    // --exact row below uses the same four, so the two results can be read side by side.
    const QStringList seeds{QStringLiteral("Brighter"), QStringLiteral("darkest,"),
                            QStringLiteral("café"), QStringLiteral("xyzzyqq")};
    // The headword tells which entry answered: "darkest," is reported with "dark". Only the seed
    // that neither a stem nor dropped punctuation helps is noted on stderr.
    QTest::newRow("stems: json names the headword, null and a note for no entry")
        << QStringList{QStringLiteral("--format=json")} + seeds
        << QByteArray("{\"level\": 1, \"columns\": ["
                      "{\"seed\": \"Brighter\", \"headword\": \"bright\", \"words\": "
                      "[\"brilliant\", \"vivid\", \"luminous\", \"Smart\", \"clever\"]}, "
                      "{\"seed\": \"darkest,\", \"headword\": \"dark\", \"words\": [\"dim\"]}, "
                      "{\"seed\": \"café\", \"headword\": \"café\", \"words\": "
                      "[\"coffee shop\", \"bistro\", \"crème\"]}, "
                      "{\"seed\": \"xyzzyqq\", \"headword\": null, \"words\": []}]}\n")
        << QByteArray("verbaloom-cli: no entry for xyzzyqq\n") << english;
    // Both seeds end at the entry "dark", yet each keeps its own column and the header shows them
    // as typed, comma and capital included. Columns belong to seeds, not to entries.
    QTest::newRow("stems: tsv heads the columns with the seeds as given")
        << QStringList{QStringLiteral("--level"), QStringLiteral("2"), QStringLiteral("darkest,"),
                       QStringLiteral("Dark")}
        << QByteArray("darkest,\tDark\ndim\tdim\n") << QByteArray() << english;
    // Of the four seeds only "café" keeps its answer; the two that needed a stem or had
    // punctuation are now noted as missing too. No dictionary takes part, so the row needs nothing
    // installed.
    QTest::newRow("--exact: only own entries, no stems")
        << QStringList{QStringLiteral("--exact"), QStringLiteral("--format=json")} + seeds
        << QByteArray("{\"level\": 1, \"columns\": ["
                      "{\"seed\": \"Brighter\", \"headword\": null, \"words\": []}, "
                      "{\"seed\": \"darkest,\", \"headword\": null, \"words\": []}, "
                      "{\"seed\": \"café\", \"headword\": \"café\", \"words\": "
                      "[\"coffee shop\", \"bistro\", \"crème\"]}, "
                      "{\"seed\": \"xyzzyqq\", \"headword\": null, \"words\": []}]}\n")
        << QByteArray("verbaloom-cli: no entry for Brighter\n"
                      "verbaloom-cli: no entry for darkest,\n"
                      "verbaloom-cli: no entry for xyzzyqq\n")
        << QString();
    // A named dictionary that does not exist is no error: the run goes on and ends with 0. The
    // note about it comes once and before the notes on single seeds. "dark," is still answered
    // because dropping punctuation needs no dictionary, while "Brighter" and "darkest" get empty
    // columns.
    QTest::newRow("no dictionary: said once, then punctuation only")
        << QStringList{QStringLiteral("--dictionary"), QStringLiteral("/nonexistent/en_US.aff"),
                       QStringLiteral("Brighter"), QStringLiteral("darkest"),
                       QStringLiteral("dark,")}
        << QByteArray("Brighter\tdarkest\tdark,\n\t\tdim\n")
        << QByteArray("verbaloom-cli: Hunspell dictionary /nonexistent/en_US.aff (with its .dic) "
                      "not found: stems are off, seed words without an entry of their own lose "
                      "only their punctuation\n"
                      "verbaloom-cli: no entry for Brighter\n"
                      "verbaloom-cli: no entry for darkest\n")
        << QString();
}

void TestCli::output() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, notes);
    QFETCH(QString, needs);
    // QSKIP in a test with a table skips just the current row, so the rows that need no installed
    // file still run on a machine without the package.
    if (!needs.isEmpty() && !QFile::exists(needs))
        QSKIP(qPrintable(needs + QStringLiteral(" is not installed")));

    const ProgramRun run =
        runCli(QStringList{QStringLiteral("--thesaurus"), fixtureDat} + arguments);
    // Stderr is compared first because QCOMPARE leaves the function at the first difference: when
    // a run goes wrong, the program's own message is then what the failure shows, not just a
    // missing table.
    QCOMPARE(run.err, notes);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

// The arguments are one string that the test splits at spaces, so no argument here can hold a
// space itself. The rows for "bright" work on the same graph, so each shows what its filter
// removes from the first row's list.
void TestCli::filters_takeMeaningsAndTermsAtEveryLevel_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("expected"); // the rows after the seeds, a cell a word
    QTest::addColumn<QByteArray>("notes");

    // No option but the level is given, and "dim", which the antonym row below gets for the same
    // seed, must not appear. "bright" itself appears at level 2, because a word of level 1 leads
    // back to it.
    QTest::newRow("related words by default: no antonym, terms trimmed")
        << QStringLiteral("--level 2 bright")
        << QStringLiteral("brilliant vivid brightness light brighten bright smart gem diamond "
                          "graphic lively luminosity illumination radiance lamp lighten cheer")
        << QByteArray();
    // The filter applies to the words of both levels, not only to the seed's own answer. A meaning
    // whose label names no kind cannot match any --kind, so it is left out, and the note on stderr
    // says how many were lost that way.
    QTest::newRow("nouns at both levels, a meaning without a kind counted")
        << QStringLiteral("--level 2 --kind noun bright")
        << QStringLiteral("brightness light luminosity illumination radiance")
        << QByteArray("verbaloom-cli: --kind left out 1 meaning whose label names no kind of "
                      "word\n");
    // A list may mix a full name with a letter: "v" stands for verb here. This list and the noun
    // row share no word.
    QTest::newRow("kinds by name and by WordNet's letter")
        << QStringLiteral("--level 2 --kind adjective,v bright")
        << QStringLiteral("brilliant vivid brighten bright smart graphic lively lighten cheer")
        << QByteArray();
    QTest::newRow("synonyms only, at both levels")
        << QStringLiteral("--level 2 --relation synonym bright")
        << QStringLiteral("brilliant brightness brighten bright diamond luminosity lighten")
        << QByteArray();
    QTest::newRow("broader words") << QStringLiteral("--level 2 --relation broader bright")
                                   << QStringLiteral("light") << QByteArray();
    // Two seeds give two columns, so the one expected row holds two cells: "dim" for the first
    // seed and "рай" for the second.
    QTest::newRow("the opposites: by note and by label")
        << QStringLiteral("--relation antonym bright ад") << QStringLiteral("dim|рай")
        << QByteArray();
    // "dim" is the only opposite "bright" has at level 1, and "faint" is missing when synonyms
    // alone are asked for. So "faint" here is a word of level 2 that comes in only because
    // opposites are let through as well. Beyond level 1 antonym has to stand with another
    // relation; alone it is a usage error.
    QTest::newRow("antonyms from the seed's answer only")
        << QStringLiteral("--level 2 --relation antonym,synonym bright")
        << QStringLiteral("brilliant dim brightness brighten bright diamond faint luminosity "
                          "lighten")
        << QByteArray();
    // The same seed as in the antonym row, without that filter: its other words appear and "рай"
    // does not.
    QTest::newRow("an antonym label leaves its meaning out")
        << QStringLiteral("ад") << QStringLiteral("преисподняя пекло беспорядок") << QByteArray();
    // Words that both columns hold come first, each column keeping its own order among them:
    // "light" leads under "bright", "luminosity" under "brightness". The limit of five is applied
    // after this sorting; cut first, the column of "bright" would hold "brilliant" and "vivid" and
    // have no room for "lamp".
    QTest::newRow("shared words first, then at most five")
        << QStringLiteral("--level 2 --order shared --max 5 bright brightness")
        << QStringLiteral("light|luminosity luminosity|light illumination|illumination "
                          "radiance|radiance lamp|lamp")
        << QByteArray();
}

// Against a thesaurus whose graph is known; a row's cells are joined by "|",
// its rows by spaces.
void TestCli::filters_takeMeaningsAndTermsAtEveryLevel() {
    QFETCH(QString, arguments);
    QFETCH(QString, expected);
    QFETCH(QByteArray, notes);

    // --exact keeps stems out, so the result rests on the fixture's graph alone and no note about
    // a missing dictionary can reach the compared stderr.
    const ProgramRun run =
        runCli(QStringList{QStringLiteral("--thesaurus"), meaningsDat, QStringLiteral("--exact")} +
               arguments.split(u' '));
    QCOMPARE(run.err, notes);
    QCOMPARE(run.exitCode, 0);
    // mid(1) drops the header, which only repeats the seeds. Only empty lines are skipped, so a
    // row with empty cells, which still holds its tabs, stays. Cells are joined by "|" and rows by
    // a space: "dim\tрай" becomes "dim|рай". A term of several words would look like several rows
    // here.
    QStringList rows = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts).mid(1);
    for (QString& row : rows)
        row.replace(u'\t', u'|');
    QCOMPARE(rows.join(u' '), expected);
}

// The columns written for this test hold Zeta, beta, Gamma, alpha, Éclair for "one", ALPHA, delta,
// gamma, Eta for "two" and eta, GAMMA, beta, éclair for "three". Words are matched without regard
// to case, beyond ASCII too, and the count says how many columns hold the word.
void TestCli::merge_eachWordOnceMostSharedFirst_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");

    const QStringList seeds{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    const QStringList merge{QStringLiteral("--merge")};
    // Reading the columns one after the other meets Zeta, beta, Gamma, alpha, Éclair, delta, Eta.
    // Sorting by count must keep that order among equals: Gamma with 3, then beta, alpha, Éclair
    // and Eta with 2, then Zeta and delta with 1. "Eta" is spelled as in "two", where it is met
    // first.
    QTest::newRow("tsv: most-shared first, ties as first met, spelled as first met")
        << merge + seeds
        << QByteArray("Gamma\t3\nbeta\t2\nalpha\t2\n\xC3\x89"
                      "clair\t2\nEta\t2\nZeta\t1\n"
                      "delta\t1\n");
    // The same three columns read backwards change both the order of the ties and the spelling:
    // GAMMA and ALPHA now come from the columns met first, while the counts stay as they were.
    QTest::newRow("ties in the order of the columns given")
        << merge +
               QStringList{QStringLiteral("three"), QStringLiteral("two"), QStringLiteral("one")}
        << QByteArray("GAMMA\t3\neta\t2\nbeta\t2\n\xC3\xA9"
                      "clair\t2\nALPHA\t2\ndelta\t1\n"
                      "Zeta\t1\n");
    // If each column were cut to two words before merging, the words left would be Zeta, beta,
    // ALPHA, delta, eta and GAMMA, each counted once. The counts of 3 and 2 show that the cut
    // comes last.
    QTest::newRow("--max after merging")
        << merge + QStringList{QStringLiteral("--max"), QStringLiteral("2")} + seeds
        << QByteArray("Gamma\t3\nbeta\t2\n");
    // Seeds are not merged with each other: "two" and "TWO" find the same entry but are two
    // columns, so each of its words is counted twice. Nothing is spelled "TWO"-like, since the
    // spelling comes from the entry.
    QTest::newRow("a seed given twice counts as two columns")
        << merge + QStringList{QStringLiteral("two"), QStringLiteral("TWO")}
        << QByteArray("ALPHA\t2\ndelta\t2\ngamma\t2\nEta\t2\n");
    // The column of "none" stays empty here, since this thesaurus has no such entry, and the
    // counts stay at 1. The note about it goes to stderr, which this test does not compare.
    QTest::newRow("a seed without an entry adds nothing")
        << merge + QStringList{QStringLiteral("none"), QStringLiteral("two")}
        << QByteArray("ALPHA\t1\ndelta\t1\ngamma\t1\nEta\t1\n");
    QTest::newRow("json") << merge +
                                 QStringList{QStringLiteral("--format=json"),
                                             QStringLiteral("--max=3")} +
                                 seeds
                          << QByteArray("{\"words\": [{\"word\": \"Gamma\", \"count\": 3}, "
                                        "{\"word\": \"beta\", \"count\": 2}, "
                                        "{\"word\": \"alpha\", \"count\": 2}]}\n");
    // Without any word the list is still there and empty, so a reader of the JSON need not deal
    // with a missing or null field.
    QTest::newRow("json, no words")
        << merge + QStringList{QStringLiteral("--format=json"), QStringLiteral("none")}
        << QByteArray("{\"words\": []}\n");
    // CSV lines end in CR LF, the header line included, as RFC 4180 writes them; the tab-separated
    // output ends its lines in LF alone and has no header when merged.
    QTest::newRow("csv") << merge +
                                QStringList{QStringLiteral("--format=csv"),
                                            QStringLiteral("--max=2")} +
                                seeds
                         << QByteArray("word,count\r\nGamma,3\r\nbeta,2\r\n");
    // Without --merge the CSV header is the seeds, and a column that ran out leaves an empty cell
    // after its comma: "ALPHA,".
    QTest::newRow("csv: the columns, with empty cells")
        << QStringList{QStringLiteral("--format=csv"), QStringLiteral("two"),
                       QStringLiteral("none")}
        << QByteArray("two,none\r\nALPHA,\r\ndelta,\r\ngamma,\r\nEta,\r\n");
}

// Against columns written for it; seeds with no entry are noted as ever.
void TestCli::merge_eachWordOnceMostSharedFirst() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dat = dir.filePath(QStringLiteral("th_merge.dat"));
    // The thesaurus is written without an index beside it into a folder of the case's own, which
    // QTemporaryDir removes when the slot ends, even when a comparison leaves it early.
    writeFile(dat, mergeDat);
    const ProgramRun run = runCli(
        QStringList{QStringLiteral("--thesaurus"), dat, QStringLiteral("--exact")} + arguments);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

// Every word's via is a word of the level before it, or the seed's headword
// at level 1, and the meaning it names holds the word: one the column took,
// whether it stayed on the seed's meanings or not.
void TestCli::details_sayWhereEachWordCameFrom() {
    // Runs over the fixture and, where it is installed, over the English thesaurus. A file that is
    // absent is passed over with continue, because QSKIP would end the test and drop the other
    // thesaurus with it.
    for (const QString& thesaurus :
         {meaningsDat, QStringLiteral("/usr/share/mythes/th_en_US_v2.dat")}) {
        if (!QFile::exists(thesaurus))
            continue;
        for (const QString& follow : {QStringLiteral("all"), QStringLiteral("meaning")}) {
            // Level 3 is the deepest the program takes, so this one run covers words at each
            // distance from the seed. Two seeds are given so that each column is checked against
            // its own words and not against its neighbour's.
            const ProgramRun run =
                runCli({QStringLiteral("--thesaurus"), thesaurus, QStringLiteral("--format"),
                        QStringLiteral("json"), QStringLiteral("--details"),
                        QStringLiteral("--level"), QStringLiteral("3"), QStringLiteral("--follow"),
                        follow, QStringLiteral("bright"), QStringLiteral("gem")});
            QCOMPARE(run.exitCode, 0);
            const QJsonArray columns =
                QJsonDocument::fromJson(run.out).object()[u"columns"].toArray();
            QCOMPARE(columns.size(), 2);
            for (const QJsonValue& column : columns) {
                const QString headword = column[u"headword"].toString();
                // Index 0 holds the headword and indexes 1 to 3 the words of those levels. The
                // sets are filled while the words are read, which works because a column lists its
                // words by rising level: when a word of level 2 is checked, the level 1 set is
                // complete.
                QSet<QString> byLevel[4];
                byLevel[0].insert(headword.toCaseFolded());
                const QJsonArray words = column[u"words"].toArray();
                QVERIFY(!words.isEmpty());
                int lastLevel = 1;
                for (const QJsonValue& word : words) {
                    const int level = word[u"level"].toInt();
                    // Must come before the level is used as an index: starting from lastLevel 1 it
                    // keeps the value between 1 and 3, within the four sets. A field that is
                    // missing reads as 0 and fails here. It also checks that the words come in
                    // order of level.
                    QVERIFY2(level >= lastLevel && level <= 3,
                             qPrintable(word[u"word"].toString()));
                    lastLevel = level;
                    byLevel[level].insert(word[u"word"].toString().toCaseFolded());
                    // Folded like the words in the sets, because a word's via and that word's own
                    // place in the column may be spelled in different case.
                    const QString via = word[u"via"].toString().toCaseFolded();
                    // The level before holds the via; a word met again at level 3
                    // may come from one the column held already at level 1.
                    bool known = false;
                    // For a word of level 1 only set 0 is looked at, so its via must be the
                    // headword. The word itself goes into the set of its own level, which this
                    // loop does not reach, so it cannot count as its own via.
                    for (int before = 0; before < level; ++before)
                        known = known || byLevel[before].contains(via);
                    QVERIFY2(known,
                             qPrintable(word[u"word"].toString() + QStringLiteral(" via ") + via));
                    const QJsonArray meanings = word[u"meanings"].toArray();
                    QVERIFY(!meanings.isEmpty());
                    // "meaning" must be the first number of the list "meanings". The list is
                    // checked for being empty just before, since first() on an empty array is not
                    // allowed.
                    QCOMPARE(meanings.first().toInt(), word[u"meaning"].toInt());
                    // The label only has to be present, so null would pass; notes and kinds must
                    // be arrays but may be empty; the relation must be a string that is not empty.
                    QVERIFY(!word[u"label"].isUndefined() && word[u"notes"].isArray() &&
                            word[u"kinds"].isArray() && !word[u"relation"].toString().isEmpty());
                }
            }
        }
    }
}

// In the fixture "spark" has two meanings, 1 with wick, rim, rod, ray and 2 with vex, vow, and
// "sparks" is stemmed to it. The rows compare the default, which follows every meaning of the
// words found, with --follow meaning, and then narrow the seed itself with --meanings.
void TestCli::meanings_followedAndChosenAtEveryLevel_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("expected"); // the rows after the seeds, a cell a word

    const QString levelOne = QStringLiteral("wick rim rod ray vex vow");
    // Following every meaning adds sixteen words at level 2. On meaning, two rows further down,
    // eight of them remain: bay, bog, dew, dim, fog, fir, vat and vie are gone.
    QTest::newRow("every meaning followed by default")
        << QStringLiteral("--level 2 spark")
        << levelOne + QStringLiteral(" alp bay bog cod dew dim elm emu fog fir Spark hen hut "
                                     "vat vie oath");
    QTest::newRow("--follow all") << QStringLiteral("--follow all --level 2 spark")
                                  << levelOne +
                                         QStringLiteral(" alp bay bog cod dew dim elm emu "
                                                        "fog fir Spark hen hut vat vie oath");
    // --follow makes no difference at level 1, since nothing is followed yet: both meanings of the
    // seed are taken in full.
    QTest::newRow("level 1 on meaning") << QStringLiteral("--follow meaning spark") << levelOne;
    QTest::newRow("level 2 on meaning")
        << QStringLiteral("--follow meaning --level 2 spark")
        << levelOne + QStringLiteral(" alp cod elm emu Spark hen hut oath");
    // One level further adds only "keg" and "pledge" to the list of level 2; the eight words
    // dropped there do not come back by a longer way.
    QTest::newRow("level 3 on meaning")
        << QStringLiteral("--follow meaning --level 3 spark")
        << levelOne + QStringLiteral(" alp cod elm emu Spark hen hut oath keg pledge");
    // The choice is written for "sparks" and applied to the entry the stem leads to: meaning 2 of
    // "spark".
    QTest::newRow("chosen through a stem, level 1")
        << QStringLiteral("--meanings sparks=2 sparks") << QStringLiteral("vex vow");
    // "Sparks=2" meets the seed "sparks", so case is ignored when the two are matched. --follow is
    // left at its default, which is why "vat" and "vie" appear here, though the rows on meaning
    // lack them.
    QTest::newRow("chosen through a stem, level 3")
        << QStringLiteral("--meanings Sparks=2 --level 3 sparks")
        << QStringLiteral("vex vow vat vie oath pledge");
    // Choosing meaning 1 removes not only vex and vow but also what was reached through them:
    // against the level 3 row above, "oath" and "pledge" are missing too, while "keg" stays.
    QTest::newRow("chosen on meaning: the reference is theirs")
        << QStringLiteral("--meanings sparks=1 --follow meaning --level 3 sparks")
        << QStringLiteral("wick rim rod ray alp cod elm emu Spark hen hut keg");
    // Numbers from both options are joined, 2 and then 1, and the repeated 1 adds nothing. The
    // words come in the order of the entry, meaning 1 first, not in the order the numbers were
    // typed.
    QTest::newRow("a seed named again adds to its meanings")
        << QStringLiteral("--meanings sparks=2 --meanings SPARKS=1,1 sparks") << levelOne;
    // Both seeds are answered by the entry "spark", but only the seed typed "spark" is narrowed,
    // to vex and vow. "sparks" keeps its six words, so four of its rows, and then vex and vow,
    // stand beside empty cells.
    QTest::newRow("a seed as typed, not its entry")
        << QStringLiteral("--meanings spark=2 spark sparks")
        << QStringLiteral("vex|wick vow|rim |rod |ray |vex |vow");
}

// On the fixture graph of make-fixtures.py, its stems from its own dictionary.
void TestCli::meanings_followedAndChosenAtEveryLevel() {
    QFETCH(QString, arguments);
    QFETCH(QString, expected);

    const ProgramRun run = runCli(QStringList{QStringLiteral("--thesaurus"), followDat,
                                              QStringLiteral("--dictionary"), followAff} +
                                  arguments.split(u' '));
    // An empty stderr also shows that the dictionary was read and each seed found, since either
    // failure would leave a note there.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QStringList rows = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts).mid(1);
    for (QString& row : rows)
        row.replace(u'\t', u'|');
    QCOMPARE(rows.join(u' '), expected);
}

void TestCli::meanings_chosenWhereverTheSeedStandsInABatch() {
    const ProgramRun run = runProgram(
        QStringLiteral(VERBALOOM_CLI),
        {QStringLiteral("--thesaurus"), followDat, QStringLiteral("--dictionary"), followAff,
         QStringLiteral("--meanings"), QStringLiteral("sparks=2"), QStringLiteral("--follow"),
         QStringLiteral("meaning"), QStringLiteral("--level"), QStringLiteral("2"),
         QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--batch"),
         QStringLiteral("-")},
        QProcessEnvironment::systemEnvironment(), {}, 60000, "sparks\nvow SPARKS\nspark\n");
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out,
             QByteArray("{\"line\": 1, \"level\": 2, \"columns\": [{\"seed\": \"sparks\", "
                        "\"headword\": \"spark\", \"words\": [\"vex\", \"vow\", \"oath\"]}]}\n"
                        "{\"line\": 2, \"level\": 2, \"columns\": [{\"seed\": \"vow\", "
                        "\"headword\": \"vow\", \"words\": [\"vex\", \"oath\", \"pledge\"]}, "
                        "{\"seed\": \"SPARKS\", \"headword\": \"spark\", \"words\": [\"vex\", "
                        "\"vow\", \"oath\"]}]}\n"
                        "{\"line\": 3, \"level\": 2, \"columns\": [{\"seed\": \"spark\", "
                        "\"headword\": \"spark\", \"words\": [\"wick\", \"rim\", \"rod\", "
                        "\"ray\", \"vex\", \"vow\", \"alp\", \"cod\", \"elm\", \"emu\", "
                        "\"Spark\", \"hen\", \"hut\", \"oath\"]}]}\n"));

    // Lines of one headword at level 1, which the compiled copy the batch
    // made first would answer whole.
    const ProgramRun levelOne = runProgram(
        QStringLiteral(VERBALOOM_CLI),
        {QStringLiteral("--thesaurus"), followDat, QStringLiteral("--exact"),
         QStringLiteral("--meanings"), QStringLiteral("spark=2"), QStringLiteral("--format"),
         QStringLiteral("json"), QStringLiteral("--batch"), QStringLiteral("-")},
        QProcessEnvironment::systemEnvironment(), {}, 60000, "spark\nvow\nSpark\n");
    QCOMPARE(levelOne.err, QByteArray());
    QCOMPARE(levelOne.exitCode, 0);
    QCOMPARE(levelOne.out,
             QByteArray("{\"line\": 1, \"level\": 1, \"columns\": [{\"seed\": \"spark\", "
                        "\"headword\": \"spark\", \"words\": [\"vex\", \"vow\"]}]}\n"
                        "{\"line\": 2, \"level\": 1, \"columns\": [{\"seed\": \"vow\", "
                        "\"headword\": \"vow\", \"words\": [\"vex\", \"oath\"]}]}\n"
                        "{\"line\": 3, \"level\": 1, \"columns\": [{\"seed\": \"Spark\", "
                        "\"headword\": \"spark\", \"words\": [\"vex\", \"vow\"]}]}\n"));
}

// In the plain form a word's block starts with the word and its headword, goes on with a line per
// meaning holding number, kinds, label and the words joined by "|", and ends with an empty line. A
// word without an entry has an empty headword and no meaning lines.
void TestCli::listMeanings_printsEachEntryAndItsNumberedMeanings_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArray>("notes");

    // Eleven words are given, one more than the seeds of a lookup may be, so that limit does not
    // hold for this option. The nine single letters have no entry; each still gets its block, and
    // its note on stderr.
    QTest::newRow("tsv through a stem, no entry, more than ten words")
        << QStringLiteral("--list-meanings sparks a b c d e f g h i vow")
        << QByteArray("sparks\tspark\n1\tnoun\t(noun)\twick|rim|rod|ray\n"
                      "2\tverb\t(verb)\tvex|vow\n\n") +
               QByteArray("a\t\n\nb\t\n\nc\t\n\nd\t\n\ne\t\n\nf\t\n\ng\t\n\nh\t\n\ni\t\n\n") +
               QByteArray("vow\tvow\n1\tverb\t(verb)\tvex|oath\n\n")
        << QByteArray("verbaloom-cli: no entry for a\nverbaloom-cli: no entry for b\n"
                      "verbaloom-cli: no entry for c\nverbaloom-cli: no entry for d\n"
                      "verbaloom-cli: no entry for e\nverbaloom-cli: no entry for f\n"
                      "verbaloom-cli: no entry for g\nverbaloom-cli: no entry for h\n"
                      "verbaloom-cli: no entry for i\n");
    // Meaning 1 is a noun and is filtered out, but the verb is still number 2, not 1: the number
    // is what --meanings takes and must name the same meaning with or without a filter. The JSON
    // form is one object per word, each on a line of its own.
    QTest::newRow("json, --kind keeps the numbers")
        << QStringLiteral("--format json --kind verb --list-meanings sparks nothing")
        << QByteArray("{\"word\": \"sparks\", \"headword\": \"spark\", \"meanings\": "
                      "[{\"number\": 2, \"kinds\": [\"verb\"], \"label\": \"(verb)\", "
                      "\"words\": [\"vex\", \"vow\"]}]}\n"
                      "{\"word\": \"nothing\", \"headword\": null, \"meanings\": []}\n")
        << QByteArray("verbaloom-cli: no entry for nothing\n");
    QTest::newRow("exact: no stems")
        << QStringLiteral("--exact --list-meanings sparks") << QByteArray("sparks\t\n\n")
        << QByteArray("verbaloom-cli: no entry for sparks\n");
}

void TestCli::listMeanings_printsEachEntryAndItsNumberedMeanings() {
    QFETCH(QString, arguments);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, notes);

    const QStringList given = arguments.split(u' ');
    // --exact together with --dictionary is a usage error, so the dictionary is added only for
    // rows that do not ask for --exact. The whole argument is compared, not a part of it.
    const QStringList stems = given.contains(QStringLiteral("--exact"))
                                  ? QStringList()
                                  : QStringList{QStringLiteral("--dictionary"), followAff};
    const ProgramRun run =
        runCli(QStringList{QStringLiteral("--thesaurus"), followDat} + stems + given);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.err, notes);
    QCOMPARE(run.exitCode, 0);
}

void TestCli::kindWithoutKindsInTheLanguage_exits2NamingIt() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A German thesaurus by its name: its labels are "-".
    const QString german = dir.filePath(QStringLiteral("th_de_DE_v2.dat"));
    writeFile(german, "UTF-8\nHaus|1\n-|Gebäude|Heim (ugs.)\n");
    // The refusal has to come both for words on the command line and for a batch, which goes by
    // another way to its seeds. The second round also gives the kind as a letter after "=".
    for (const QStringList& kinds : {QStringList{QStringLiteral("--kind"), QStringLiteral("noun")},
                                     QStringList{QStringLiteral("--kind=v"),
                                                 QStringLiteral("--batch"), QStringLiteral("-")}}) {
        // "Haus" is added only to the round without --batch, since a batch takes its seeds from
        // its input. Status 2 and an empty stdout are asked for, so the refusal must come before
        // any answer is printed.
        const ProgramRun run = runCli(QStringList{QStringLiteral("--thesaurus"), german} + kinds +
                                      (kinds.contains(QStringLiteral("--batch"))
                                           ? QStringList()
                                           : QStringList{QStringLiteral("Haus")}));
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        // The message must name the language in words, not only by its tag.
        QVERIFY2(run.err.contains("German"), run.err.constData());
    }
    // The same file read as another language's is that language's to judge.
    const ProgramRun asEnglish =
        runCli({QStringLiteral("--thesaurus"), german, QStringLiteral("--language"),
                QStringLiteral("en_US"), QStringLiteral("--kind"), QStringLiteral("noun"),
                QStringLiteral("Haus")});
    QCOMPARE(asEnglish.exitCode, 0);
}

// Each row gives the seeds and the terms of the one entry "odd". The terms are joined by "|" into
// one line of the thesaurus, so none of them may hold "|" or a line feed; seeds are not bound by
// that.
void TestCli::json_readsBackAsTheSeedsAndWords_data() {
    QTest::addColumn<QStringList>("seeds");
    QTest::addColumn<QStringList>("oddWords"); // the thesaurus's one entry, "odd"

    QTest::newRow("quotes and backslashes")
        << QStringList{QStringLiteral("\"x\\y\""), QStringLiteral("odd")}
        << QStringList{QStringLiteral("say \"hi\""), QStringLiteral("back\\slash\\"),
                       QStringLiteral("\\u0041 as text")};
    // JSON does not allow characters below U+0020 to stand bare in a string, so each must be
    // written as an escape. The seed with a line feed also shows that a word given as an argument
    // of its own is not split there, as --text would be.
    QTest::newRow("control characters")
        << QStringList{QStringLiteral("odd"), QStringLiteral("line\nbreak"),
                       QStringLiteral("bell\x07\x1f")}
        << QStringList{QStringLiteral("tab\there"), QStringLiteral("ring\x07"),
                       QStringLiteral("\x01start"), QStringLiteral("cr\rlf")};
    // The face lies beyond U+FFFF and so takes two UTF-16 units in a QString; split in the middle
    // it would not come back. U+2028 and U+007F may stand bare in JSON, so only the value read
    // back matters.
    QTest::newRow("beyond ASCII") << QStringList{QStringLiteral("odd"), QStringLiteral("Größe")}
                                  << QStringList{QStringLiteral("😀 face"),
                                                 QStringLiteral("para\u2028sep"),
                                                 QStringLiteral("del\x7f")};
}

// Compared as values, not bytes: an escape the writer gets wrong shows here
// however the rest of the output is laid out.
void TestCli::json_readsBackAsTheSeedsAndWords() {
    QFETCH(QStringList, seeds);
    QFETCH(QStringList, oddWords);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    // The smallest thesaurus that works: the encoding, a headword with its number of meanings, and
    // one line for that meaning, its label first and then the terms.
    writeFile(datPath, "UTF-8\nodd|1\n(noun)|" + oddWords.join(u'|').toUtf8() + '\n');

    const ProgramRun run =
        runCli(QStringList{QStringLiteral("--thesaurus"), datPath, QStringLiteral("--exact"),
                           QStringLiteral("--format"), QStringLiteral("json")} +
               seeds);
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    // Checked before the values, because a document that fails to parse reads as empty and would
    // show up only as a wrong level, hiding where the JSON broke off.
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(document.object().value(QStringLiteral("level")).toInt(), 1);
    const QJsonArray columns = document.object().value(QStringLiteral("columns")).toArray();
    // The sizes must agree before the loop takes columns by the seeds' positions.
    QCOMPARE(columns.size(), seeds.size());
    for (qsizetype i = 0; i < seeds.size(); ++i) {
        const QJsonObject column = columns.at(i).toObject();
        const bool odd = seeds.at(i) == QStringLiteral("odd");
        QCOMPARE(column.value(QStringLiteral("seed")).toString(), seeds.at(i));
        // Compared as QJsonValue so that null and a missing field differ: a missing one reads as
        // undefined, which is not equal to null. toString() would give an empty string for both.
        QCOMPARE(column.value(QStringLiteral("headword")),
                 odd ? QJsonValue(QStringLiteral("odd")) : QJsonValue(QJsonValue::Null));
        QStringList words;
        for (const QJsonValue& word : column.value(QStringLiteral("words")).toArray())
            words.append(word.toString());
        QCOMPARE(words, odd ? oddWords : QStringList());
    }
}

// The expected bytes are a part of stderr, so a row can give just the words that tell its error
// from the others. Each row gets a thesaurus that can be read, so the arguments alone are at
// fault.
void TestCli::usageError_exits2WithNothingOnStdout_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--colour"), QStringLiteral("dark")} << QByteArray("colour");
    QTest::newRow("level 0") << QStringList{QStringLiteral("--level"), QStringLiteral("0"),
                                            QStringLiteral("dark")}
                             << QByteArray("--level must be 1, 2 or 3");
    QTest::newRow("level 4") << QStringList{QStringLiteral("--level=4"), QStringLiteral("dark")}
                             << QByteArray("--level must be 1, 2 or 3");
    QTest::newRow("level not a number")
        << QStringList{QStringLiteral("--level"), QStringLiteral("two"), QStringLiteral("dark")}
        << QByteArray("--level must be 1, 2 or 3");
    QTest::newRow("unknown format")
        << QStringList{QStringLiteral("--format"), QStringLiteral("xml"), QStringLiteral("dark")}
        << QByteArray("--format must be tsv, json or csv, not 'xml'");
    // The number given is named in the message. The next row reaches the same limit through
    // --text, so the words are counted after the text is split.
    QTest::newRow("eleven words") << QStringLiteral("a b c d e f g h i j k").split(u' ')
                                  << QByteArray("at most 10 seed words, not 11");
    QTest::newRow("eleven words in --text")
        << QStringList{QStringLiteral("--text"), QStringLiteral("a b c d e f g h i j k")}
        << QByteArray("at most 10 seed words, not 11");
    QTest::newRow("no words") << QStringList{} << QByteArray("no seed words");
    // Blanks ask for no more than no words do.
    QTest::newRow("an empty word") << QStringList{QString()} << QByteArray("no seed words given");
    // Words made of blanks alone are dropped before counting, so two of them are as good as none.
    QTest::newRow("blank words") << QStringList{QStringLiteral("  "), QStringLiteral("\t\n")}
                                 << QByteArray("no seed words given");
    QTest::newRow("empty --text") << QStringList{QStringLiteral("--text"), QString()}
                                  << QByteArray("no seed words given");
    QTest::newRow("--text of blanks")
        << QStringList{QStringLiteral("--text"), QStringLiteral("   ")}
        << QByteArray("no seed words given");
    QTest::newRow("--text and words")
        << QStringList{QStringLiteral("--text"), QStringLiteral("a"), QStringLiteral("b")}
        << QByteArray("not both");
    // The tag becomes part of file names such as th_xx_YY_v2.dat, so a value with slashes is
    // refused by its form instead of being looked for on disk.
    QTest::newRow("language not a tag")
        << QStringList{QStringLiteral("--language"), QStringLiteral("../../etc/x"),
                       QStringLiteral("dark")}
        << QByteArray("--language takes a tag such as de_DE");
    QTest::newRow("--exact and --dictionary")
        << QStringList{QStringLiteral("--exact"), QStringLiteral("--dictionary"),
                       QStringLiteral("en_US.aff"), QStringLiteral("dark")}
        << QByteArray("either --exact or --dictionary, not both");
    QTest::newRow("unknown kind") << QStringList{QStringLiteral("--kind"),
                                                 QStringLiteral("noun,pronoun"),
                                                 QStringLiteral("dark")}
                                  << QByteArray("--kind takes noun, verb, adjective or adverb");
    QTest::newRow("unknown relation")
        << QStringList{QStringLiteral("--relation"), QStringLiteral("opposite"),
                       QStringLiteral("dark")}
        << QByteArray("--relation takes synonym, similar, broader");
    // Opposites are taken from the seed's own answer, so alone they have nothing to give at level
    // 2. "antonym,synonym" at level 2 is accepted, as the filter tests show.
    QTest::newRow("antonyms alone beyond level 1")
        << QStringList{QStringLiteral("--relation"), QStringLiteral("antonym"),
                       QStringLiteral("--level"), QStringLiteral("2"), QStringLiteral("dark")}
        << QByteArray("--relation antonym gives the opposites of the seed words only");
    QTest::newRow("details in tsv")
        << QStringList{QStringLiteral("--details"), QStringLiteral("dark")}
        << QByteArray("--details needs --format json");
    // A CSV cell holds a word, not an object.
    QTest::newRow("details in csv")
        << QStringList{QStringLiteral("--format=csv"), QStringLiteral("--details"),
                       QStringLiteral("dark")}
        << QByteArray("--details needs --format json");
    // A merged word comes from several columns, each with details of its own.
    QTest::newRow("details merged")
        << QStringList{QStringLiteral("--format=json"), QStringLiteral("--details"),
                       QStringLiteral("--merge"), QStringLiteral("dark")}
        << QByteArray("give either --details or --merge, not both");
    QTest::newRow("merge with a value")
        << QStringList{QStringLiteral("--merge=yes"), QStringLiteral("dark")}
        << QByteArray("Unexpected value after '--merge'.");
    QTest::newRow("merged, max 0")
        << QStringList{QStringLiteral("--merge"), QStringLiteral("--max"), QStringLiteral("0"),
                       QStringLiteral("dark")}
        << QByteArray("--max takes a number of words, 1 or more");
    QTest::newRow("unknown order")
        << QStringList{QStringLiteral("--order"), QStringLiteral("random"), QStringLiteral("dark")}
        << QByteArray("--order must be file or shared");
    QTest::newRow("max 0") << QStringList{QStringLiteral("--max"), QStringLiteral("0"),
                                          QStringLiteral("dark")}
                           << QByteArray("--max takes a number of words, 1 or more");
    QTest::newRow("unknown follow")
        << QStringList{QStringLiteral("--follow"), QStringLiteral("some"), QStringLiteral("dark")}
        << QByteArray("--follow must be all or meaning, not 'some'");
    // The rows below add the refused value in quotes, so the message must repeat it as it was
    // typed.
    const QByteArray meaningsForm = "--meanings takes SEED=N[,N...], not ";
    QTest::newRow("meanings without a number")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("dark"), QStringLiteral("dark")}
        << meaningsForm + "'dark'";
    // The first "=" ends the option's name, so the value is "=1": a number without a seed in front
    // of it.
    QTest::newRow("meanings without a seed")
        << QStringList{QStringLiteral("--meanings==1"), QStringLiteral("dark")}
        << meaningsForm + "'=1'";
    // The value holds the control character 0x1B, and the message shows it as the four characters
    // \x1b, so that quoting a value cannot send control codes to the terminal.
    QTest::newRow("meanings quoted escaped")
        << QStringList{QStringLiteral("--meanings=da\x1brk"), QStringLiteral("dark")}
        << meaningsForm + "'da\\x1brk'";
    QTest::newRow("meanings without numbers")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("dark="),
                       QStringLiteral("dark")}
        << meaningsForm + "'dark='";
    // Meanings are numbered from 1. The message names the part that is wrong and then the whole
    // value, which helps when a list holds several numbers, as in the row after this.
    QTest::newRow("meaning 0") << QStringList{QStringLiteral("--meanings"),
                                              QStringLiteral("dark=0"), QStringLiteral("dark")}
                               << QByteArray("--meanings takes meaning numbers from 1, not '0' in "
                                             "'dark=0'");
    QTest::newRow("a meaning not a number")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("dark=1,one"),
                       QStringLiteral("dark")}
        << QByteArray("--meanings takes meaning numbers from 1, not 'one' in 'dark=1,one'");
    // An empty part between two commas is refused, not skipped, although the numbers around it are
    // good.
    QTest::newRow("an empty meaning number")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("dark=1,,2"),
                       QStringLiteral("dark")}
        << QByteArray("not '' in 'dark=1,,2'");
    // Blanks are not trimmed from a number, so " 1" is refused and quoted with its blank.
    QTest::newRow("a meaning number with blanks")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("dark= 1"),
                       QStringLiteral("dark")}
        << QByteArray("not ' 1' in 'dark= 1'");
    // Whether a number exists can be known only after the entry is found, yet it ends like any
    // other usage error. Number 1 is good and 2 is named as the one the entry lacks. The seed is
    // quoted as in the option, "Dark", not as in the word list.
    QTest::newRow("a meaning the entry lacks")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("Dark=1,2"),
                       QStringLiteral("dark")}
        << QByteArray("--meanings: 'Dark' has 1 meaning, not 2");
    // "none" is not among the seeds, "dark" is, so a choice is checked against the thesaurus even
    // when no seed uses it. An entry without meanings counts 0, and the message then uses the
    // plural.
    QTest::newRow("a meaning of an entry without meanings")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("none=1"),
                       QStringLiteral("dark")}
        << QByteArray("--meanings: 'none' has 0 meanings, not 1");
    // A seed without an entry is normally just noted and the run ends with 0. A meaning chosen for
    // it turns that into an error with wording of its own, apart from that for an entry with too
    // few meanings.
    QTest::newRow("meanings of a seed without an entry")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("zzxq=3"),
                       QStringLiteral("zzxq")}
        << QByteArray("--meanings: 'zzxq' has no entry, so no meaning 3");
    // No input lines are passed to this run, so the choice must be refused from the entry itself
    // and not when a line with that seed turns up. Otherwise results could already stand on
    // stdout.
    QTest::newRow("a meaning the entry lacks, in a batch")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("bright=3"),
                       QStringLiteral("--batch"), QStringLiteral("-")}
        << QByteArray("--meanings: 'bright' has 2 meanings, not 3");
    QTest::newRow("list-meanings of a batch")
        << QStringList{QStringLiteral("--list-meanings"), QStringLiteral("--batch"),
                       QStringLiteral("-")}
        << QByteArray("--list-meanings takes its words on the command line, not from --batch");
    QTest::newRow("list-meanings without words")
        << QStringList{QStringLiteral("--list-meanings")}
        << QByteArray("--list-meanings needs a word or more");
}

void TestCli::usageError_exits2WithNothingOnStdout() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    const ProgramRun run =
        runCli(QStringList{QStringLiteral("--thesaurus"), fixtureDat} + arguments);
    // Status 2 is for what was asked, 1 for files that fail, as the tests on missing and damaged
    // thesauri show. A script reading stdout gets nothing it could take for an answer.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains(expected), run.err.constData());
}

void TestCli::notUtf8Argument_exits2NamingItsPlace_data() {
    // After --thesaurus FILE, arguments 1 and 2; printf's %b escapes (\0351 the byte 0xE9).
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected"); // empty: answered as "café" is

    // 0xE9 is "é" in Latin-1; in UTF-8 it opens a sequence of three bytes, and nothing follows it.
    // --thesaurus and its file are arguments 1 and 2, so a row's first argument is number 3.
    QTest::newRow("a word in Latin-1")
        << QStringList{QStringLiteral("caf\\0351")} << QByteArray("argument 3 is not UTF-8\n");
    // Octal 377 is the byte 0xFF, which occurs nowhere in UTF-8. The good word before it moves the
    // number to 4.
    QTest::newRow("the second word")
        << QStringList{QStringLiteral("dark"), QStringLiteral("\\0377")}
        << QByteArray("argument 4 is not UTF-8\n");
    // Octal 303 is 0xC3, the first of two bytes, with the second missing.
    QTest::newRow("a character cut short")
        << QStringList{QStringLiteral("caf\\0303")} << QByteArray("argument 3 is not UTF-8\n");
    QTest::newRow("--text's value")
        << QStringList{QStringLiteral("--text"), QStringLiteral("caf\\0351")}
        << QByteArray("argument 4 is not UTF-8\n");
    // The option and its value are one argument here, so the number is 3; with --text and a
    // separate value above it is 4.
    QTest::newRow("an option's value after =")
        << QStringList{QStringLiteral("--level=\\0351"), QStringLiteral("dark")}
        << QByteArray("argument 3 is not UTF-8\n");
    QTest::newRow("a file's name")
        << QStringList{QStringLiteral("--batch"), QStringLiteral("seeds\\0351.txt")}
        << QByteArray("argument 4 is not UTF-8\n");
    // --help does not win over the broken argument in front of it: the run ends with 2 and prints
    // no help.
    QTest::newRow("before --help")
        << QStringList{QStringLiteral("\\0351"), QStringLiteral("--help")}
        << QByteArray("argument 3 is not UTF-8\n");
    // Octal 303 and 251 are 0xC3 0xA9, "é" in UTF-8. It shows that the way through the shell
    // leaves good bytes as they are, so the refusals above come from the bytes and not from the
    // script.
    QTest::newRow("UTF-8") << QStringList{QStringLiteral("caf\\0303\\0251")} << QByteArray();
}

// The arguments reach the program as bytes through the shell, which QProcess
// cannot pass: it encodes its arguments as UTF-8.
void TestCli::notUtf8Argument_exits2NamingItsPlace() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    // "for a" walks over the list as it was at the start, while each round appends the decoded
    // argument and shifts the oldest off: "dark", "\0377" becomes "\0377", "dark" and then "dark"
    // with the byte 0xFF. exec puts the program in the shell's place, so its exit status is the
    // one seen. The thesaurus path is decoded too, so it must hold no backslash, and trailing line
    // feeds would be lost.
    const QString script = QStringLiteral(
        "program=$1; shift; for a; do set -- \"$@\" \"$(printf %b \"$a\")\"; shift; done; "
        "exec \"$program\" \"$@\"");
    // After -c and the script, "sh" becomes $0 and the program's path $1, which the script takes
    // off before its loop.
    const ProgramRun run = runProgram(
        QStringLiteral("/bin/sh"),
        QStringList{QStringLiteral("-c"), script, QStringLiteral("sh"),
                    QStringLiteral(VERBALOOM_CLI), QStringLiteral("--thesaurus"), fixtureDat} +
            arguments);
    if (expected.isEmpty()) {
        QCOMPARE(run.exitCode, 0);
        // The answer is compared with that of a run given "café" by QProcess, so the row does not
        // repeat the expected table.
        QCOMPARE(run.out,
                 runCli({QStringLiteral("--thesaurus"), fixtureDat, QStringLiteral("café")}).out);
        return;
    }
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // The whole of stderr is compared: one line that names the argument by number without
    // repeating its bytes, and one that points to the help.
    QCOMPARE(run.err, "verbaloom-cli: " + expected + "Try 'verbaloom-cli --help'.\n");
}

void TestCli::help_explainsOptions() {
    const ProgramRun run = runCli({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    // Only the presence of each part is checked, not its place or the layout, and a failure names
    // the missing part. When an option is added or renamed, its text belongs in this list.
    for (const char* part : {"Usage: verbaloom-cli",
                             "--level",
                             "--format",
                             "--thesaurus",
                             "--exact",
                             "WordNet's exception lists",
                             "nonspacing marks",
                             "--dictionary",
                             "\"headword\"",
                             "no entry for",
                             "--text",
                             "--language LL_CC",
                             "--list-languages",
                             "Examples: verbaloom-cli --language de_DE",
                             "Exit status",
                             "--batch FILE",
                             "--quiet",
                             "\"error\"",
                             "143",
                             "--kind LIST",
                             "--relation LIST",
                             "--details",
                             "--order",
                             "--max N",
                             "--merge",
                             "tsv|json|csv",
                             "RFC 4180",
                             "line,seed,word",
                             "line,word,count",
                             "the opposites of hot",
                             "only verbs",
                             "--follow all|meaning",
                             "min(2, n - 1)",
                             "--meanings SEED=N[,N...]",
                             "--list-meanings WORD...",
                             "number<TAB>kinds"})
        QVERIFY2(run.out.contains(part), part);
}

void TestCli::missingThesaurus_exits1WithMessage() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.dat"));
    const ProgramRun run = runCli({QStringLiteral("--thesaurus"), missing, QStringLiteral("dark")});
    // Status 1, not 2: the command line is well formed and it is the file that cannot be read. The
    // message must hold the path that was tried.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains(missing.toUtf8()), run.err.constData());
}

void TestCli::reportedLookupFailure_exits1AfterOutput() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile idx(QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_utf8.idx"));
    QVERIFY(idx.open(QIODevice::ReadOnly));
    QFile broken(dir.filePath(QStringLiteral("th.idx")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // An index line gives a headword and the byte where its entry starts in the .dat. One more,
    // 193 for 192, makes "dark" point into its entry instead of at its start, while the other
    // lines stay right. The search text must match the fixture: if the entry moves there, nothing
    // is replaced and the test fails. Only the copy is changed.
    broken.write(idx.readAll().replace("dark|192", "dark|193"));
    // Closing flushes what is still buffered, so the program does not read an index that is cut
    // short.
    broken.close();
    QVERIFY(QFile::copy(fixtureDat, dir.filePath(QStringLiteral("th.dat"))));

    const ProgramRun run =
        runCli({QStringLiteral("--thesaurus"), dir.filePath(QStringLiteral("th.dat")),
                QStringLiteral("dark"), QStringLiteral("café")});
    QCOMPARE(run.exitCode, 1);
    // The failed seed keeps an empty column and "café" after it is answered in full, so one bad
    // entry costs only its own words. The status tells that something was lost, and the message
    // comes once.
    QCOMPARE(run.out, QByteArray("dark\tcafé\n\tcoffee shop\n\tbistro\n\tcrème\n"));
    QVERIFY2(run.err.startsWith("Error: Problem with MS Word application\n"), run.err.constData());
    QCOMPARE(run.err.count("Problem with MS Word application"), 1);
}

// Each row describes a .dat and perhaps an .idx that is far too large in one line or in total.
// Long lines must lead to a message that shows them shortened, "(cut)", and oversized files to one
// that gives a size in MB.
void TestCli::hostileThesaurus_endsSoonWithShortMessage_data() {
    QTest::addColumn<QByteArray>("dat");
    QTest::addColumn<qint64>("datSize"); // grown sparsely to this size; 0: as written
    QTest::addColumn<QByteArray>("idx"); // null: no index
    QTest::addColumn<qint64>("idxSize");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray dat = fixtureBytes(QStringLiteral("th_fixture_utf8.dat"));
    const QByteArray idx = fixtureBytes(QStringLiteral("th_fixture_utf8.idx"));
    // 20 << 20 is 20,971,520 bytes without a single line break, so anything that reads by line
    // gets them in one piece.
    const QByteArray longLine(20 << 20, 'a');
    // 3 times 2 to the 29th is 1,610,612,736 bytes. Files of this size are made by writeSparse, so
    // the rows hold only the short head in memory.
    constexpr qint64 huge = qint64(3) << 29; // 1.5 GB
    QTest::newRow(".dat of one 20 MB line")
        << longLine << qint64(0) << QByteArray() << qint64(0) << QByteArray("(cut)");
    QTest::newRow("20 MB meaning line, no index")
        << QByteArray("UTF-8\ndark|1\n(adj)|") + longLine << qint64(0) << QByteArray() << qint64(0)
        << QByteArray("(cut)");
    // "UTF-8" and its line break take six bytes, so the entry of "dark" starts at byte 6. With the
    // index in place the long line is met during the lookup, and without one, in the row above,
    // while the file is gone through.
    QTest::newRow("20 MB meaning line, indexed")
        << QByteArray("UTF-8\ndark|1\n(adj)|") + longLine << qint64(0)
        << QByteArray("UTF-8\n1\ndark|6\n") << qint64(0) << QByteArray("(cut)");
    QTest::newRow("20 MB index line") << dat << qint64(0) << QByteArray("UTF-8\n4\n") + longLine
                                      << qint64(0) << QByteArray("(cut)");
    QTest::newRow("1.5 GB sparse .dat")
        << QByteArray("UTF-8\n") << huge << QByteArray() << qint64(0) << QByteArray(" MB");
    // Both the entries and the index are good here, so only the size of the .dat can be the reason
    // for the refusal.
    QTest::newRow("1.5 GB sparse .dat with a sound index")
        << dat << huge << idx << qint64(0) << QByteArray(" MB");
    QTest::newRow("1.5 GB sparse .idx") << dat << qint64(0) << idx << huge << QByteArray(" MB");
}

void TestCli::hostileThesaurus_endsSoonWithShortMessage() {
    QFETCH(QByteArray, dat);
    QFETCH(qint64, datSize);
    QFETCH(QByteArray, idx);
    QFETCH(qint64, idxSize);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    datSize > 0 ? writeSparse(datPath, dat, datSize) : writeFile(datPath, dat);
    // isNull and not isEmpty: a null array means that no index is written, while an empty one
    // would still make an empty file.
    if (!idx.isNull()) {
        const QString idxPath = dir.filePath(QStringLiteral("th.idx"));
        idxSize > 0 ? writeSparse(idxPath, idx, idxSize) : writeFile(idxPath, idx);
    }

    // A generous limit: a hang fails here, speed belongs to the benchmarks.
    const ProgramRun run =
        runCli({QStringLiteral("--thesaurus"), datPath, QStringLiteral("dark")}, 20000);
    QCOMPARE(run.exitCode, 1);
    // The message must not carry the long line with it: 600 bytes is far below 20 MB. The failure
    // text is cut to the same length, so a broken run does not flood the test log.
    QVERIFY2(run.err.size() < 600, run.err.left(600).constData());
    QVERIFY2(run.err.contains(expected), run.err.constData());
    QVERIFY2(run.err.contains(datPath.toUtf8()) || run.err.contains("th.idx"), run.err.constData());
}

void TestCli::unsortedIndex_answersAsSortedOne() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(fixtureDat, dir.filePath(QStringLiteral("th.dat"))));
    QList<QByteArray> lines = fixtureBytes(QStringLiteral("th_fixture_utf8.idx")).split('\n');
    // The first two lines, encoding and count, stay in place, and so does the last piece, which is
    // the empty one behind the final line break. Reversing it too would put an empty line among
    // the headwords and leave the file without its last line break. A binary search over the
    // reversed lines would miss headwords.
    std::reverse(lines.begin() + 2, lines.end() - 1); // headwords, behind the header
    writeFile(dir.filePath(QStringLiteral("th.idx")), lines.join('\n'));

    // Covers an entry without meanings, three entries with words, and "brigh", which is only the
    // beginning of a headword and must not be answered from a neighbouring line.
    const QStringList words{QStringLiteral("none"), QStringLiteral("dark"), QStringLiteral("café"),
                            QStringLiteral("bright"), QStringLiteral("brigh")};
    const ProgramRun sorted =
        runCli(QStringList{QStringLiteral("--thesaurus"), fixtureDat} + words);
    const ProgramRun unsorted = runCli(
        QStringList{QStringLiteral("--thesaurus"), dir.filePath(QStringLiteral("th.dat"))} + words);
    QCOMPARE(sorted.exitCode, 0);
    QCOMPARE(unsorted.exitCode, 0);
    // The run on the sorted fixture is the measure, so the test needs no table of its own and
    // stays right when the fixture's words change.
    QCOMPARE(unsorted.out, sorted.out);
}

void TestCli::byteOrderMarkTerm_isDropped() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    // The three bytes EF BB BF are the byte order mark in UTF-8. One stands before the encoding's
    // name and must not spoil it. A term that is only the mark, or the mark and a note in
    // brackets, vanishes and leaves no empty row; in front of "token" just the mark goes.
    writeFile(datPath, QByteArray("\xEF\xBB\xBFUTF-8\nmark|1\n(noun)|\xEF\xBB\xBF|sign|"
                                  "\xEF\xBB\xBF (related term)|\xEF\xBB\xBFtoken\n"));
    const ProgramRun run = runCli({QStringLiteral("--thesaurus"), datPath, QStringLiteral("mark")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("mark\nsign\ntoken\n"));
}

void TestCli::language_findsItsThesaurusAndStems_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("needs"); // a file the row needs installed
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("word"); // one of the words

    const QString german = QStringLiteral("/usr/share/mythes/th_de_DE_v2.dat");
    // The seed is in capitals and the headword in small letters, so this also checks that case is
    // ignored in a thesaurus other than English.
    QTest::newRow("German, a repeated headword asked in capitals")
        << QStringList{QStringLiteral("--language"), QStringLiteral("de_DE"),
                       QStringLiteral("ABARBEITEN")}
        << german << QStringLiteral("abarbeiten") << QStringLiteral("ausführen");
    // Gives the language without a region. It must reach the same thesaurus and dictionary as
    // de_DE does in the next row.
    QTest::newRow("German alone, through the stems of the German dictionary")
        << QStringList{QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("Häuser")}
        << QStringLiteral("/usr/share/hunspell/de_DE.aff") << QStringLiteral("haus")
        << QStringLiteral("Gebäude");
    QTest::newRow("German, through the stems of the German dictionary")
        << QStringList{QStringLiteral("--language"), QStringLiteral("de_DE"),
                       QStringLiteral("Häuser")}
        << QStringLiteral("/usr/share/hunspell/de_DE.aff") << QStringLiteral("haus")
        << QStringLiteral("Gebäude");
    // The file is not in UTF-8, so both the folding of "Ź", "Ó" and "Ł" and the words printed
    // depend on its text being decoded first.
    QTest::newRow("Polish in ISO 8859-2, decoded, asked in capitals")
        << QStringList{QStringLiteral("--language"), QStringLiteral("pl_PL"),
                       QStringLiteral("ŹRÓDŁO")}
        << QStringLiteral("/usr/share/mythes/th_pl_PL_v2.dat") << QStringLiteral("źródło")
        << QStringLiteral("geneza");
    // --thesaurus sets only the words; --language still picks the dictionary. "żółwie" is stemmed
    // by the Polish dictionary and then found as "żółw" in the fixture, two files read in the same
    // old encoding.
    QTest::newRow("the file wins, stems follow the language (ISO 8859-2 dictionary)")
        << QStringList{QStringLiteral("--language"), QStringLiteral("pl_PL"),
                       QStringLiteral("--thesaurus"),
                       QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_iso8859_2.dat"),
                       QStringLiteral("żółwie")}
        << QStringLiteral("/usr/share/hunspell/pl_PL.aff") << QStringLiteral("żółw")
        << QStringLiteral("skorupiak");
    // No --language is given, so this also rests on English being the default. noun.exc lists
    // irregular plurals with their singulars, which is how "geese" leads to "goose".
    QTest::newRow("English, a form only WordNet's exception lists know")
        << QStringList{QStringLiteral("geese")} << QStringLiteral("/usr/share/wordnet/noun.exc")
        << QStringLiteral("goose") << QStringLiteral("anseriform bird");
}

void TestCli::language_findsItsThesaurusAndStems() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, needs);
    QFETCH(QString, headword);
    QFETCH(QString, word);
    if (!QFile::exists(needs))
        QSKIP(qPrintable(needs + QStringLiteral(" is not installed")));

    const ProgramRun run = runCli(QStringList{QStringLiteral("--format=json")} + arguments);
    QCOMPARE(run.exitCode, 0);
    // A missing field or an empty list gives an undefined value, which turns into an empty object,
    // so broken output fails in the comparison of the headword instead of crashing the test.
    const QJsonObject column =
        QJsonDocument::fromJson(run.out).object()[QStringLiteral("columns")][0].toObject();
    QCOMPARE(column[QStringLiteral("headword")].toString(), headword);
    // Only one word is looked for, because the full list belongs to the installed package and may
    // change with it.
    QVERIFY2(column[QStringLiteral("words")].toArray().contains(word), run.out.constData());
}

// Each spelling finds the fixture's German thesaurus, as de_DE does.
void TestCli::language_spelledAsPeopleDo_data() {
    QTest::addColumn<QString>("spelling");

    // The spellings differ in case, in dash or underscore and in leaving out the region. The
    // spelling also serves as the row's name.
    for (const char* spelling : {"de_DE", "de", "DE", "de-DE", "de_de", "De-dE"})
        QTest::newRow(spelling) << QString::fromLatin1(spelling);
}

void TestCli::language_spelledAsPeopleDo() {
    QFETCH(QString, spelling);

    // --exact keeps the note about a missing dictionary away: the fixture folders have none, and
    // stderr has to be empty here.
    const ProgramRun run =
        runOnFixtureLanguages({QStringLiteral("--exact"), QStringLiteral("--format=json"),
                               QStringLiteral("--language"), spelling, QStringLiteral("Auto")});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject column =
        QJsonDocument::fromJson(run.out).object()[QStringLiteral("columns")][0].toObject();
    QCOMPARE(column[QStringLiteral("headword")].toString(), QStringLiteral("Auto"));
    QVERIFY2(column[QStringLiteral("words")].toArray().contains(QStringLiteral("Wagen")),
             run.out.constData());
}

void TestCli::languageNotInstalled_exits2NamingFilesAndPackage_data() {
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QStringList>("said");

    // The two thesauri of the fixture folder. The list is expected in each message, so whoever
    // named a wrong language sees what could be asked for instead.
    const QString installed = QStringLiteral("Installed: de_DE, en_US");
    // Both file names that were tried and the folder searched are named, so a thesaurus put in by
    // hand can be given the right name and place.
    QTest::newRow("a language Debian has no package for")
        << QStringLiteral("xx_YY")
        << QStringList{QStringLiteral("th_xx_YY_v2.dat"), QStringLiteral("th_xx_YY.dat"),
                       QStringLiteral(VERBALOOM_TEST_DATA "/languages/mythes"),
                       QStringLiteral("No Debian package is known for xx_YY"), installed};
    QTest::newRow("Japanese, which has none either")
        << QStringLiteral("ja_JP")
        << QStringList{QStringLiteral("No Debian package is known for ja_JP"), installed};
    // A language alone is completed with its home region before it is reported, "fr" to fr_FR, and
    // the message then names the package to install.
    QTest::newRow("French alone, at home in France")
        << QStringLiteral("fr")
        << QStringList{QStringLiteral("No thesaurus for fr_FR found"),
                       QStringLiteral("Debian's package mythes-fr provides it "
                                      "(sudo apt-get install mythes-fr)"),
                       installed};
    // "no" is reported as nb_NO, while the package keeps the old code: mythes-no. The package name
    // cannot simply be made from the tag.
    QTest::newRow("Norwegian alone, written in Bokmål")
        << QStringLiteral("no")
        << QStringList{QStringLiteral("No thesaurus for nb_NO found"),
                       QStringLiteral("sudo apt-get install mythes-no"), installed};
    // The tag is brought into its usual form, pt_BR, for the message, and the package name writes
    // it in small letters with dashes, mythes-pt-br.
    QTest::newRow("Brazilian Portuguese, in capitals with a dash")
        << QStringLiteral("PT-BR")
        << QStringList{QStringLiteral("No thesaurus for pt_BR found"),
                       QStringLiteral("sudo apt-get install mythes-pt-br"), installed};
    // With no region to add, the message stays with "ja". The same language given as ja_JP above
    // gets other wording.
    QTest::newRow("a language alone with no home region known")
        << QStringLiteral("ja")
        << QStringList{QStringLiteral("No thesaurus for ja found, and no Debian package is "
                                      "known for it. ") +
                       installed};
    // Seven letters are not a language code, so the message explains the form of a tag instead of
    // naming files and packages.
    QTest::newRow("not a language")
        << QStringLiteral("deutsch")
        << QStringList{QStringLiteral("--language takes a tag such as de_DE or pt_BR, or a "
                                      "language such as de, not 'deutsch'. ") +
                       installed};
}

void TestCli::languageNotInstalled_exits2NamingFilesAndPackage() {
    QFETCH(QString, spelling);
    QFETCH(QStringList, said);

    const ProgramRun run =
        runOnFixtureLanguages({QStringLiteral("--language"), spelling, QStringLiteral("word")});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("verbaloom-cli: "), run.err.constData());
    for (const QString& part : said)
        QVERIFY2(run.errText().contains(part), run.err.constData());
    // Compiling names the same.
    const ProgramRun compile = runOnFixtureLanguages(
        {QStringLiteral("--compile"), QStringLiteral("--language"), spelling});
    QCOMPARE(compile.exitCode, 2);
    for (const QString& part : said)
        QVERIFY2(compile.errText().contains(part), compile.err.constData());
}

// With the fixtures' thesauri and no dictionary at all: one short line, whatever
// folders were searched.
void TestCli::noDictionary_saidInOneLineNamingThePackage_data() {
    // The expected stderr is exact and complete. The tag in it is the completed one, de_DE for
    // "de", and the package in brackets is the one for the dictionary, not for the thesaurus.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("said");

    QTest::newRow("German") << QStringLiteral("de")
                            << QByteArray("verbaloom-cli: no Hunspell dictionary for de_DE: seeds "
                                          "lose only their punctuation (apt install "
                                          "hunspell-de-de)\n");
    QTest::newRow("English")
        << QStringLiteral("en_US")
        << QByteArray("verbaloom-cli: no Hunspell dictionary for en_US: seeds lose only their "
                      "punctuation (apt install hunspell-en-us)\n");
    // There is no French thesaurus in the fixture folders, but --thesaurus names a file, so the
    // language decides only on the dictionary and the run goes on.
    QTest::newRow("French, with another's thesaurus")
        << QStringLiteral("fr_FR")
        << QByteArray("verbaloom-cli: no Hunspell dictionary for fr_FR: seeds lose only their "
                      "punctuation (apt install hunspell-fr)\n");
    QTest::newRow("Norwegian Bokmål")
        << QStringLiteral("nb_NO")
        << QByteArray("verbaloom-cli: no Hunspell dictionary for nb_NO: seeds lose only their "
                      "punctuation (apt install hunspell-no)\n");
    QTest::newRow("Japanese: no package")
        << QStringLiteral("ja_JP")
        << QByteArray("verbaloom-cli: no Hunspell dictionary for ja_JP: seeds lose only their "
                      "punctuation (no Debian package is known for it)\n");
}

void TestCli::noDictionary_saidInOneLineNamingThePackage() {
    QFETCH(QString, language);
    QFETCH(QByteArray, said);

    // LibreOffice's dictionaries are looked for whatever the data folders.
    if (!QDir(QStringLiteral("/usr/lib/libreoffice/share/extensions"))
             .entryList({QStringLiteral("dict-*")}, QDir::Dirs)
             .isEmpty())
        QSKIP("LibreOffice's dictionaries are installed");
    // The thesaurus is named and the language only decides which dictionary is missing, so "dark,"
    // is looked up in the same file in each row, whatever the language.
    const ProgramRun run =
        runOnFixtureLanguages({QStringLiteral("--thesaurus"), fixtureDat,
                               QStringLiteral("--language"), language, QStringLiteral("dark,")});
    QCOMPARE(run.err, said);
    // The punctuation dropped still finds the entry.
    QVERIFY2(run.out.startsWith("dark,\ndim\n"), run.out.constData());
    QCOMPARE(run.exitCode, 0);
}

void TestCli::exceptionLists_serveEnglishSeedsOnly_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArray>("notes");

    // The German and the --exact row share this note: the seed is not answered, which is still no
    // failure, and the header stands alone on stdout.
    const QByteArray none("verbaloom-cli: no entry for ran\n");
    // The thesaurus written for this test has "run" and no "ran", so "operate" can only appear if
    // the irregular form was traced back to its verb.
    QTest::newRow("English") << QStringList{QStringLiteral("ran")} << QByteArray("ran\noperate\n")
                             << QByteArray();
    // The region plays no part: the lists serve en_GB as they do en_US.
    QTest::newRow("another region's English")
        << QStringList{QStringLiteral("--language"), QStringLiteral("en_GB"), QStringLiteral("ran")}
        << QByteArray("ran\noperate\n") << QByteArray();
    QTest::newRow("German stems") << QStringList{QStringLiteral("--language"),
                                                 QStringLiteral("de_DE"), QStringLiteral("ran")}
                                  << QByteArray("ran\n") << none;
    QTest::newRow("--exact") << QStringList{QStringLiteral("--exact"), QStringLiteral("ran")}
                             << QByteArray("ran\n") << none;
}

// Against Debian's lists (wordnet-base), a thesaurus that knows "run" only.
void TestCli::exceptionLists_serveEnglishSeedsOnly() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, notes);
    if (!QFile::exists(QStringLiteral("/usr/share/wordnet/verb.exc")))
        QSKIP("WordNet's exception lists are not installed (Debian package wordnet-base)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    writeFile(datPath, "UTF-8\nrun|1\n(verb)|operate\n");

    // --no-cache makes the program read the text just written in the temporary folder and not a
    // compiled copy.
    const ProgramRun run =
        runCli(QStringList{QStringLiteral("--no-cache"), QStringLiteral("--thesaurus"), datPath} +
               arguments);
    QCOMPARE(run.err, notes);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

void TestCli::marks_termsWithoutAnEntryAreLookedUpWithoutThem_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("compiled");
    QTest::addColumn<QString>("expected"); // the rows after the seeds, a cell a word

    // The vocalized terms keep their marks; "حُبّ" has an entry as written,
    // "كَتَبَ" none with its marks or without; "café" is not "cafe".
    const QString levelTwo = QStringLiteral("شَدَّ|café رَبَطَ| حُبّ| كَتَبَ| جَذَبَ| "
                                            "عَقَدَ| وَصَلَ| وُدّ|");
    // Each level is asked for twice, from the text and from the compiled copy, with one expected
    // result, so the two ways of looking up cannot drift apart.
    for (const bool compiled : {false, true}) {
        const char* from = compiled ? "compiled" : "from the text";
        QTest::newRow(qPrintable(QStringLiteral("level 1, %1").arg(QLatin1String(from))))
            << QStringLiteral("1") << compiled << QStringLiteral("شَدَّ|café رَبَطَ| حُبّ| كَتَبَ|");
        QTest::newRow(qPrintable(QStringLiteral("level 2, %1").arg(QLatin1String(from))))
            << QStringLiteral("2") << compiled << levelTwo;
        QTest::newRow(qPrintable(QStringLiteral("level 3, %1").arg(QLatin1String(from))))
            << QStringLiteral("3") << compiled << levelTwo + QStringLiteral(" سَحَبَ|");
    }
}

void TestCli::marks_termsWithoutAnEntryAreLookedUpWithoutThem() {
    QFETCH(QString, level);
    QFETCH(bool, compiled);
    QFETCH(QString, expected);
    const QString vocalized = QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_vocalized.dat");
    // Rows from the compiled copy make it first, in a run of its own that has to succeed;
    // otherwise the lookup might read the text and still pass.
    if (compiled)
        QCOMPARE(runCli({QStringLiteral("--compile"), QStringLiteral("--thesaurus"), vocalized})
                     .exitCode,
                 0);

    QStringList arguments{QStringLiteral("--level"),     level,
                          QStringLiteral("--thesaurus"), vocalized,
                          QStringLiteral("عقد"),         QStringLiteral("bistro")};
    // A copy compiled by another row or an earlier run may still be there, so the rows from the
    // text have to turn the cache off to test what they say.
    if (!compiled)
        arguments.prepend(QStringLiteral("--no-cache"));
    const ProgramRun run = runCli(arguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QStringList rows = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    // Takes the header off the list while checking it, so the rows that remain can be joined and
    // compared.
    QCOMPARE(rows.takeFirst(), QStringLiteral("عقد\tbistro"));
    for (QString& row : rows)
        row.replace(u'\t', u'|');
    QCOMPARE(rows.join(u' '), expected);

    // Each word's details come from the answer that brought it in.
    const ProgramRun details = runCli(
        arguments + QStringList{QStringLiteral("--format=json"), QStringLiteral("--details")});
    QCOMPARE(details.exitCode, 0);
    const QJsonArray columns = QJsonDocument::fromJson(details.out).object()[u"columns"].toArray();
    for (const QJsonValue& column : columns) {
        // The entries reached here are answered from their first meaning, so any other number
        // would show that the details were taken from somewhere else.
        for (const QJsonValue& word : column[u"words"].toArray())
            QVERIFY2(word[u"meaning"].toInt() == 1, qPrintable(word[u"word"].toString()));
    }
    // At level 1 the first column has four words, at positions 0 to 3, so the fifth word read
    // below does not exist there.
    if (level == u"1")
        return;
    // Position 4 is the first word of level 2. Its via keeps the marks, spelled as the column
    // shows the word, although its entry was found without them.
    const QJsonObject drawn = columns[0].toObject()[u"words"].toArray()[4].toObject();
    QCOMPARE(drawn[u"word"].toString(), QStringLiteral("جَذَبَ"));
    QCOMPARE(drawn[u"via"].toString(), QStringLiteral("شَدَّ"));
    QCOMPARE(drawn[u"level"].toInt(), 2);
}

// Runs against what the machine has installed, so it checks the form of the lines and not their
// number; with no thesaurus at all the list is empty and passes.
void TestCli::listLanguages_oneLinePerThesaurusSortedByTag() {
    const ProgramRun run = runCli({QStringLiteral("--list-languages")});
    QCOMPARE(run.exitCode, 0);
    QStringList tags;
    for (const QString& line : run.outText().split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        // Tag, path and whether there are stems. The count is checked before fields 1 and 2 are
        // read by index.
        QCOMPARE(fields.size(), 3);
        QVERIFY2(QFile::exists(fields[1]), qPrintable(line));
        QVERIFY(fields[2] == QStringLiteral("stems") || fields[2] == QStringLiteral("no stems"));
        tags.append(fields[0]);
    }
    QStringList sorted = tags;
    sorted.sort();
    QCOMPARE(tags, sorted);
    // removeDuplicates returns how many it removed, so 0 means that no tag is listed twice. It
    // changes the list, so it comes after the comparison with the sorted copy.
    QCOMPARE(tags.removeDuplicates(), 0);
    if (QFile::exists(QStringLiteral("/usr/share/mythes/th_en_US_v2.dat")))
        QVERIFY(run.out.contains("en_US\t/usr/share/mythes/th_en_US_v2.dat\t"));
}

void TestCli::completion_offersOptionsValuesAndInstalledLanguages_data() {
    QTest::addColumn<QStringList>("words"); // the last one is being completed
    QTest::addColumn<QString>("offered");

    QTest::newRow("an option") << QStringList{QStringLiteral("--rel")}
                               << QStringLiteral("--relation");
    // The shell replaces the whole word with what is offered, so each offer has to repeat "noun,"
    // in front; "adverb" alone would wipe out the kind typed before.
    QTest::newRow("a kind after others")
        << QStringList{QStringLiteral("--kind"), QStringLiteral("noun,ad")}
        << QStringLiteral("noun,adjective noun,adverb");
    QTest::newRow("an order") << QStringList{QStringLiteral("--order"), QStringLiteral("s")}
                              << QStringLiteral("shared");
    QTest::newRow("the formats") << QStringList{QStringLiteral("--format"), QString()}
                                 << QStringLiteral("tsv json csv");
    QTest::newRow("--merge") << QStringList{QStringLiteral("--mer")} << QStringLiteral("--merge");
    // Two options begin with these letters, and both are offered, in this order.
    QTest::newRow("the options of meanings") << QStringList{QStringLiteral("--lis")}
                                             << QStringLiteral("--list-languages --list-meanings");
    QTest::newRow("what to follow")
        << QStringList{QStringLiteral("--follow"), QString()} << QStringLiteral("all meaning");
    QTest::newRow("no value offered for meanings")
        << QStringList{QStringLiteral("--meanings"), QString()} << QString();
    // LANGUAGES is not a value the script offers but a mark for the test, which puts in the tags
    // installed at the time it runs.
    QTest::newRow("the installed languages")
        << QStringList{QStringLiteral("--language"), QString()} << QStringLiteral("LANGUAGES");
}

// The script as bash runs it, with or without the bash-completion package.
void TestCli::completion_offersOptionsValuesAndInstalledLanguages() {
    QFETCH(QStringList, words);
    QFETCH(QString, offered);

    const QString script = QStringLiteral(VERBALOOM_SOURCE "/dist/completion/verbaloom-cli");
    QString expected = offered;
    if (offered == QStringLiteral("LANGUAGES")) {
        QStringList tags;
        // The expected tags come from the program's own list, first field of each line, so the
        // script must offer the same languages in the same order. The last piece after the split
        // is empty and is left out.
        for (const QByteArray& line :
             runCli({QStringLiteral("--list-languages")}).out.split('\n')) {
            if (!line.isEmpty())
                tags.append(QString::fromUtf8(line.split('\t').first()));
        }
        expected = tags.join(u' ');
    }
    QStringList quoted;
    // Single quotes keep bash from expanding a word, and an empty word stays an element of the
    // array. A word with a single quote in it would break the command.
    for (const QString& word : words)
        quoted.append(u'\'' + word + u'\'');
    // Sets by hand what bash sets before it calls a completion function. Word 0 is the program, so
    // the last word's index equals the number of words: for "--kind noun,ad" it is 2. The function
    // leaves its offers in COMPREPLY, and echo joins them with spaces, as the rows write them.
    const QString command =
        QStringLiteral("source '%1'; COMP_WORDS=('%2' %3); COMP_CWORD=%4; _verbaloom_cli; "
                       "echo \"${COMPREPLY[*]}\"")
            .arg(script, QStringLiteral(VERBALOOM_CLI), quoted.join(u' '))
            .arg(words.size());
    const ProgramRun run = runProgram(QStringLiteral("bash"), {QStringLiteral("-c"), command},
                                      QProcessEnvironment::systemEnvironment(), {}, 60000);
    QCOMPARE(run.exitCode, 0);
    // trimmed() takes off the line break from echo, so a row without offers compares as an empty
    // string.
    QCOMPARE(QString::fromUtf8(run.out).trimmed(), expected);
}

QTEST_GUILESS_MAIN(TestCli)
#include "TestCli.moc"
