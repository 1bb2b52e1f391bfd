// SPDX-License-Identifier: MIT
// verbaloom-cli --batch run as a program: each line answered as a single run
// of its text would be, bad lines reported in their place, exit status,
// standard input, signals and the progress line.

#include "app/cli/ProgressLine.h"
#include "tests/ChildSignal.h"
#include "tests/ProgramRun.h"
#include "tests/TestFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {

// Adjacent string literals are joined at compile time, so the folder macro has to be a plain
// literal. lookupMessage_namesLineAndExits1 also copies this file, to pair it with a changed
// index.
const QString fixtureDat = QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_utf8.dat");

// The fixture goes in front of the caller's arguments, so a row that names a thesaurus of its own
// puts it later on the command line, where it takes precedence.
QStringList cliArguments(const QStringList& arguments) {
    return QStringList{QStringLiteral("--thesaurus"), fixtureDat} + arguments;
}

// Runs on the fixture without handing over any input; runCliOnInput is the variant for --batch -.
ProgramRun runCli(const QStringList& arguments) {
    return runProgram(QStringLiteral(VERBALOOM_CLI), cliArguments(arguments));
}

// A run with input on its standard input, which is a pipe.
ProgramRun runCliOnInput(const QStringList& arguments, const QByteArray& input) {
    // A default-constructed QByteArray is null, as in the rows for empty input. It is swapped for
    // an empty but non-null one, so that a run on empty input is still passed on as a run with
    // input.
    return runProgram(QStringLiteral(VERBALOOM_CLI), cliArguments(arguments),
                      QProcessEnvironment::systemEnvironment(), {}, 60000,
                      input.isNull() ? QByteArray("") : input);
}

// Gives a literal the type of a QByteArray column; a bare char pointer streamed into a row would
// be stored as a QString and not match the column. The length is taken up to the first NUL, so
// data that holds a NUL byte is built with an explicit size instead.
QByteArray bytesOf(const char* text) {
    return QByteArray(text);
}

// "dark" padded with spaces to size bytes: as long as that, yet one seed word.
QByteArray paddedDark(qsizetype size) {
    // The 4 is the length of "dark", so size must be at least 4: 65536 gives the word and 65532
    // spaces.
    return "dark" + QByteArray(size - 4, ' ');
}

} // namespace

// Runs the command line program as a child process and compares its standard output, standard
// error and exit status with what is expected; the last test alone calls ProgressLine::text
// directly. Qt Test calls the private slots as tests, and a slot named like a test with _data
// added fills that test's table first. The names given to addColumn there must match the variables
// in QFETCH. The class has no fields: tests that need files make their own temporary folder, so
// they don't depend on each other's order.
class TestBatch : public QObject {
    Q_OBJECT

private slots:
    void linesAnsweredAsSingleRuns_data();
    void linesAnsweredAsSingleRuns();
    void csvAndMerged_framedLineByLine_data();
    void csvAndMerged_framedLineByLine();
    void manyDistinctSeeds_laterLinesAnsweredAlike();
    void lookupMessage_namesLineAndExits1();
    void refused_nothingOnStdout_data();
    void refused_nothingOnStdout();
    void nulByte_refusedOrStoppedAt_data();
    void nulByte_refusedOrStoppedAt();
    void nulByte_pipeAnswersLinesBeforeItArrives();
    void signal_endsAfterWholeLines_data();
    void signal_endsAfterWholeLines();
    void progress_drawnOnlyOnTerminal_data();
    void progress_drawnOnlyOnTerminal();
    void progressText_singularWhereItIsOne_data();
    void progressText_singularWhereItIsOne();
};

