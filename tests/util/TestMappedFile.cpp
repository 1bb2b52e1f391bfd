// SPDX-License-Identifier: MIT
// The guarded mapping: a file cut short under it reads as zeros and says so,
// and a fault in any other mapping still ends the process. Runs without
// QtTest's stack dump, which would attach a debugger to the child that faults.

#include "util/MappedFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

class TestMappedFile : public QObject {
    Q_OBJECT

private slots:
    void cutShort_readsZerosAndSaysSo();
    void faultOutsideGuardedMappings_stillEndsTheProcess();
};

void TestMappedFile::cutShort_readsZerosAndSaysSo() {
    const qsizetype page = qsizetype(sysconf(_SC_PAGESIZE));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("pages")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.write(QByteArray(3 * page, 'x')) == 3 * page);
    QVERIFY(file.flush());

    const MappedFile mapped(file.handle(), quint64(3 * page));
    QCOMPARE(mapped.failed(), 0);
    QVERIFY(mapped.intact(quint64(3 * page)));
    QVERIFY(file.resize(page + 10));
    // Past the end of the file's last page: a fault the guard answers with zeros.
    QCOMPARE(mapped.data()[2 * page + 5], '\0');
    QVERIFY(mapped.intact(quint64(2 * page)));
    QVERIFY(!mapped.intact(quint64(2 * page + 1)));
    // The last page the file still has reads as the file, zeros after its end.
    QCOMPARE(mapped.data()[page + 9], 'x');
    QCOMPARE(mapped.data()[page + 10], '\0');
}

void TestMappedFile::faultOutsideGuardedMappings_stillEndsTheProcess() {
    const long page = sysconf(_SC_PAGESIZE);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile guarded(dir.filePath(QStringLiteral("guarded")));
    QFile other(dir.filePath(QStringLiteral("other")));
    for (QFile* file : {&guarded, &other}) {
        QVERIFY(file->open(QIODevice::ReadWrite));
        QVERIFY(file->write(QByteArray(2 * page, 'x')) == 2 * page);
        QVERIFY(file->flush());
    }
    const MappedFile mapped(guarded.handle(), quint64(2 * page)); // the guard is in place
    QCOMPARE(mapped.failed(), 0);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // A mapping of its own, cut short under it: the fault is not the guard's.
        void* data = mmap(nullptr, std::size_t(2 * page), PROT_READ, MAP_SHARED, other.handle(), 0);
        if (data == MAP_FAILED || ftruncate(other.handle(), 0) != 0)
            _exit(2);
        const volatile char read = static_cast<const char*>(data)[page];
        Q_UNUSED(read);
        _exit(0); // the fault was swallowed
    }
    // A fault passed on to a handler that returns comes straight back: the
    // child would spin, so it gets ten seconds.
    int status = 0;
    pid_t ended = 0;
    for (int wait = 0; wait < 1000 && ended == 0; ++wait) {
        ended = waitpid(child, &status, WNOHANG);
        if (ended == 0)
            QTest::qSleep(10);
    }
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        QFAIL("the child did not end after its fault");
    }
    QCOMPARE(ended, child);
    QVERIFY2(!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 2),
             "the child went on after its fault");
}

QTEST_GUILESS_MAIN(TestMappedFile)
#include "TestMappedFile.moc"
