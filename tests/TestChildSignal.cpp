// SPDX-License-Identifier: MIT
// The tests' one way to signal a child: never a process that is not a live
// child of the test, since pid 0 would end the whole suite.

#include "tests/ChildSignal.h"

#include <QTest>

#include <unistd.h>

class TestChildSignal : public QObject {
    Q_OBJECT

private slots:
    void liveChild_isSignalled();
    void noLiveChild_isRefused_data();
    void noLiveChild_isRefused();
};

void TestChildSignal::liveChild_isSignalled() {
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(sleeper.waitForStarted());
    SIGNAL_CHILD(sleeper, SIGTERM);
    QVERIFY(sleeper.waitForFinished());
    QCOMPARE(sleeper.exitStatus(), QProcess::CrashExit);
}

void TestChildSignal::noLiveChild_isRefused_data() {
    QTest::addColumn<QString>("stage"); // how far the child got
    QTest::newRow("never started") << QStringLiteral("never started");
    QTest::newRow("ended and reaped") << QStringLiteral("reaped");
    QTest::newRow("ended, not yet reaped") << QStringLiteral("exited");
}

void TestChildSignal::noLiveChild_isRefused() {
    QFETCH(QString, stage);
    QProcess child;
    if (stage != QStringLiteral("never started")) {
        child.start(QStringLiteral("true"));
        QVERIFY(child.waitForStarted());
        if (stage == QStringLiteral("reaped"))
            QVERIFY(child.waitForFinished());
        else
            ::usleep(500000); // no events handled: the child has ended unseen
    }
    QVERIFY(!signalChild(child, SIGKILL).isEmpty());
}

QTEST_GUILESS_MAIN(TestChildSignal)
#include "TestChildSignal.moc"
