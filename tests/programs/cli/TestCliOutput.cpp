// SPDX-License-Identifier: MIT
// verbaloom-cli's standard output: TSV cells that carry no control character
// raw, CSV that Python's csv module reads back, and output the system refuses
// (a full device, a file at its size limit, a closed pipe) ending the run.

#include "tests/ProgramRun.h"
#include "tests/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The tests of failing output run on this thesaurus. The blocks in
// fileSizeLimit_batchEndsAtAWholeRecord_data spell out its words for bright, café and dark in
// order, so a change to those entries has to be made there too.
const QString fixtureDat = QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_utf8.dat");

// Words with a tab, an escape sequence, a backslash, DEL, NEL (U+0085) and a
// carriage return in them, and one to copy as it is.
const QByteArray controlDat = "UTF-8\n"
                              "esc|1\n"
                              "(noun)|tab\there|\x1b[31mred|back\\slash|del\x7f|"
                              "next\xC2\x85line|cr\rhere|caf\xC3\xA9\n";
// controlDat's words in their order, one a line, as TSV shows them. NEL is two bytes in UTF-8 but
// comes out as one \x85, since the escape names the character and not its bytes; é is no control
// character and keeps both of its bytes.
const QByteArray escapedWords = "tab\\there\n"
                                "\\x1b[31mred\n"
                                "back\\\\slash\n"
                                "del\\x7f\n"
                                "next\\x85line\n"
                                "cr\\rhere\n"
                                "caf\xC3\xA9\n";

// Words with a comma, quotes, a carriage return, a tab and other control
// characters; "a,b" a seed with a comma whose words the other shares.
const QByteArray csvDat = "UTF-8\n"
                          "a,b|1\n"
                          "-|plain|\"quoted\"\n"
                          "odd|1\n"
                          "(noun)|nicht das, was ich mir vorgestellt hatte|say \"cheese\"|"
                          "cr\rhere|\"quoted\"|tab\there|\x1b[31mred|back\\slash|"
                          "next\xC2\x85line|caf\xC3\xA9|plain\n";
// odd's words as a CSV reader reads them: the control characters but tab
// and the line breaks written \xHH.
const QStringList csvOddWords{QStringLiteral("nicht das, was ich mir vorgestellt hatte"),
                              QStringLiteral("say \"cheese\""),
                              QStringLiteral("cr\rhere"),
                              QStringLiteral("\"quoted\""),
                              QStringLiteral("tab\there"),
                              QStringLiteral("\\x1b[31mred"),
                              QStringLiteral("back\\slash"),
                              QStringLiteral("next\\x85line"),
                              QStringLiteral("café"),
                              QStringLiteral("plain")};