// Rows hold markers rather than finished output; the test turns them into expected bytes with the
// help of single runs. The expected list needs one entry for each line of the input, blank and
// refused ones included, because an entry's place in the list gives its line number.
void TestBatch::linesAnsweredAsSingleRuns_data() {
    QTest::addColumn<QStringList>("arguments"); // for the batch and the single runs alike
    QTest::addColumn<QByteArray>("input");
    // A line each: "=TEXT" answered as --text TEXT is, "" blank, "!WHY" refused.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("exitCode");

    const QStringList none;
    QTest::newRow("plain lines") << none << bytesOf("dark\nbright café\n")
                                 << QStringList{QStringLiteral("=dark"),
                                                QStringLiteral("=bright café")}
                                 << 0;
    // Leading, trailing and repeated blanks must not matter: the first line has to give what
    // --text "bright dark" gives.
    QTest::newRow("level 2, tabs and runs of spaces")
        << QStringList{QStringLiteral("--level"), QStringLiteral("2")}
        << bytesOf("\tbright \t dark  \nnone\n")
        << QStringList{QStringLiteral("=bright dark"), QStringLiteral("=none")} << 0;
    // A seed without an entry is no failure: the exit status stays 0, for the batch and for the
    // single run of the same text.
    QTest::newRow("--exact, a seed without an entry")
        << QStringList{QStringLiteral("--exact")} << bytesOf("dark,\ndark\n")
        << QStringList{QStringLiteral("=dark,"), QStringLiteral("=dark")} << 0;
    // A line of one word the compiled thesaurus holds as spelled is answered
    // from where its entry lies; these look like one, or differ in case.
    QTest::newRow("one word, as a seed text splits it")
        << none
        << bytesOf("DARK\ncaf\xC3\xA9\n\xC2\xA0"
                   "dark\ndark\xC2\x85\nbright\xE2\x80\xA8"
                   "dark\n  dark\t\n")
        << QStringList{QStringLiteral("=DARK"),
                       QStringLiteral("=café"),
                       QStringLiteral("=\u00A0dark"),
                       QStringLiteral("=dark\u0085"),
                       QStringLiteral("=bright\u2028dark"),
                       QStringLiteral("=dark")}
        << 0;
    // The limit is handed to the single runs too, so it must hold for each line on its own and not
    // for the batch as a whole.
    QTest::newRow("--max") << QStringList{QStringLiteral("--max"), QStringLiteral("2")}
                           << bytesOf("bright\nbright dark\n")
                           << QStringList{QStringLiteral("=bright"), QStringLiteral("=bright dark")}
                           << 0;
    QTest::newRow("blank lines") << none << bytesOf("\n   \ndark\n\t\n")
                                 << QStringList{QString(), QString(), QStringLiteral("=dark"),
                                                QString()}
                                 << 0;
    // The CR before the LF belongs to the line end, not to the seed; a line of CR LF alone is
    // therefore blank.
    QTest::newRow("CR LF") << none << bytesOf("dark\r\n\r\nbright\r\n")
                           << QStringList{QStringLiteral("=dark"), QString(),
                                          QStringLiteral("=bright")}
                           << 0;
    // Bytes after the last LF still count as a line.
    QTest::newRow("no final newline")
        << none << bytesOf("dark\nbright")
        << QStringList{QStringLiteral("=dark"), QStringLiteral("=bright")} << 0;
    // The CR is dropped even when the input ends before an LF follows it.
    QTest::newRow("last line ends in CR")
        << none << bytesOf("dark\r") << QStringList{QStringLiteral("=dark")} << 0;
    // The mark must not become part of the first word, or "dark" would have no entry. The literal
    // is split for the same reason as above: "da" would extend the hex escape.
    QTest::newRow("byte order mark first") << none
                                           << bytesOf("\xEF\xBB\xBF"
                                                      "dark\n")
                                           << QStringList{QStringLiteral("=dark")} << 0;
    // No bytes means no lines: nothing is printed and the exit status is 0.
    QTest::newRow("empty input") << none << QByteArray() << QStringList() << 0;
    // The first line has exactly ten words, the limit; the second has eleven and is refused. The
    // third shows that a refusal doesn't stop the batch, though it does turn the exit status into
    // 1.
    QTest::newRow("ten words, then eleven")
        << none << bytesOf("a b c d e f g h i dark\na b c d e f g h i j dark\ndark\n")
        << QStringList{QStringLiteral("=a b c d e f g h i dark"),
                       QStringLiteral("!at most 10 seed words, not 11"), QStringLiteral("=dark")}
        << 1;
    // One bad sequence refuses the whole line, even where a good word follows it, as after \xFF.
    // The two valid lines, with a two-byte and a four-byte character, show that the check neither
    // refuses too much nor carries over to the next line.
    QTest::newRow("invalid UTF-8")
        << none
        << bytesOf("caf\xC3\n"          // cut short
                   "caf\xC3\xA9\n"      // café
                   "\xC0\xAF\n"         // overlong /
                   "\xED\xA0\x80\n"     // a surrogate
                   "\xF4\x90\x80\x80\n" // past U+10FFFF
                   "\xFF dark\n"
                   "\xF0\x9F\x98\x80\n") // an emoji
        << QStringList{QStringLiteral("!not valid UTF-8"), QStringLiteral("=café"),
                       QStringLiteral("!not valid UTF-8"), QStringLiteral("!not valid UTF-8"),
                       QStringLiteral("!not valid UTF-8"), QStringLiteral("!not valid UTF-8"),
                       QStringLiteral("=\U0001F600")}
        << 1;
    QTest::newRow("100 KiB line, then more")
        << none << QByteArray(100 * 1024, 'x') + "\ndark\n" + QByteArray(100 * 1024, 'y')
        << QStringList{QStringLiteral("!longer than 65536 bytes"), QStringLiteral("=dark"),
                       QStringLiteral("!longer than 65536 bytes")}
        << 1;
    // The limit is on the text without its line end: 65536 bytes followed by CR LF are accepted,
    // 65537 are not.
    QTest::newRow("64 KiB line and one byte more")
        << none << paddedDark(65536) + "\r\n" + paddedDark(65537) + "\nbright\n"
        << QStringList{QStringLiteral("=dark"), QStringLiteral("!longer than 65536 bytes"),
                       QStringLiteral("=bright")}
        << 1;
}

