// SPDX-License-Identifier: MIT
// verbaloom-cli's standard output: TSV cells that carry no control character
// raw, and output the system refuses (a full device, a file at its size
// limit, a closed pipe) ending the run.

#include "tests/ProgramRun.h"
#include "tests/TestFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString fixtureDat = QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_utf8.dat");

// Words with a tab, an escape sequence, a backslash, DEL, NEL (U+0085) and a
// carriage return in them, and one to copy as it is.
const QByteArray controlDat = "UTF-8\n"
                              "esc|1\n"
                              "(noun)|tab\there|\x1b[31mred|back\\slash|del\x7f|"
                              "next\xC2\x85line|cr\rhere|caf\xC3\xA9\n";
const QByteArray escapedWords = "tab\\there\n"
                                "\\x1b[31mred\n"
                                "back\\\\slash\n"
                                "del\\x7f\n"
                                "next\\x85line\n"
                                "cr\\rhere\n"
                                "caf\xC3\xA9\n";

constexpr rlim_t sizeLimit = 1 << 20;

// A run whose compiled thesauri go to folder, made and read there alone.
QProcessEnvironment cacheIn(const QTemporaryDir& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.path());
    return environment;
}

// In the child, after QProcess has set up its channels: standard output on
// path. A child that cannot open it ends at once, with a status no run has.
void outputTo(const char* path, int flags) {
    const int fd = ::open(path, flags, 0644);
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
// the first: one JSON object a line, numbered from 1, or TSV blocks alike.
bool wholeRecords(const QByteArray& out, bool json, const QByteArray& tsvBlock) {
    if (!json)
        return out.size() % tsvBlock.size() == 0 &&
               out == tsvBlock.repeated(out.size() / tsvBlock.size());
    if (!out.endsWith('\n'))
        return false;
    const QList<QByteArray> lines = out.chopped(1).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QJsonObject object = QJsonDocument::fromJson(lines[i]).object();
        if (object.value(QStringLiteral("line")).toInteger() != i + 1 ||
            !object.contains(QStringLiteral("columns")))
            return false;
    }
    return true;
}

} // namespace

class TestCliOutput : public QObject {
    Q_OBJECT

private slots:
    void tsv_escapesControlCharacters_data();
    void tsv_escapesControlCharacters();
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

    const QStringList seeds{QStringLiteral("esc"), QStringLiteral("x\ty"), QStringLiteral("da\nrk"),
                            QStringLiteral("\x1b[2J")};
    QByteArray fourColumns;
    for (const QByteArray& word : escapedWords.chopped(1).split('\n'))
        fourColumns += word + "\t\t\t\n";
    QTest::newRow("seeds and words, from the text")
        << QStringList{QStringLiteral("--no-cache")} + seeds << QByteArray()
        << QByteArray("esc\tx\\ty\tda\\nrk\t\\x1b[2J\n") + fourColumns;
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

void TestCliOutput::fullDevice_stopsWithOneMessage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // null: none

    const QStringList batch{QStringLiteral("--batch"), QStringLiteral("-")};
    const QByteArray lines = repeatedLines("bright dark", 3000);
    QTest::newRow("tsv") << QStringList{QStringLiteral("dark")} << QByteArray();
    QTest::newRow("json") << QStringList{QStringLiteral("--format=json"), QStringLiteral("dark")}
                          << QByteArray();
    QTest::newRow("batch, tsv") << batch << lines;
    QTest::newRow("batch, json") << QStringList{QStringLiteral("--format=json")} + batch << lines;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QByteArray();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QByteArray();
    QTest::newRow("--compile, after compiling")
        << QStringList{QStringLiteral("--compile")} << QByteArray();
}

// The first write that fails ends the run: said once, status 1.
void TestCliOutput::fullDevice_stopsWithOneMessage() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    if (::access("/dev/full", W_OK) != 0)
        QSKIP("no /dev/full here");

    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const ProgramRun run = runProgram(
        QStringLiteral(VERBALOOM_CLI),
        QStringList{QStringLiteral("--thesaurus"), fixtureDat} + arguments, cacheIn(cache),
        [] { outputTo("/dev/full", O_WRONLY); }, 60000, input);
    QCOMPARE(run.err, QByteArray("verbaloom-cli: cannot write the output: No space left on "
                                 "device\n"));
    QCOMPARE(run.exitCode, 1);
}

void TestCliOutput::fileSizeLimit_batchEndsAtAWholeRecord_data() {
    QTest::addColumn<bool>("json");
    QTest::addColumn<QByteArray>("tsvBlock"); // what each line gives in TSV

    QTest::newRow("json") << true << QByteArray();
    QTest::newRow("tsv") << false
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
    QFETCH(bool, json);
    QFETCH(QByteArray, tsvBlock);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("lines.txt"));
    writeFile(input, repeatedLines("bright café dark", 20000));
    const QByteArray output = QFile::encodeName(dir.filePath(QStringLiteral("out")));
    QStringList arguments{QStringLiteral("--thesaurus"), fixtureDat, QStringLiteral("--batch"),
                          input};
    if (json)
        arguments << QStringLiteral("--format=json");

    const ProgramRun run =
        runProgram(QStringLiteral(VERBALOOM_CLI), arguments, cacheIn(dir), [&output] {
            outputTo(output.constData(), O_WRONLY | O_CREAT | O_TRUNC);
            // Beyond the limit a write fails with EFBIG instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{sizeLimit, sizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    QCOMPARE(run.err, QByteArray("verbaloom-cli: cannot write the output: File too large\n"));
    QCOMPARE(run.exitCode, 1);
    const QByteArray out = readFile(QString::fromUtf8(output));
    QVERIFY2(out.size() > 0 && out.size() <= qsizetype(sizeLimit), QByteArray::number(out.size()));
    QVERIFY2(wholeRecords(out, json, tsvBlock), out.right(300).constData());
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
    process.setChildProcessModifier([] {
        int ends[2];
        if (::pipe(ends) != 0)
            ::_exit(99);
        ::close(ends[0]);
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        std::signal(SIGPIPE, SIG_DFL); // as a shell starts a pipeline's commands
    });
    process.start(QStringLiteral(VERBALOOM_CLI),
                  QStringList{QStringLiteral("--thesaurus"), fixtureDat} + arguments);
    QVERIFY(process.waitForStarted());
    if (!input.isNull())
        process.write(input);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), SIGPIPE);
}

QTEST_GUILESS_MAIN(TestCliOutput)
#include "TestCliOutput.moc"
