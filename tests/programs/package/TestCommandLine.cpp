// SPDX-License-Identifier: MIT
// What the three programs answer on the command line before anything else
// happens: --help and --version print and end without a display, every other
// argument still reaches the window.

#include "tests/ProgramRun.h"

#include <QTest>

namespace {

// No display to connect to, and Qt told to use X: a program that builds its
// window fails loudly instead of quietly drawing offscreen.
ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return runProgram(program, arguments, environment);
}

const QString window = QStringLiteral(VERBALOOM_PROGRAM);
const QString cli = QStringLiteral(VERBALOOM_CLI);
const QString brand = QStringLiteral(VERBALOOM_BRAND);
const QString version = QStringLiteral(VERBALOOM_VERSION);

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutWindow_data();
    void answersWithoutWindow();
    void otherArguments_reachTheWindow_data();
    void otherArguments_reachTheWindow();
};

void TestCommandLine::answersWithoutWindow_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("start"); // of standard output

    const QString versionLine = QStringLiteral("verbaloom %1\n").arg(version);
    QTest::newRow("verbaloom --version")
        << window << QStringList{QStringLiteral("--version")} << versionLine;
    QTest::newRow("verbaloom -v") << window << QStringList{QStringLiteral("-v")} << versionLine;
    QTest::newRow("verbaloom --version after a Qt option")
        << window
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                       QStringLiteral("--version")}
        << versionLine;
    QTest::newRow("verbaloom --help") << window << QStringList{QStringLiteral("--help")}
                                      << QStringLiteral("Usage: verbaloom [-h | --help]");
    QTest::newRow("verbaloom -h") << window << QStringList{QStringLiteral("-h")}
                                  << QStringLiteral("Usage: verbaloom [-h | --help]");
    QTest::newRow("verbaloom-cli --version") << cli << QStringList{QStringLiteral("--version")}
                                             << QStringLiteral("verbaloom-cli %1\n").arg(version);
    QTest::newRow("verbaloom-cli --help lists --version")
        << cli << QStringList{QStringLiteral("--help")} << QStringLiteral("Usage: verbaloom-cli");
    QTest::newRow("verbaloom-brand --version")
        << brand << QStringList{QStringLiteral("--version")}
        << QStringLiteral("verbaloom-brand %1\n").arg(version);
}

void TestCommandLine::answersWithoutWindow() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, start);

    const ProgramRun result = runWithoutDisplay(program, arguments);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errText()));
    QVERIFY2(result.outText().startsWith(start), qPrintable(result.outText()));
    QVERIFY2(result.errText().isEmpty(), qPrintable(result.errText()));
    if (start.endsWith(u'\n')) // a version: one line and nothing more
        QCOMPARE(result.outText(), start);
    if (arguments.contains(QStringLiteral("--help")))
        QVERIFY2(result.outText().contains(QStringLiteral("--version")),
                 qPrintable(result.outText()));
}

void TestCommandLine::otherArguments_reachTheWindow_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("none") << QStringList{};
    // Qt's own options; read as runs of one-letter options, they would hold a
    // v (version) or an h (help).
    QTest::newRow("-reverse") << QStringList{QStringLiteral("-reverse")};
    QTest::newRow("-stylesheet FILE")
        << QStringList{QStringLiteral("-stylesheet"), QStringLiteral("none.qss")};
}

void TestCommandLine::otherArguments_reachTheWindow() {
    QFETCH(QStringList, arguments);

    const ProgramRun result = runWithoutDisplay(window, arguments);
    QVERIFY(result.exitCode != 0);
    QVERIFY2(result.outText().isEmpty(), qPrintable(result.outText()));
    QVERIFY2(result.errText().contains(QStringLiteral("could not connect to display")),
             qPrintable(result.errText()));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