// Every input is read from a file and from a pipe, in both formats; a pipe
// hands the reader its bytes in pieces of its own size.
void TestBatch::linesAnsweredAsSingleRuns() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    QFETCH(int, exitCode);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString inputPath = dir.filePath(QStringLiteral("seeds.txt"));
    writeFile(inputPath, input);

    // The expected output of both formats, and the messages the text format puts on standard
    // error, are built in one pass before the batch is run.
    QByteArray json;
    QByteArray tsv;
    QByteArray tsvErrors;
    // The index counts from 0, line numbers from 1.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QByteArray number = QByteArray::number(i + 1);
        const QString line = expected.at(i);
        if (line.startsWith(u'=')) {
            const QStringList text{QStringLiteral("--text"), line.mid(1)};
            const ProgramRun single = runCli(
                arguments + QStringList{QStringLiteral("--format"), QStringLiteral("json")} + text);
            QCOMPARE(single.exitCode, 0);
            QVERIFY(single.out.startsWith('{'));
            json += "{\"line\": " + number + ", " + single.out.mid(1);
            // In the text format an extra newline follows each line's answer. A blank or refused
            // line is that newline alone, so the blocks can still be counted off against the input
            // lines.
            tsv += runCli(arguments + text).out + '\n';
        } else if (line.isEmpty()) {
            json += "{\"line\": " + number + ", \"columns\": []}\n";
            tsv += '\n';
        } else {
            // JSON carries the refusal inside the line's object on standard output. The text
            // format has no place for it there, so it leaves an empty block and names the line on
            // standard error.
            json += "{\"line\": " + number + ", \"error\": \"" + line.mid(1).toUtf8() + "\"}\n";
            tsv += '\n';
            tsvErrors += "verbaloom-cli: line " + number + ": " + line.mid(1).toUtf8() + '\n';
        }
    }

    const QStringList asJson{QStringLiteral("--format"), QStringLiteral("json")};
    // A source of "-" stands for standard input.
    for (const QString& source : {inputPath, QStringLiteral("-")}) {
        const QStringList batch = arguments + QStringList{QStringLiteral("--batch"), source};
        const bool isPipe = source == QStringLiteral("-");
        const ProgramRun jsonRun =
            isPipe ? runCliOnInput(batch + asJson, input) : runCli(batch + asJson);
        const ProgramRun tsvRun = isPipe ? runCliOnInput(batch, input) : runCli(batch);
        QCOMPARE(jsonRun.out, json);
        QCOMPARE(tsvRun.out, tsv);
        QCOMPARE(jsonRun.exitCode, exitCode);
        QCOMPARE(tsvRun.exitCode, exitCode);
        // Splitting leaves an empty last piece, which any text contains, so rows without refusals
        // pass this loop. The messages are looked for one by one, not compared as a whole, because
        // notes on seeds without an entry may stand between them.
        for (const QByteArray& error : tsvErrors.split('\n'))
            QVERIFY2(tsvRun.err.contains(error), tsvRun.err.constData());
        // Standard error is no terminal here: no progress line.
        QVERIFY2(!jsonRun.err.contains('\r') && !jsonRun.err.contains("lines"),
                 jsonRun.err.constData());
    }

    // Each line a JSON object of its own, its number first.
    const QList<QByteArray> lines = json.split('\n');
    // The expected text is parsed here, which by now is known to equal the program's output. The
    // bound leaves out the empty piece after the last newline; with empty input the loop doesn't
    // run at all.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(lines.at(i), &error);
        // A line may be very long, so a failure shows its first 200 bytes.
        QVERIFY2(error.error == QJsonParseError::NoError, lines.at(i).left(200).constData());
        QCOMPARE(document.object().value(QStringLiteral("line")).toInt(), i + 1);
    }
}

