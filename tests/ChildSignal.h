// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>

#include <csignal>

#include <sys/types.h>
#include <sys/wait.h>

// Signals process's own child, and only while it runs. A QProcess that has
// not started or has ended reports pid 0, and kill(0, ...) would reach this
// test's whole process group; a child that has exited but not yet been
// reaped is gone too. Returns why it sent nothing, or an empty string.
[[nodiscard]] inline QString signalChild(const QProcess& process, int signal) {
    const qint64 pid = process.processId();
    if (pid <= 0 || process.state() != QProcess::Running)
        return QStringLiteral("no child to signal");
    // A peek that reaps nothing: an ended child, or one already reaped
    // (whose pid may be another process's now), is not signalled.
    siginfo_t info{};
    if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0)
        return QStringLiteral("the child has already ended");
    if (::kill(pid_t(pid), signal) != 0)
        return QStringLiteral("kill failed");
    return QString();
}

// In a test function: signal process's child, or fail the test.
#define SIGNAL_CHILD(process, signal)                                                              \
    do {                                                                                           \
        const QString signalRefused = signalChild(process, signal);                                \
        QVERIFY2(signalRefused.isEmpty(), qPrintable(signalRefused));                              \
    } while (false)