// The rows of csv as Python's csv module reads them, strictly; a row naming
// the failure when it cannot.
QList<QStringList> readByPython(const QByteArray& csv) {
    // newline='' keeps Python from turning CR or CR LF into LF before the csv module sees them;
    // without it the cell cr\rhere would come back changed. strict=True raises an error on
    // malformed quoting instead of guessing, and json.dumps writes pure ASCII, so the locale
    // cannot alter the reply.
    const QString script =
        QStringLiteral("import csv, io, json, sys\n"
                       "text = io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', newline='')\n"
                       "print(json.dumps(list(csv.reader(text, strict=True))))\n");
    const ProgramRun run = runProgram(QStringLiteral("python3"), {QStringLiteral("-c"), script},
                                      QProcessEnvironment::systemEnvironment(), {}, 60000, csv);
    if (run.exitCode != 0)
        return {{QStringLiteral("python3 failed"), run.errText()}};
    QList<QStringList> rows;
    // Output that is not a JSON array gives no rows here. Every table the caller expects has at
    // least a header row, so that case still fails the comparison.
    for (const QJsonValue& row : QJsonDocument::fromJson(run.out).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// Whether every row of csv ends in CR LF, the only CR or LF outside quotes.
bool rowsEndInCrLf(const QByteArray& csv) {
    // Each quote flips this, so a doubled quote inside a cell flips it twice and leaves it as it
    // was. The cell "say ""cheese""" has six quotes: quoted is true again after each inner pair
    // and false after the last one.
    bool quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const char c = csv.at(i);
        // mid() gives an empty array past the end, so a lone CR as the last byte is refused
        // without reading out of range. The test for i == 0 does the same for an LF with nothing
        // before it.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\r' && csv.mid(i + 1, 1) != "\n")
            return false;
        else if (!quoted && c == '\n' && (i == 0 || csv.at(i - 1) != '\r'))
            return false;
    }
    // A quote still open at the end means that a cell was cut off. Empty output fails as well, as
    // it has no CR LF to end in.
    return !quoted && csv.endsWith("\r\n");
}

// In bytes, 1,048,576. It has to stay below what the batch in
// fileSizeLimit_batchEndsAtAWholeRecord writes, or that run would end without an error.
constexpr rlim_t sizeLimit = 1 << 20;

// A run whose compiled thesauri go to folder, made and read there alone.
QProcessEnvironment cacheIn(const QTemporaryDir& folder) {
    // Everything else in the environment is passed on as it is. The folder is removed when its
    // QTemporaryDir is destroyed, so the caller keeps that object alive until the run has ended.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.path());
    return environment;
}

// In the child, after QProcess has set up its channels: standard output on
// path. A child that cannot open it ends at once, with a status no run has.
void outputTo(const char* path, int flags) {
    const int fd = ::open(path, flags, 0644);
    // _exit leaves without running exit handlers or flushing stdio buffers, both of which the
    // child has as copies from the test program; exit() could write the parent's pending output a
    // second time.
    if (fd < 0)
        ::_exit(99);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

QByteArray repeatedLines(const QByteArray& line, int count) {
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += line + '\n';
    return lines;
}

// Whether out is records of a batch whose every line was line's text, from
// the first: one JSON object a line, numbered from 1; TSV blocks alike; or
// a CSV header row, then the rows of block for each line, its number first.
bool wholeRecords(const QByteArray& out, const QString& format, const QByteArray& block) {
    // The remainder refuses a block cut short, and the comparison refuses wrong bytes. Empty
    // output passes as zero blocks, so the caller checks the size first. block must not be empty
    // here, because its size is the divisor.
    if (format == QStringLiteral("tsv"))
        return out.size() % block.size() == 0 && out == block.repeated(out.size() / block.size());
    if (format == QStringLiteral("csv")) {
        // The expected text grows by all the rows of one line at a time until it is at least as
        // long as out. If out stops inside a line's rows, records ends up longer and the two
        // differ, even when the cut falls between two whole rows.
        QByteArray records = "line,seed,word\r\n";
        const QList<QByteArray> rows = block.chopped(1).split('\n'); // each ends in CR
        for (qint64 line = 1; records.size() < out.size(); ++line) {
            for (const QByteArray& row : rows)
                records += QByteArray::number(line) + ',' + row + '\n';
        }
        return out == records;
    }
    if (!out.endsWith('\n'))
        return false;
    // The last line break is dropped first, or split would add an empty piece that counts as a
    // broken record.
    const QList<QByteArray> lines = out.chopped(1).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A record cut short does not parse and gives an empty object, whose "line" reads as 0.
        // The numbers expected start at 1, so it cannot match.
        const QJsonObject object = QJsonDocument::fromJson(lines[i]).object();
        if (object.value(QStringLiteral("line")).toInteger() != i + 1 ||
            !object.contains(QStringLiteral("columns")))
            return false;
    }
    return true;
}

} // namespace