// Unlike the table above, these rows spell out the output byte for byte, as the framing itself is
// under test: header rows, line ends, and what an empty answer looks like.
void TestBatch::csvAndMerged_framedLineByLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("exitCode");

    // A line of columns, a blank one, a refused one, a seed without an entry,
    // and one word, which a compiled thesaurus answers straight from its entry.
    const QByteArray lines = "dark café dark\n\na b c d e f g h i j k\nxyzzy\ndark\n";
    const QStringList csv{QStringLiteral("--format=csv")};
    const QStringList json{QStringLiteral("--format=json")};
    const QStringList merge{QStringLiteral("--merge")};
    QTest::newRow("csv: one header row, then a row a word")
        << csv << lines
        << bytesOf("line,seed,word\r\n"
                   "1,dark,dim\r\n1,café,coffee shop\r\n1,café,bistro\r\n1,café,crème\r\n"
                   "1,dark,dim\r\n5,dark,dim\r\n")
        << 1;
    QTest::newRow("csv, no lines: the header row alone")
        << csv << QByteArray() << bytesOf("line,seed,word\r\n") << 0;
    QTest::newRow("merged, tsv: a block and an empty line a line")
        << merge << lines
        << bytesOf("dim\t2\ncoffee shop\t1\nbistro\t1\ncrème\t1\n\n\n\n\ndim\t1\n\n") << 1;
    // A blank line and a seed without an entry both give an empty list; the refused line has
    // "error" in place of "words".
    QTest::newRow("merged, json: an object a line")
        << merge + json << lines
        << bytesOf("{\"line\": 1, \"words\": [{\"word\": \"dim\", \"count\": 2}, "
                   "{\"word\": \"coffee shop\", \"count\": 1}, {\"word\": \"bistro\", "
                   "\"count\": 1}, {\"word\": \"crème\", \"count\": 1}]}\n"
                   "{\"line\": 2, \"words\": []}\n"
                   "{\"line\": 3, \"error\": \"at most 10 seed words, not 11\"}\n"
                   "{\"line\": 4, \"words\": []}\n"
                   "{\"line\": 5, \"words\": [{\"word\": \"dim\", \"count\": 1}]}\n")
        << 1;
    QTest::newRow("merged, csv: a row a word of each line's list")
        << merge + csv << lines
        << bytesOf("line,word,count\r\n"
                   "1,dim,2\r\n1,coffee shop,1\r\n1,bistro,1\r\n1,crème,1\r\n5,dim,1\r\n")
        << 1;
    // Cutting before merging would show here: café cut to two words gives "coffee shop" and
    // "bistro", and with "dim" that makes three words. Cutting the merged list leaves two, with
    // "dim" first for its count of 2 although its seeds come last.
    QTest::newRow("merged, --max: each line's list cut after merging")
        << merge + json + QStringList{QStringLiteral("--max=2")} << bytesOf("café dark dark\n")
        << bytesOf("{\"line\": 1, \"words\": [{\"word\": \"dim\", \"count\": 2}, "
                   "{\"word\": \"coffee shop\", \"count\": 1}]}\n")
        << 0;
}

// The refused line is named on standard error in every format, and the
// seed without an entry noted, as in the batches of columns.
void TestBatch::csvAndMerged_framedLineByLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(int, exitCode);

    const ProgramRun run = runCliOnInput(
        arguments + QStringList{QStringLiteral("--batch"), QStringLiteral("-")}, input);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0) {
        QVERIFY2(run.err.contains("line 4: no entry for xyzzy\n"), run.err.constData());
        const bool json = arguments.contains(QStringLiteral("--format=json"));
        QCOMPARE(run.err.contains("line 3: at most 10 seed words, not 11\n"), !json);
    }
}

// More distinct seed words than a batch keeps from line to line: the lines
// after them are answered as ever.
void TestBatch::manyDistinctSeeds_laterLinesAnsweredAlike() {
    // 500 lines of ten words, numbered line * 10 + word, give the 5000 distinct seeds w0 to w4999.
    // Ten is the most a line may hold, so no line is refused.
    QByteArray input;
    for (int line = 0; line < 500; ++line) {
        for (int word = 0; word < 10; ++word)
            input += 'w' + QByteArray::number(line * 10 + word) + (word < 9 ? ' ' : '\n');
    }
    input += "bright dark\n";
    const QStringList options{QStringLiteral("--format"), QStringLiteral("json"),
                              QStringLiteral("--exact"), QStringLiteral("--quiet")};
    const ProgramRun batch =
        runCliOnInput(options + QStringList{QStringLiteral("--batch"), QStringLiteral("-")}, input);
    const ProgramRun single =
        runCli(options + QStringList{QStringLiteral("--text"), QStringLiteral("bright dark")});
    QCOMPARE(single.exitCode, 0);
    const QList<QByteArray> lines = batch.out.split('\n');
    // 501 answers and the empty piece after the last newline; a missing or extra line would shift
    // the index used next.
    QCOMPARE(lines.size(), 502);
    // The same splice as in linesAnsweredAsSingleRuns. Splitting took the newline off the batch
    // line, so it is trimmed off the single run as well.
    QCOMPARE(lines.at(500), "{\"line\": 501, " + single.out.mid(1).trimmed());
}

