// SPDX-License-Identifier: MIT
// verbaloom-cli given thesaurus names that are no thesaurus, and input that
// would act on the terminal its messages go to.

#include "tests/ProgramRun.h"
#include "tests/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Runs the built verbaloom-cli as a child process and checks its exit code and what it writes to
// standard error. Each _data method fills a table, and the test of the same name runs once per
// row, fetching the columns by name. Rows carry the placeholders %FIFO% and DIR because the
// temporary folder they stand for is made only in the test body, afresh for each row. One test
// covers thesaurus names that must be refused without reading; the other covers how text from
// arguments, lists and file names is quoted back in messages.
class TestHostileCli : public QObject {
    Q_OBJECT

private slots:
    void thesaurusOption_refusedAtOnce_data();
    void thesaurusOption_refusedAtOnce();
    void quotedInput_escapedAndCut_data();
    void quotedInput_escapedAndCut();
};

void TestHostileCli::thesaurusOption_refusedAtOnce_data() {
    QTest::addColumn<QStringList>("arguments"); // %FIFO% stands for a named pipe
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    const QString word = QStringLiteral("dark");
    QTest::newRow("empty name") << QStringList{QStringLiteral("--thesaurus"), QString(), word} << 2
                                << QStringLiteral("--thesaurus needs a file name");
    // Here the empty name is part of the option's own argument. The word after it must not be
    // taken as the file name instead.
    QTest::newRow("empty name after =") << QStringList{QStringLiteral("--thesaurus="), word} << 2
                                        << QStringLiteral("--thesaurus needs a file name");
    QTest::newRow("named pipe")
        << QStringList{QStringLiteral("--thesaurus"), QStringLiteral("%FIFO%"), word} << 1
        << QStringLiteral("Thesaurus file %FIFO% is a FIFO, not a regular file.");
    // The list is empty, so no word would ever be looked up; the thesaurus is refused all the
    // same.
    QTest::newRow("named pipe, batch")
        << QStringList{QStringLiteral("--thesaurus"), QStringLiteral("%FIFO%"),
                       QStringLiteral("--batch"), QStringLiteral("/dev/null")}
        << 1 << QStringLiteral("Thesaurus file %FIFO% is a FIFO, not a regular file.");
    // With --compile the same refusal ends in 2, not 1. The newline in the expected text pins the
    // message's end: no full stop follows here.
    QTest::newRow("named pipe, compiled")
        << QStringList{QStringLiteral("--compile"), QStringLiteral("--thesaurus"),
                       QStringLiteral("%FIFO%")}
        << 2 << QStringLiteral("Thesaurus file %FIFO% is a FIFO, not a regular file\n");
    // Reading /dev/zero never reaches an end, so a program that read the file before looking at
    // its type would not return.
    QTest::newRow("endless device")
        << QStringList{QStringLiteral("--thesaurus"), QStringLiteral("/dev/zero"), word} << 1
        << QStringLiteral("Thesaurus file /dev/zero is a character device, not a regular file.");
    QTest::newRow("directory")
        << QStringList{QStringLiteral("--thesaurus"), QStringLiteral("/"), word} << 1
        << QStringLiteral("Thesaurus file / is a directory, not a regular file.");
}

// A hang fails the wait; the default thesaurus must never answer instead.
void TestHostileCli::thesaurusOption_refusedAtOnce() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("th_pipe.dat"));
    // Opening a FIFO for reading normally blocks until somebody opens it for writing, and nobody
    // does here. That is what turns a missing check into a hang.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    arguments.replaceInStrings(QStringLiteral("%FIFO%"), fifo);
    error.replace(QStringLiteral("%FIFO%"), fifo);

    const ProgramRun cli = runProgram(QStringLiteral(VERBALOOM_CLI), arguments);
    QCOMPARE(cli.exitCode, exitCode);
    // An answer from any other thesaurus would appear on standard output, so it has to be empty.
    QCOMPARE(cli.out, QByteArray());
    QVERIFY2(cli.errText().contains(error), cli.err.constData());
}