// Qt Test calls each _data function first and then runs the test of the same name once for each
// row it added. The tests start the real program with a fresh temporary folder as its cache, so no
// run sees a thesaurus compiled by another. The first two compare what is written; the other three
// replace standard output in the child, between fork and exec, and check how the run ends.
class TestCliOutput : public QObject {
    Q_OBJECT

private slots:
    void tsv_escapesControlCharacters_data();
    void tsv_escapesControlCharacters();
    void csv_readsBackInPythonsCsvModule_data();
    void csv_readsBackInPythonsCsvModule();
    void fullDevice_stopsWithOneMessage_data();
    void fullDevice_stopsWithOneMessage();
    void fileSizeLimit_batchEndsAtAWholeRecord_data();
    void fileSizeLimit_batchEndsAtAWholeRecord();
    void closedPipe_endsQuietlyBySigpipe_data();
    void closedPipe_endsQuietlyBySigpipe();
};

void TestCliOutput::tsv_escapesControlCharacters_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // null: none
    QTest::addColumn<QByteArray>("expected");

    // Only esc is in controlDat. The other three have no words and show in the header row how a
    // seed's own tab, line break and escape character are written.
    const QStringList seeds{QStringLiteral("esc"), QStringLiteral("x\ty"), QStringLiteral("da\nrk"),
                            QStringLiteral("\x1b[2J")};
    QByteArray fourColumns;
    // A table has one column a seed and one word a row. Three of the four columns are empty, so
    // each word is followed by three tabs.
    for (const QByteArray& word : escapedWords.chopped(1).split('\n'))
        fourColumns += word + "\t\t\t\n";
    QTest::newRow("seeds and words, from the text")
        << QStringList{QStringLiteral("--no-cache")} + seeds << QByteArray()
        << QByteArray("esc\tx\\ty\tda\\nrk\t\\x1b[2J\n") + fourColumns;
    // Without --no-cache the words come by way of the compiled thesaurus, and must be escaped just
    // the same. The line break added at the end makes the empty line that closes a batch line's
    // block.
    QTest::newRow("words of the compiled thesaurus, in a batch")
        << QStringList{QStringLiteral("--batch"), QStringLiteral("-")} << QByteArray("esc\n")
        << QByteArray("esc\n") + escapedWords + '\n';
}

void TestCliOutput::tsv_escapesControlCharacters() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dat = dir.filePath(QStringLiteral("th_control.dat"));
    writeFile(dat, controlDat);
    const ProgramRun run = runProgram(
        QStringLiteral(VERBALOOM_CLI),
        QStringList{QStringLiteral("--exact"), QStringLiteral("--thesaurus"), dat} + arguments,
        cacheIn(dir), {}, 60000, input);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