// A lookup that fails in the middle of a batch is noted with its line; the
// lines around it are answered, and the run exits 1.
void TestBatch::lookupMessage_namesLineAndExits1() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray idx = readFile(fixture(QStringLiteral("th_fixture_utf8.idx")));
    // Moves the index position of "dark" by one, from 192 to 193, so that its lookup fails while
    // "café" is still found. The text replaced must match the fixture's index: if the fixture
    // changes so that "dark" lies elsewhere, nothing is replaced and the test fails at the exit
    // status.
    writeFile(dir.filePath(QStringLiteral("th.idx")), idx.replace("dark|192", "dark|193"));
    QVERIFY(QFile::copy(fixtureDat, dir.filePath(QStringLiteral("th.dat"))));
    const QString seeds = dir.filePath(QStringLiteral("seeds.txt"));
    writeFile(seeds, "café\ndark\nnothing\n");

    // Calls runProgram directly to name the copied thesaurus instead of the fixture. The changed
    // th.idx isn't passed; it lies beside th.dat under the same base name.
    const ProgramRun run = runProgram(
        QStringLiteral(VERBALOOM_CLI),
        {QStringLiteral("--thesaurus"), dir.filePath(QStringLiteral("th.dat")),
         QStringLiteral("--batch"), seeds, QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(run.exitCode, 1);
    const QList<QByteArray> lines = run.out.split('\n');
    // Three answers and the empty piece after the last newline: the failed lookup doesn't cost the
    // run any line.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).contains("\"coffee shop\""), lines.at(0).constData());
    // A failed lookup keeps the normal form of the object, starting with the level; it isn't
    // turned into an "error" object as a refused line is.
    QVERIFY2(lines.at(1).startsWith("{\"line\": 2, \"level\": 1,"), lines.at(1).constData());
    QVERIFY2(run.err.contains("verbaloom-cli: line 2: Error: Problem with MS Word application"),
             run.err.constData());
    QVERIFY2(run.err.contains("verbaloom-cli: line 3: no entry for nothing\n"),
             run.err.constData());
}

// The temporary folder is made in the test itself, after this table is filled, hence the
// placeholders. The expected text is a piece of the message that must occur exactly once on
// standard error.
void TestBatch::refused_nothingOnStdout_data() {
    // SEEDS: a file of two seed lines; DIR: a folder. A second --thesaurus wins over the fixture.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("expected");

    const QString seeds = QStringLiteral("SEEDS");
    QTest::newRow("--batch and words")
        << QStringList{QStringLiteral("--batch"), seeds, QStringLiteral("dark")} << 2
        << QByteArray("either with --batch or on the command line");
    QTest::newRow("--batch and --text")
        << QStringList{QStringLiteral("--text"), QStringLiteral("dark"), QStringLiteral("--batch"),
                       seeds}
        << 2 << QByteArray("either with --batch or on the command line");
    QTest::newRow("--batch with no name")
        << QStringList{QStringLiteral("--batch=")} << 2 << QByteArray("--batch needs a file name");
    // The placeholder is replaced inside longer strings too: SEEDSx becomes the path of seeds.txt
    // with an x added, a file that doesn't exist.
    QTest::newRow("missing file") << QStringList{QStringLiteral("--batch"), seeds + u'x'} << 2
                                  << QByteArray("seeds.txtx: No such file or directory");
    QTest::newRow("a folder") << QStringList{QStringLiteral("--batch"), QStringLiteral("DIR")} << 2
                              << QByteArray(": Is a directory");
    // On Linux this file can be opened, but reading it from the start fails because nothing is
    // mapped at address 0. The error thus comes from the read and not from the open.
    QTest::newRow("a file whose reading fails")
        << QStringList{QStringLiteral("--batch"), QStringLiteral("/proc/self/mem")} << 2
        << QByteArray("/proc/self/mem: Input/output error");
    // The seed file has two lines, yet the message may appear once only: the failure belongs to
    // the run, not to each line. The status is 1 here, against 2 for arguments or input that can't
    // be used.
    QTest::newRow("a thesaurus that cannot be opened, once")
        << QStringList{QStringLiteral("--thesaurus"), QStringLiteral("DIR/none.dat"),
                       QStringLiteral("--batch"), seeds}
        << 1 << QByteArray("none.dat not found.");
}

void TestBatch::refused_nothingOnStdout() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString seeds = dir.filePath(QStringLiteral("seeds.txt"));
    writeFile(seeds, "dark\nbright\n");
    arguments.replaceInStrings(QStringLiteral("SEEDS"), seeds);
    arguments.replaceInStrings(QStringLiteral("DIR"), dir.path());

    const ProgramRun run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Even the rows that fail late, while reading or on opening the thesaurus, must not have
    // printed any part of an answer.
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err.count(expected), 1);
}

