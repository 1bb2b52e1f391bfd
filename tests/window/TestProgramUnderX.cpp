// SPDX-License-Identifier: MIT
#include "tests/window/XDisplayProbe.h"

#include <QProcess>
#include <QTest>

// Starts the built program on a real X server, as a user would, and finds its
// window where and as large as it was designed, or moved onto the screen.
class TestProgramUnderX : public QObject {
    Q_OBJECT

private slots:
    void program_opensWindowOnTheScreenAndEndsWhenClosed_data();
    void program_opensWindowOnTheScreenAndEndsWhenClosed();
    void languageNotServed_refusedWithoutAWindow_data();
    void languageNotServed_refusedWithoutAWindow();
};

void TestProgramUnderX::program_opensWindowOnTheScreenAndEndsWhenClosed_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QRect>("bounds");

    // No window manager here, so the outer bounds are the window's own.
    QTest::newRow("100 percent: designed bounds")
        << QStringLiteral("1") << QRect(159, 153, 949, 598);
    // The screen is 1280 x 1024 device pixels. At 150 % the designed bounds
    // would be 1424 x 897 at 239,230: off the screen at the right and bottom.
    // A pixel only half on the screen is left out at fractional scales.
    QTest::newRow("150 percent: moved and narrowed")
        << QStringLiteral("1.5") << QRect(0, 126, 1278, 897);
    // 1186 x 748 at 199,191 would end 105 pixels beyond the right edge.
    QTest::newRow("125 percent: moved left only")
        << QStringLiteral("1.25") << QRect(93, 191, 1186, 748);
}

void TestProgramUnderX::program_opensWindowOnTheScreenAndEndsWhenClosed() {
    QFETCH(QString, scale);
    QFETCH(QRect, bounds);

    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("Needs an X display; ctest runs this under its own Xvfb");
    XDisplayProbe probe;
    QVERIFY(probe.isOpen());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(VERBALOOM_PROGRAM));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    unsigned long window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = probe.findMappedWindow(QStringLiteral("Verbaloom"))) != 0,
                             20000);
    QCOMPARE(program.state(), QProcess::Running);
    const QRect placed = probe.geometry(window);
    QVERIFY2(QRect(0, 0, 1280, 1024).contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(placed.x())
                                                                      .arg(placed.y())
                                                                      .arg(placed.width())
                                                                      .arg(placed.height())));
    QCOMPARE(placed, bounds);

    probe.requestClose(window);
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 20000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(probe.findMappedWindow(QStringLiteral("Verbaloom")), 0UL);
}

void TestProgramUnderX::languageNotServed_refusedWithoutAWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("not a tag") << QStringLiteral("german")
                               << QStringList{QStringLiteral("--language takes a language tag"),
                                              QStringLiteral("\"german\"")};
    QTest::newRow("not installed") << QStringLiteral("xx_YY")
                                   << QStringList{QStringLiteral("th_xx_YY_v2.dat"),
                                                  QStringLiteral("apt-get install mythes-xx")};
}

void TestProgramUnderX::languageNotServed_refusedWithoutAWindow() {
    QFETCH(QString, language);
    QFETCH(QStringList, said);

    // No display: the answer comes before the window would need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VERBALOOM_PROGRAM), {QStringLiteral("--language"), language});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.startsWith(QStringLiteral("verbaloom: ")), qPrintable(error));
    for (const QString& part : said)
        QVERIFY2(error.contains(part), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestProgramUnderX)
#include "TestProgramUnderX.moc"