void TestCliOutput::csv_readsBackInPythonsCsvModule_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");    // null: none
    QTest::addColumn<QByteArray>("expected"); // empty: the rows alone are compared
    QTest::addColumn<QList<QStringList>>("rows");

    const QString lineBreakSeed = QStringLiteral("da\nrk");
    // The row of seeds, which is the table's header. The last two are not in csvDat, so below them
    // the columns stay empty.
    QList<QStringList> table{
        {QStringLiteral("odd"), QStringLiteral("a,b"), lineBreakSeed, QStringLiteral("q\"x")}};
    // The longest column, odd's ten words, sets the number of rows. "a,b" has two words, which
    // fill rows 0 and 1. The null strings used for the other cells compare equal to the empty ones
    // Python reads.
    for (qsizetype r = 0; r < csvOddWords.size(); ++r) {
        const QString other = r == 0   ? QStringLiteral("plain")
                              : r == 1 ? QStringLiteral("\"quoted\"")
                                       : QString();
        table.append({csvOddWords.at(r), other, QString(), QString()});
    }
    // Cells with a comma, a quote, a line break or a tab are quoted here, and a quote inside is
    // doubled: the word "quoted", with its own quotes, gets three on either side. A backslash
    // stays single, unlike in TSV.
    QTest::newRow("a table, from the text")
        << QStringList{QStringLiteral("--no-cache"), QStringLiteral("odd"), QStringLiteral("a,b"),
                       lineBreakSeed, QStringLiteral("q\"x")}
        << QByteArray()
        << QByteArray("odd,\"a,b\",\"da\nrk\",\"q\"\"x\"\r\n"
                      "\"nicht das, was ich mir vorgestellt hatte\",plain,,\r\n"
                      "\"say \"\"cheese\"\"\",\"\"\"quoted\"\"\",,\r\n"
                      "\"cr\rhere\",,,\r\n"
                      "\"\"\"quoted\"\"\",,,\r\n"
                      "\"tab\there\",,,\r\n"
                      "\\x1b[31mred,,,\r\n"
                      "back\\slash,,,\r\n"
                      "next\\x85line,,,\r\n"
                      "caf\xC3\xA9,,,\r\n"
                      "plain,,,\r\n")
        << table;

    // A batch reads the compiled thesaurus, whose words are UTF-8 already.
    QList<QStringList> batchRows{
        {QStringLiteral("line"), QStringLiteral("seed"), QStringLiteral("word")}};
    for (const QString& word : csvOddWords)
        batchRows.append({QStringLiteral("1"), QStringLiteral("odd"), word});
    batchRows.append({QStringLiteral("1"), QStringLiteral("a,b"), QStringLiteral("plain")});
    batchRows.append({QStringLiteral("1"), QStringLiteral("a,b"), QStringLiteral("\"quoted\"")});
    // Seeds on a line are parted by spaces, so "a,b" remains one seed. The second line is empty
    // and the third holds a seed without words; neither adds a row, which is why all the rows
    // expected are numbered 1.
    QTest::newRow("a batch, compiled")
        << QStringList{QStringLiteral("--batch"), QStringLiteral("-")}
        << QByteArray("odd a,b\n\nq\"x\n") << QByteArray() << batchRows;

    // The two words that both seeds share count 2 and come first, in the order odd has them; "a,b"
    // lists them the other way round.
    QList<QStringList> merged{{QStringLiteral("word"), QStringLiteral("count")},
                              {QStringLiteral("\"quoted\""), QStringLiteral("2")},
                              {QStringLiteral("plain"), QStringLiteral("2")}};
    // The words of odd alone follow with a count of 1, in their order in the thesaurus.
    for (const QString& word : csvOddWords) {
        if (word != QStringLiteral("\"quoted\"") && word != QStringLiteral("plain"))
            merged.append({word, QStringLiteral("1")});
    }
    QTest::newRow("merged, from the text")
        << QStringList{QStringLiteral("--no-cache"), QStringLiteral("--merge"),
                       QStringLiteral("odd"), QStringLiteral("a,b")}
        << QByteArray() << QByteArray() << merged;

    QList<QStringList> mergedBatch{
        {QStringLiteral("line"), QStringLiteral("word"), QStringLiteral("count")},
        {QStringLiteral("1"), QStringLiteral("plain"), QStringLiteral("1")},
        {QStringLiteral("1"), QStringLiteral("\"quoted\""), QStringLiteral("1")}};
    for (const QStringList& row : merged.mid(1))
        mergedBatch.append(QStringList{QStringLiteral("2")} + row);
    QTest::newRow("merged, a batch")
        << QStringList{QStringLiteral("--merge"), QStringLiteral("--batch"), QStringLiteral("-")}
        << QByteArray("a,b\nodd a,b\n") << QByteArray() << mergedBatch;
}

void TestCliOutput::csv_readsBackInPythonsCsvModule() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(QList<QStringList>, rows);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dat = dir.filePath(QStringLiteral("th_csv.dat"));
    writeFile(dat, csvDat);
    const ProgramRun run =
        runProgram(QStringLiteral(VERBALOOM_CLI),
                   QStringList{QStringLiteral("--exact"), QStringLiteral("--thesaurus"), dat,
                               QStringLiteral("--format"), QStringLiteral("csv")} +
                       arguments,
                   cacheIn(dir), {}, 60000, input);
    QCOMPARE(run.exitCode, 0);
    if (!expected.isEmpty())
        QCOMPARE(run.out, expected);
    // Python's reader also takes a bare LF or CR as the end of a row, so reading the output back
    // would not show a wrong line ending. This check does.
    QVERIFY2(rowsEndInCrLf(run.out), run.out.constData());
    QCOMPARE(readByPython(run.out), rows);
}