void TestHostileCli::quotedInput_escapedAndCut_data() {
    // DIR: a folder holding nul\x1b.txt, a list that is no text; input: standard input.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("expected"); // in standard error

    const QByteArray none;
    const QString exact = QStringLiteral("--exact");
    // A seed without an entry is reported but is no failure, hence exit code 0 in these rows.
    QTest::newRow("a seed's escape sequence and bell")
        << QStringList{exact, QStringLiteral("\x1b[31mred\x07")} << none << 0
        << QByteArray("verbaloom-cli: no entry for \\x1b[31mred\\x07\n");
    // The escape shows the code point, not the UTF-8 bytes: U+009B is sent as C2 9B and expected
    // as \x9b. The byte loop at the end of the test looks only below 0x20, so C1 controls and DEL
    // are checked by this text alone.
    QTest::newRow("a seed's C1 controls and DEL")
        << QStringList{exact, QStringLiteral("x\u009b2J\u0085y\x7f")} << none << 0
        << QByteArray("verbaloom-cli: no entry for x\\x9b2J\\x85y\\x7f\n");
    // The seed is five plain characters: a, backslash, x, 1, b. The backslash is not doubled in
    // the message.
    QTest::newRow("a backslash stays") << QStringList{exact, QStringLiteral("a\\x1b")} << none << 0
                                       << QByteArray("verbaloom-cli: no entry for a\\x1b\n");
    QTest::newRow("a batch line's seed")
        << QStringList{exact, QStringLiteral("--batch"), QStringLiteral("-")}
        << QByteArray("a\x1b]0;title\x07z\n") << 0
        << QByteArray("verbaloom-cli: line 1: no entry for a\\x1b]0;title\\x07z\n");
    QTest::newRow("a long seed, cut to 80 characters")
        << QStringList{exact, QString(200, u'x')} << none << 0
        << "verbaloom-cli: no entry for " + QByteArray(80, 'x') + "…\n";
    // y and 19 escapes of four characters are 77: the next would pass 80.
    QTest::newRow("a seed of escapes, cut between them")
        << QStringList{exact, u'y' + QString(50, u'\x01') + u'y'} << none << 0
        << "verbaloom-cli: no entry for y" + QByteArray("\\x01").repeated(19) + "…\n";
    QTest::newRow("a long line of the list, cut")
        << QStringList{exact, QStringLiteral("--batch"), QStringLiteral("-")}
        << 'a' + QByteArray(300, '\x1b') + "z\n"
        << 0 << "verbaloom-cli: line 1: no entry for a" + QByteArray("\\x1b").repeated(19) + "…\n";
    QTest::newRow("an option's value")
        << QStringList{QStringLiteral("--level"), QStringLiteral("\x1b[2J"), QStringLiteral("dark")}
        << none << 2 << QByteArray("verbaloom-cli: --level must be 1, 2 or 3, not '\\x1b[2J'\n");
    QTest::newRow("an unknown option")
        << QStringList{QStringLiteral("--\x1bx"), QStringLiteral("dark")} << none << 2
        << QByteArray("verbaloom-cli: Unknown option '\\x1bx'.\n");
    // The cut applies to each name by itself: \x07 stands whole, and the 100 letters after it
    // still get their full 80.
    QTest::newRow("unknown options, one long")
        << QStringList{QStringLiteral("-\x07"), QStringLiteral("--") + QString(100, u'o'),
                       QStringLiteral("dark")}
        << none << 2 << "verbaloom-cli: Unknown options: \\x07, " + QByteArray(80, 'o') + "….\n";
    // File names are escaped but not cut, so all 100 letters are expected. The expected text
    // starts at the last path component because the folder before it differs from run to run.
    QTest::newRow("a list's name, whole")
        << QStringList{QStringLiteral("--batch"), QStringLiteral("DIR/no\x1b") + QString(100, u'e')}
        << none << 2 << "no\\x1b" + QByteArray(100, 'e') + ": No such file or directory\n";
    QTest::newRow("a list's name, no text")
        << QStringList{QStringLiteral("--batch"), QStringLiteral("DIR/nul\x1b.txt")} << none << 2
        << QByteArray("nul\\x1b.txt is not a text file (a NUL byte at offset 0)\n");
    // The test body already puts a --thesaurus with the fixture in front, so this row gives the
    // option twice; the message must be about the later one.
    QTest::newRow("a thesaurus's name, in the engine's message")
        << QStringList{QStringLiteral("--thesaurus"), QStringLiteral("DIR/th\x1b[0m.dat"),
                       QStringLiteral("dark")}
        << none << 1 << QByteArray("th\\x1b[0m.dat not found.\n");
    QTest::newRow("a thesaurus's name, to compile")
        << QStringList{QStringLiteral("--compile"), QStringLiteral("--thesaurus"),
                       QStringLiteral("DIR/th\x1b[0m.dat")}
        << none << 2 << QByteArray("th\\x1b[0m.dat not found\n");
    // A dictionary that is not found is reported without failing the run: the exit code stays 0.
    QTest::newRow("a dictionary's name")
        << QStringList{QStringLiteral("--dictionary"), QStringLiteral("DIR/x\x1b.aff"),
                       QStringLiteral("dark")}
        << none << 0 << QByteArray("x\\x1b.aff (with its .dic) not found");
    // The escape takes 4 of the 80 characters, which leaves 76 for the x's. The quotes and the
    // ellipsis come on top.
    QTest::newRow("a language, cut")
        << QStringList{QStringLiteral("--language"), u'\x1b' + QString(200, u'x'),
                       QStringLiteral("dark")}
        << none << 2 << "not '\\x1b" + QByteArray(76, 'x') + "…'";
}

// Standard error never carries a control character of the input: each is
// written as an escape, and a line or an argument quoted is cut short.
void TestHostileCli::quotedInput_escapedAndCut() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(QStringLiteral("nul\x1b.txt")), QByteArray(1, '\0'));
    // DIR is replaced wherever it occurs in an argument, so a new row must not use these capitals
    // for anything else. The fixture's path is added afterwards and stays untouched.
    arguments.replaceInStrings(QStringLiteral("DIR"), dir.path());
    const ProgramRun cli =
        runProgram(QStringLiteral(VERBALOOM_CLI),
                   QStringList{QStringLiteral("--thesaurus"),
                               QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_utf8.dat")} +
                       arguments,
                   QProcessEnvironment::systemEnvironment(), {}, 60000, input);
    QCOMPARE(cli.exitCode, exitCode);
    QVERIFY2(cli.err.contains(expected), cli.err.constData());
    // The cast matters where char is signed: the bytes of the ellipsis, all above 0x7f, would
    // otherwise be negative and fail. Only the newline is let through; even a tab fails.
    for (const char byte : cli.err)
        QVERIFY2(quint8(byte) >= 0x20 || byte == '\n', cli.err.constData());
}

QTEST_GUILESS_MAIN(TestHostileCli)
#include "TestHostileCli.moc"
