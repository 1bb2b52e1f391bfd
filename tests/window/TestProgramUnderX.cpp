#include "XDisplayProbe.h"

#include <QProcess>
#include <QTest>

// Starts the built program on a real X server, as a user would, and finds its
// window where and as large as it was designed.
class TestProgramUnderX : public QObject {
    Q_OBJECT

private slots:
    void program_opensDesignedWindowAndEndsWhenClosed();
};

void TestProgramUnderX::program_opensDesignedWindowAndEndsWhenClosed() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("Needs an X display; ctest runs this under xvfb-run");
    XDisplayProbe probe;
    QVERIFY(probe.isOpen());

    QProcess program;
    program.setProgram(QStringLiteral(VERBALOOM_PROGRAM));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    unsigned long window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = probe.findMappedWindow(QStringLiteral("Verbaloom"))) != 0,
                             20000);
    QCOMPARE(program.state(), QProcess::Running);
    // No window manager here, so the outer bounds are the window's own.
    QCOMPARE(probe.geometry(window), QRect(159, 153, 949, 598));

    probe.requestClose(window);
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 20000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(probe.findMappedWindow(QStringLiteral("Verbaloom")), 0UL);
}

QTEST_GUILESS_MAIN(TestProgramUnderX)
#include "TestProgramUnderX.moc"