// The columns hold what the test can't work out from the input alone: how many bytes of lines are
// answered before the run stops, and the offset named in the message.
void TestBatch::nulByte_refusedOrStoppedAt_data() {
    // PROGRAM: this program's own file, the list given; else input is written to a file.
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("fromPipe");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qsizetype>("linesBefore"); // bytes of the lines answered first
    QTest::addColumn<qint64>("nulOffset");      // -1: the first NUL byte of the input

    // The size is given because the literal holds a NUL byte: 5 bytes of "dark" and LF, 8 of the
    // middle line, 7 of the last. The NUL follows "br" at offset 5 + 2 = 7.
    const QByteArray binary("dark\nbr\0ight\nbright\n", 20);
    QTest::newRow("a program") << QStringLiteral("PROGRAM") << false << QByteArray() << qsizetype(0)
                               << qint64(-1);
    // The same bytes differ by source: from a file nothing is answered, from a pipe the 5 bytes of
    // the first line are.
    QTest::newRow("a file, the NUL byte in its head")
        << QString() << false << binary << qsizetype(0) << qint64(7);
    QTest::newRow("a pipe, the same bytes")
        << QString() << true << binary << qsizetype(5) << qint64(7);
    // Past the head, a file is read as a pipe is.
    QByteArray longList;
    // Stops at the first multiple of 5 above 65536, which is 65540 bytes or 13108 lines. The NUL
    // byte then follows the "x" at offset 65541.
    while (longList.size() <= qsizetype(64 * 1024))
        longList += "dark\n";
    const qsizetype longLines = longList.size();
    longList += QByteArray("x\0\nbright\n", 10);
    QTest::newRow("a file, the NUL byte past its head")
        << QString() << false << longList << longLines << qint64(longLines + 1);
    // The NUL byte at offset 5 + 102400 lies in the part of the line beyond the length limit, so
    // the skipped bytes have to be searched too. It ends the run in place of the message that the
    // line is too long.
    QTest::newRow("a pipe, the NUL byte past a line too long")
        << QString() << true << "dark\n" + QByteArray(100 * 1024, 'x') + '\0' + "\nbright\n"
        << qsizetype(5) << qint64(5 + 100 * 1024);
    // The device never reports an end, so the run finishes only if it stops at the bytes it reads
    // first.
    QTest::newRow("an endless device")
        << QStringLiteral("/dev/zero") << false << QByteArray() << qsizetype(0) << qint64(0);
}

// Input that holds a NUL byte is no list: a file whose head holds one is
// refused before its first line; otherwise the lines before the one that
// holds it are answered as that many lines alone would be, and the run ends
// there. Status 2 and one message, in both formats.
void TestBatch::nulByte_refusedOrStoppedAt() {
    QFETCH(QString, list);
    QFETCH(bool, fromPipe);
    QFETCH(QByteArray, input);
    QFETCH(qsizetype, linesBefore);
    QFETCH(qint64, nulOffset);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (list == QStringLiteral("PROGRAM")) {
        list = QStringLiteral(VERBALOOM_CLI);
        // The offset depends on the built program, so it is looked up at run time; the check below
        // keeps a missing NUL byte from being compared as -1.
        nulOffset = readFile(list).indexOf('\0');
        QVERIFY(nulOffset >= 0);
    } else if (list.isEmpty()) {
        list = dir.filePath(QStringLiteral("seeds.txt"));
        writeFile(list, input);
    }
    const QString before = dir.filePath(QStringLiteral("before.txt"));
    // Holds just the lines that should be answered. It is empty where linesBefore is 0, and the
    // run on it then gives the expected empty output.
    writeFile(before, input.left(linesBefore));
    const QByteArray name = fromPipe ? QByteArray("standard input") : list.toUtf8();
    const QByteArray message = "verbaloom-cli: " + name +
                               " is not a text file (a NUL byte at offset " +
                               QByteArray::number(nulOffset) + ")\n";

    for (const QStringList& format :
         {QStringList(), QStringList{QStringLiteral("--format"), QStringLiteral("json")}}) {
        const ProgramRun run =
            fromPipe
                ? runCliOnInput(
                      format + QStringList{QStringLiteral("--batch"), QStringLiteral("-")}, input)
                : runCli(format + QStringList{QStringLiteral("--batch"), list});
        QCOMPARE(run.exitCode, 2);
        // Compared as a whole: the message must come alone, with no notes on single lines beside
        // it.
        QCOMPARE(run.err, message);
        QCOMPARE(run.out, runCli(format + QStringList{QStringLiteral("--batch"), before}).out);
    }
}

