// SPDX-License-Identifier: MIT
// The user's folders: a variable that is not an absolute path is ignored,
// as the XDG Base Directory specification says.
#include "util/XdgFolders.h"

#include <QTest>

#include <functional>

namespace {

using Folder = std::function<QStringList()>;

} // namespace

// Lets a std::function travel through the data table: addColumn and QFETCH pass it as a QVariant,
// which needs the type known to Qt. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Folder)

class TestXdgFolders : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void folder_takesOnlyAnAbsolutePath_data();
    void folder_takesOnlyAnAbsolutePath();

private:
    // HOME as it was before the current row, put back by cleanup().
    QByteArray m_home;
};

// Runs before each data row. A fixed HOME makes the fallback folders predictable, whoever runs the
// test.
void TestXdgFolders::init() {
    m_home = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
}

// Runs after each row, also when a comparison failed and left the test function early, so a
// variable set by one row cannot reach the next.
void TestXdgFolders::cleanup() {
    qputenv("HOME", m_home);
    for (const char* variable :
         {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        qunsetenv(variable);
}

void TestXdgFolders::folder_takesOnlyAnAbsolutePath_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value"); // null: unset
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<QStringList>("expected");
    // The single folders are wrapped in a list of one, so that they share a column type with
    // dataDirs, which gives several.
    const Folder cache = [] { return QStringList{XdgFolders::cacheHome()}; };
    const Folder config = [] { return QStringList{XdgFolders::configHome()}; };
    const Folder data = [] { return QStringList{XdgFolders::dataHome()}; };
    const Folder dataDirs = [] { return XdgFolders::dataDirs(); };
    const QStringList systemData{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};

    // A null QByteArray stands for an unset variable and QByteArray("") for one set to nothing;
    // both must lead to the folder under HOME.
    QTest::newRow("cache, unset") << QByteArray("XDG_CACHE_HOME") << QByteArray() << cache
                                  << QStringList{QStringLiteral("/home/someone/.cache")};
    QTest::newRow("cache, empty") << QByteArray("XDG_CACHE_HOME") << QByteArray("") << cache
                                  << QStringList{QStringLiteral("/home/someone/.cache")};
    QTest::newRow("cache, relative")
        << QByteArray("XDG_CACHE_HOME") << QByteArray("tmp/cache") << cache
        << QStringList{QStringLiteral("/home/someone/.cache")};
    QTest::newRow("cache, absolute") << QByteArray("XDG_CACHE_HOME") << QByteArray("/var/cache/me")
                                     << cache << QStringList{QStringLiteral("/var/cache/me")};
    QTest::newRow("config, relative")
        << QByteArray("XDG_CONFIG_HOME") << QByteArray("./config") << config
        << QStringList{QStringLiteral("/home/someone/.config")};
    QTest::newRow("config, absolute") << QByteArray("XDG_CONFIG_HOME") << QByteArray("/etc/me")
                                      << config << QStringList{QStringLiteral("/etc/me")};
    // The tilde is a matter for the shell. Here the value merely does not start with a slash, so
    // it counts as relative.
    QTest::newRow("data, relative") << QByteArray("XDG_DATA_HOME") << QByteArray("~/data") << data
                                    << QStringList{QStringLiteral("/home/someone/.local/share")};
    QTest::newRow("data, absolute") << QByteArray("XDG_DATA_HOME") << QByteArray("/data") << data
                                    << QStringList{QStringLiteral("/data")};
    QTest::newRow("data folders, unset")
        << QByteArray("XDG_DATA_DIRS") << QByteArray() << dataDirs << systemData;
    // Of the five parts between colons, "share" is relative and the fourth is empty, so both drop
    // out. "/opt/share/" loses its final slash and then equals the third part, which leaves it
    // listed once, in first place, before "/usr/share".
    QTest::newRow("data folders, relative ones left out")
        << QByteArray("XDG_DATA_DIRS") << QByteArray("share:/opt/share/:/opt/share::/usr/share")
        << dataDirs << QStringList{QStringLiteral("/opt/share"), QStringLiteral("/usr/share")};
}

void TestXdgFolders::folder_takesOnlyAnAbsolutePath() {
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(Folder, folder);
    QFETCH(QStringList, expected);
    // Tests for null, not for empty: isEmpty() would also be true for the "empty" row and would
    // unset the variable there.
    if (value.isNull())
        qunsetenv(variable.constData());
    else
        qputenv(variable.constData(), value);
    // The folder is asked for only now, after the environment has been set.
    QCOMPARE(folder(), expected);
}

QTEST_GUILESS_MAIN(TestXdgFolders)
#include "TestXdgFolders.moc"
