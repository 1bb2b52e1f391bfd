// SPDX-License-Identifier: MIT
// verbaloom-cli given thesaurus names that are no thesaurus.

#include "tests/ProgramRun.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Runs the command-line program with thesaurus names that are empty or name a pipe, a device or a
// directory, and checks that it refuses them. A row holds the arguments, the exit code and a piece
// of the error text. The slot makes a real named pipe, puts its path wherever the row says %FIFO%,
// runs the program and compares what came back.
class TestHostileCli : public QObject {
    Q_OBJECT

private slots:
    void thesaurusOption_refusedAtOnce_data();
    void thesaurusOption_refusedAtOnce();
};

void TestHostileCli::thesaurusOption_refusedAtOnce_data() {
    QTest::addColumn<QStringList>("arguments"); // %FIFO% stands for a named pipe
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    const QString word = QStringLiteral("dark");
    QTest::newRow("empty name") << QStringList{QStringLiteral("--thesaurus"), QString(), word} << 2
                                << QStringLiteral("--thesaurus needs a file name");
    QTest::newRow("empty name after =") << QStringList{QStringLiteral("--thesaurus="), word} << 2
                                        << QStringLiteral("--thesaurus needs a file name");
    QTest::newRow("named pipe")
        << QStringList{QStringLiteral("--thesaurus"), QStringLiteral("%FIFO%"), word} << 1
        << QStringLiteral("Thesaurus file %FIFO% is a FIFO, not a regular file.");
    QTest::newRow("named pipe, batch")
        << QStringList{QStringLiteral("--thesaurus"), QStringLiteral("%FIFO%"),
                       QStringLiteral("--batch"), QStringLiteral("/dev/null")}
        << 1 << QStringLiteral("Thesaurus file %FIFO% is a FIFO, not a regular file.");
    // With --compile the exit code is 2, not 1, and the expected text ends in a line break, so a
    // full stop after "file" would fail this row.
    QTest::newRow("named pipe, compiled")
        << QStringList{QStringLiteral("--compile"), QStringLiteral("--thesaurus"),
                       QStringLiteral("%FIFO%")}
        << 2 << QStringLiteral("Thesaurus file %FIFO% is a FIFO, not a regular file\n");
    // Reading this device never reaches an end, so the refusal has to come from the kind of file,
    // not from its content.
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
    // Nothing writes to this pipe, so a plain blocking open for reading would wait for ever.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    arguments.replaceInStrings(QStringLiteral("%FIFO%"), fifo);
    error.replace(QStringLiteral("%FIFO%"), fifo);

    const ProgramRun cli = runProgram(QStringLiteral(VERBALOOM_CLI), arguments);
    QCOMPARE(cli.exitCode, exitCode);
    // Empty standard output shows that no synonyms were printed from another thesaurus before the
    // error.
    QCOMPARE(cli.out, QByteArray());
    QVERIFY2(cli.errText().contains(error), cli.err.constData());
}

QTEST_GUILESS_MAIN(TestHostileCli)
#include "TestHostileCli.moc"