void TestCliOutput::fullDevice_stopsWithOneMessage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // null: none

    const QStringList batch{QStringLiteral("--batch"), QStringLiteral("-")};
    // However many of the 3000 lines are left when the write fails, the test expects one message
    // for the whole run and not one for each line.
    const QByteArray lines = repeatedLines("bright dark", 3000);
    QTest::newRow("tsv") << QStringList{QStringLiteral("dark")} << QByteArray();
    QTest::newRow("json") << QStringList{QStringLiteral("--format=json"), QStringLiteral("dark")}
                          << QByteArray();
    QTest::newRow("batch, tsv") << batch << lines;
    QTest::newRow("batch, json") << QStringList{QStringLiteral("--format=json")} + batch << lines;
    QTest::newRow("csv") << QStringList{QStringLiteral("--format=csv"), QStringLiteral("dark")}
                         << QByteArray();
    QTest::newRow("batch, csv") << QStringList{QStringLiteral("--format=csv")} + batch << lines;
    QTest::newRow("merged, json") << QStringList{QStringLiteral("--merge"),
                                                 QStringLiteral("--format=json"),
                                                 QStringLiteral("dark")}
                                  << QByteArray();
    QTest::newRow("batch, merged") << QStringList{QStringLiteral("--merge")} + batch << lines;
    // Text that is not a result counts too: help or a version that could not be written must also
    // end in status 1.
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QByteArray();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QByteArray();
    QTest::newRow("--compile, after compiling")
        << QStringList{QStringLiteral("--compile")} << QByteArray();
}

// The first write that fails ends the run: said once, status 1.
void TestCliOutput::fullDevice_stopsWithOneMessage() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    // Linux's /dev/full opens normally but fails each write with ENOSPC, so the error shows up at
    // the write and not at the open. Systems without it skip the test.
    if (::access("/dev/full", W_OK) != 0)
        QSKIP("no /dev/full here");

    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const ProgramRun run = runProgram(
        QStringLiteral(VERBALOOM_CLI),
        QStringList{QStringLiteral("--thesaurus"), fixtureDat} + arguments, cacheIn(cache),
        [] { outputTo("/dev/full", O_WRONLY); }, 60000, input);
    // All of standard error is compared, so a second message or a stray warning fails the test as
    // well.
    QCOMPARE(run.err, QByteArray("verbaloom-cli: cannot write the output: No space left on "
                                 "device\n"));
    QCOMPARE(run.exitCode, 1);
}

void TestCliOutput::fileSizeLimit_batchEndsAtAWholeRecord_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("block"); // what each line gives in TSV; in CSV, but its number

    // wholeRecords does not look at the block for JSON; it parses each line instead.
    QTest::newRow("json") << QStringLiteral("json") << QByteArray();
    QTest::newRow("csv") << QStringLiteral("csv")
                         << QByteArray("bright,brilliant\r\nbright,vivid\r\nbright,luminous\r\n"
                                       "bright,Smart\r\nbright,clever\r\ncafé,coffee shop\r\n"
                                       "café,bistro\r\ncafé,crème\r\ndark,dim\r\n");
    // The block is 93 bytes long, counting two for each accented letter and one for the empty line
    // at its end. Seeds with fewer words than bright leave empty cells, so each row keeps its two
    // tabs.
    QTest::newRow("tsv") << QStringLiteral("tsv")
                         << QByteArray("bright\tcafé\tdark\n"
                                       "brilliant\tcoffee shop\tdim\n"
                                       "vivid\tbistro\t\n"
                                       "luminous\tcrème\t\n"
                                       "Smart\t\t\n"
                                       "clever\t\t\n\n");
}