// A pipe is read no further than the line in hand: the line before the one
// with the NUL byte is answered before that one is even written.
void TestBatch::nulByte_pipeAnswersLinesBeforeItArrives() {
    QProcess process;
    // JSON puts one newline after each answer, so counting newlines counts answered lines.
    process.start(QStringLiteral(VERBALOOM_CLI),
                  cliArguments({QStringLiteral("--batch"), QStringLiteral("-"),
                                QStringLiteral("--format"), QStringLiteral("json")}));
    QVERIFY(process.waitForStarted());
    // The write channel stays open. If the program waited for more input or its end before
    // answering, the loop below would time out without a whole line.
    process.write("dark\n");
    QByteArray out;
    while (!out.contains('\n') && process.waitForReadyRead(20000))
        out += process.readAllStandardOutput();
    QVERIFY2(out.startsWith("{\"line\": 1, \"level\": 1, \"columns\": [{\"seed\": \"dark\""),
             out.constData());
    // 13 bytes, 8 of them for the first of the two lines. The offset reported later counts from
    // the start of the input, not of this write: 5 for "dark" and its LF plus 3 for "bri" is 8.
    process.write(QByteArray("bri\0ght\ndark\n", 13));
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(20000));
    out += process.readAllStandardOutput();
    QCOMPARE(process.exitCode(), 2);
    // One answer in all: neither the line with the NUL byte nor the good "dark" after it is
    // answered.
    QCOMPARE(out.count('\n'), 1);
    QCOMPARE(process.readAllStandardError(),
             QByteArray("verbaloom-cli: standard input is not a text file (a NUL byte at offset "
                        "8)\n"));
}

void TestBatch::signal_endsAfterWholeLines_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

// Waiting on a pipe, the run has written its lines out; a signal then ends
// it at once with 128 + the signal, its output whole.
void TestBatch::signal_endsAfterWholeLines() {
    QFETCH(int, signal);

    QProcess process;
    process.start(QStringLiteral(VERBALOOM_CLI),
                  cliArguments({QStringLiteral("--batch"), QStringLiteral("-"),
                                QStringLiteral("--format"), QStringLiteral("json")}));
    QVERIFY(process.waitForStarted());
    // The channel is left open, so after three lines the program has no end of input to stop at;
    // the signal has to end it.
    process.write("dark\n\nbright\n");
    QByteArray out;
    // The signal may be sent only once all three answers have arrived. Sent earlier, it could end
    // the run before them, and the checks on the output would depend on timing.
    while (out.count('\n') < 3 && process.waitForReadyRead(20000))
        out += process.readAllStandardOutput();
    QCOMPARE(out.count('\n'), 3);
    SIGNAL_CHILD(process, signal);
    QVERIFY(process.waitForFinished(20000));
    out += process.readAllStandardOutput();
    // A process ended by the signal's default action would be reported as CrashExit; the program
    // has to handle the signal and exit by itself. On Linux the status is then 130 for SIGINT and
    // 143 for SIGTERM.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signal);
    QVERIFY(out.startsWith("{\"line\": 1, \"level\": 1, \"columns\": [{\"seed\": \"dark\""));
    QVERIFY(out.contains("\n{\"line\": 2, \"columns\": []}\n{\"line\": 3, "));
    QVERIFY(out.endsWith("]}]}\n"));
}

// Rows that expect nothing to be drawn still fill drawnFirst, as a row needs a value for every
// column.
void TestBatch::progress_drawnOnlyOnTerminal_data() {
    QTest::addColumn<bool>("onTerminal"); // else standard error is a file
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QByteArray>("seedsText");
    QTest::addColumn<QByteArray>("drawnFirst"); // on a terminal

    // Four lines, the last without its LF.
    const QByteArray four("dark\nbright\n\ncafé");
    const QByteArray drawnForFour("\rverbaloom-cli: 1 of 4 lines");
    QTest::newRow("terminal") << true << false << four << drawnForFour;
    QTest::newRow("terminal, --quiet") << true << true << four << drawnForFour;
    QTest::newRow("file") << false << false << four << drawnForFour;
    QTest::newRow("terminal, one line")
        << true << false << QByteArray("dark\n") << QByteArray("\rverbaloom-cli: 1 of 1 line");
}