// A file that reaches the limit takes part of a write; the batch takes that
// part back, so that the file ends where a line's record does.
void TestCliOutput::fileSizeLimit_batchEndsAtAWholeRecord() {
    QFETCH(QString, format);
    QFETCH(QByteArray, block);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("lines.txt"));
    // In TSV this makes 20,000 × 93 = 1,860,000 bytes. The limit has room for 11,275 whole blocks
    // (1,048,575 bytes), so the run needs more lines than that to reach it.
    writeFile(input, repeatedLines("bright café dark", 20000));
    const QByteArray output = QFile::encodeName(dir.filePath(QStringLiteral("out")));
    const QStringList arguments{QStringLiteral("--thesaurus"), fixtureDat,
                                QStringLiteral("--batch"),     input,
                                QStringLiteral("--format"),    format};

    const ProgramRun run =
        runProgram(QStringLiteral(VERBALOOM_CLI), arguments, cacheIn(dir), [&output] {
            outputTo(output.constData(), O_WRONLY | O_CREAT | O_TRUNC);
            // Beyond the limit a write fails with EFBIG instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            // Exec keeps both the limit and the ignored signal, so they hold for the program
            // started next, while the test program itself is untouched. The limit applies to each
            // file the child writes, the compiled thesaurus in the cache folder included, and not
            // just to its output.
            const rlimit limit{sizeLimit, sizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    QCOMPARE(run.err, QByteArray("verbaloom-cli: cannot write the output: File too large\n"));
    QCOMPARE(run.exitCode, 1);
    const QByteArray out = readFile(QString::fromUtf8(output));
    // An empty file would pass wholeRecords in TSV, so it is refused here.
    QVERIFY2(out.size() > 0 && out.size() <= qsizetype(sizeLimit), QByteArray::number(out.size()));
    // On failure the last 300 bytes are shown, which is where a record cut short would be.
    QVERIFY2(wholeRecords(out, format, block), out.right(300).constData());
}

void TestCliOutput::closedPipe_endsQuietlyBySigpipe_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // null: none

    QTest::newRow("tsv") << QStringList{QStringLiteral("dark")} << QByteArray();
    QTest::newRow("batch, json") << QStringList{QStringLiteral("--format=json"),
                                                QStringLiteral("--batch"), QStringLiteral("-")}
                                 << repeatedLines("bright dark", 10);
}

// A reader that has gone ends the run as the shell expects (status 141).
void TestCliOutput::closedPipe_endsQuietlyBySigpipe() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    QProcess process;
    process.setProcessEnvironment(cacheIn(cache));
    // The pipe is made in the child and its read end closed there, so no process holds a reader
    // and the first write already meets a closed pipe. Made in the parent, it would leave open a
    // moment in which a write could still succeed.
    process.setChildProcessModifier([] {
        int ends[2];
        if (::pipe(ends) != 0)
            ::_exit(99);
        ::close(ends[0]);
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        // An ignored SIGPIPE would be inherited through exec; the write would then fail with EPIPE
        // and the program would not be ended by the signal.
        std::signal(SIGPIPE, SIG_DFL); // as a shell starts a pipeline's commands
    });
    process.start(QStringLiteral(VERBALOOM_CLI),
                  QStringList{QStringLiteral("--thesaurus"), fixtureDat} + arguments);
    QVERIFY(process.waitForStarted());
    // The rows without input leave it null, and then nothing is written.
    if (!input.isNull())
        process.write(input);
    // The end of file tells a batch reading from - that no more lines follow. Data still waiting
    // to be written goes out before the channel closes.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    // QProcess reports a process ended by a signal as a crash, and on Unix its exit code is then
    // the signal's number. A shell adds 128 to it: SIGPIPE is 13, hence 141.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), SIGPIPE);
}

// This main sets up a QCoreApplication, so the tests run without a display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCliOutput)
#include "TestCliOutput.moc"