// Standard error on a pseudo-terminal: the progress line is drawn with the
// total of a regular file, and erased at the end. --quiet, or standard error
// in a file, draws nothing.
void TestBatch::progress_drawnOnlyOnTerminal() {
    QFETCH(bool, onTerminal);
    QFETCH(bool, quiet);
    QFETCH(QByteArray, seedsText);
    QFETCH(QByteArray, drawnFirst);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString seeds = dir.filePath(QStringLiteral("seeds.txt"));
    writeFile(seeds, seedsText);
    const QString errorFile = dir.filePath(QStringLiteral("stderr.txt"));
    int master = -1;
    int slave = -1;
    if (onTerminal)
        QCOMPARE(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);

    QProcess process;
    // The modifier runs in the child between fork and exec, where only async-signal-safe calls
    // such as dup2 are allowed. It puts the terminal side in place of the standard error that
    // QProcess has set up.
    if (onTerminal)
        process.setChildProcessModifier([slave] { ::dup2(slave, STDERR_FILENO); });
    else
        process.setStandardErrorFile(errorFile);
    QStringList arguments{QStringLiteral("--batch"), seeds};
    if (quiet)
        arguments.append(QStringLiteral("--quiet"));
    process.start(QStringLiteral(VERBALOOM_CLI), cliArguments(arguments));
    // Kept for later instead of checked here, since a failed QVERIFY returns at once and would
    // leave the terminal's descriptors open.
    const bool started = process.waitForStarted();
    QByteArray shown;
    // The test's own copy of the terminal side is closed first. While it stayed open, the end of
    // the program would not end the reading below, which would wait for its timeout.
    if (onTerminal) {
        ::close(slave);
        // Read while it runs: a full terminal would hold the program up.
        for (;;) {
            pollfd readable{master, POLLIN, 0};
            // Ends the loop on an error or after 20 seconds without output. A hang-up counts as
            // ready even though it isn't asked for, so the read below gets to see it.
            if (::poll(&readable, 1, 20000) <= 0)
                break;
            char buffer[4096];
            const ssize_t count = ::read(master, buffer, sizeof buffer);
            if (count <= 0)
                break; // EIO once the program's side is closed
            shown.append(buffer, count);
        }
        ::close(master);
    }
    QVERIFY(started);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    // Compared with a run whose standard error is no terminal: drawing must leave the answers on
    // standard output unchanged.
    QCOMPARE(process.readAllStandardOutput(), runCli({QStringLiteral("--batch"), seeds}).out);
    if (!onTerminal)
        shown = readFile(errorFile);

    if (quiet || !onTerminal) {
        QCOMPARE(shown, QByteArray());
        return;
    }
    QVERIFY2(shown.startsWith(drawnFirst), shown.constData());
    // Then the rate, or the end of the line: "1 line" is not the start of "1 lines".
    const char next = shown.at(drawnFirst.size());
    // A comma starts the rate, an escape character the sequence that clears the rest of the line.
    QVERIFY2(next == ',' || next == '\033', shown.constData());
    // CR goes back to the start of the line and the escape sequence erases from there to its end,
    // so nothing of the progress line is left on the terminal.
    QVERIFY2(shown.endsWith("\r\033[K"), shown.constData());
    // A newline would leave an old progress line standing above the next; it must be redrawn in
    // place.
    QVERIFY2(!shown.contains('\n'), shown.constData());
}

// With a known total the noun follows the total, as in "1 of 4 lines" and "0 of 1 line"; without
// one it follows the number done. The rows with an elapsed time of 0 expect no rate.
void TestBatch::progressText_singularWhereItIsOne_data() {
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total"); // -1: not known
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<QString>("expected"); // after "verbaloom-cli: "

    QTest::newRow("1 of 1") << qint64(1) << qint64(1) << 0.0 << QStringLiteral("1 of 1 line");
    QTest::newRow("0 of 1") << qint64(0) << qint64(1) << 0.0 << QStringLiteral("0 of 1 line");
    QTest::newRow("1 of 4") << qint64(1) << qint64(4) << 0.0 << QStringLiteral("1 of 4 lines");
    QTest::newRow("1 of unknown") << qint64(1) << qint64(-1) << 0.0 << QStringLiteral("1 line");
    QTest::newRow("0 of unknown") << qint64(0) << qint64(-1) << 0.0 << QStringLiteral("0 lines");
    QTest::newRow("2 of unknown") << qint64(2) << qint64(-1) << 0.0 << QStringLiteral("2 lines");
    QTest::newRow("one a second") << qint64(1) << qint64(-1) << 1.0
                                  << QStringLiteral("1 line, 1 line/s");
    // 2 lines in 1.6 s are 1.25 a second, shown as 1 and so in the singular. The time left uses
    // the unrounded rate: 98 / 1.25 = 78.4 s, or 1 min 18 s, where the rounded one would give 98
    // s.
    QTest::newRow("one a second, time left")
        << qint64(2) << qint64(100) << 1.6
        << QStringLiteral("2 of 100 lines, 1 line/s, about 1 min 18 s left");
    // 7 lines are left at 3 a second: 2.33 s, shown as 2.
    QTest::newRow("three a second") << qint64(3) << qint64(10) << 1.0
                                    << QStringLiteral("3 of 10 lines, 3 lines/s, about 2 s left");
}

void TestBatch::progressText_singularWhereItIsOne() {
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(double, elapsed);
    QFETCH(QString, expected);
    // Called directly and not through a run, so that the elapsed time is an exact input and the
    // rate doesn't depend on the machine.
    QCOMPARE(ProgressLine::text(done, total, elapsed),
             QStringLiteral("verbaloom-cli: ") + expected);
}

// Supplies main with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestBatch)
#include "TestBatch.moc"
