// SPDX-License-Identifier: MIT
#include "tests/programs/window/XDisplayProbe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixture thesauri alone, none of the user's or the system's.
QProcessEnvironment fixtureLanguages(const QString& dataDirs = QStringLiteral(VERBALOOM_TEST_DATA
                                                                              "/languages")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    // Leaving the variable unset would not do: it then means ~/.local/share, where the user's own
    // thesauri may lie.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataDirs + QStringLiteral("/none"));
    return environment;
}

} // namespace

// Starts the built program on a real X server, as a user would, and finds its
// window where and as large as it was designed, or moved onto the screen.
class TestProgramUnderX : public QObject {
    Q_OBJECT

private slots:
    void program_opensWindowOnTheScreenAndEndsWhenClosed_data();
    void program_opensWindowOnTheScreenAndEndsWhenClosed();
    void language_spelledAsPeopleDo_opensTheWindowWithoutFontWarnings_data();
    void language_spelledAsPeopleDo_opensTheWindowWithoutFontWarnings();
    void languageNotServed_refusedWithoutAWindow_data();
    void languageNotServed_refusedWithoutAWindow();
};

void TestProgramUnderX::program_opensWindowOnTheScreenAndEndsWhenClosed_data() {
    // Kept as text because it goes unchanged into QT_SCALE_FACTOR.
    QTest::addColumn<QString>("scale");
    // In device pixels, as the X server counts them. At 150 percent, 126 + 897 = 1023 and 1278 is
    // 852 x 1.5, while 853 x 1.5 would end on half a pixel. At 125 percent, 93 + 1186 = 1279.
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

    // Asked before the probe connects, so that a run without a display counts as skipped, not
    // failed.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("Needs an X display; ctest runs this under its own Xvfb");
    XDisplayProbe probe;
    QVERIFY(probe.isOpen());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt reads the factor while the program starts, so it has to be in the environment before
    // start().
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(VERBALOOM_PROGRAM));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    unsigned long window = 0;
    // The assignment is repeated at each poll until it yields something other than 0, so window
    // keeps the id for the steps below.
    QTRY_VERIFY_WITH_TIMEOUT((window = probe.findMappedWindow(QStringLiteral("Verbaloom"))) != 0,
                             20000);
    QCOMPARE(program.state(), QProcess::Running);
    const QRect placed = probe.geometry(window);
    // The general rule comes first, with a message that gives the numbers; the exact bounds
    // follow.
    QVERIFY2(QRect(0, 0, 1280, 1024).contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(placed.x())
                                                                      .arg(placed.y())
                                                                      .arg(placed.width())
                                                                      .arg(placed.height())));
    QCOMPARE(placed, bounds);

    probe.requestClose(window);
    // Polling also runs the event loop, through which QProcess learns that the program has ended.
    // The program must end by itself: nothing here kills it.
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 20000);
    // The exit code means something only after a normal exit, so the status is compared first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The next row searches by the same title, so no window may be left over. The suffix UL gives
    // both sides the same type, as QCOMPARE needs.
    QCOMPARE(probe.findMappedWindow(QStringLiteral("Verbaloom")), 0UL);
}

void TestProgramUnderX::language_spelledAsPeopleDo_opensTheWindowWithoutFontWarnings_data() {
    QTest::addColumn<QString>("language");

    // A hyphen for the underscore, the wrong case, and a language without its region.
    for (const char* language : {"de-de", "DE", "en", "EN_us"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Nepali is installed too, whose script the fonts installed here may lack:
// its name is then not laid out in the language drop-down, which would warn
// for every font tried.
void TestProgramUnderX::language_spelledAsPeopleDo_opensTheWindowWithoutFontWarnings() {
    QFETCH(QString, language);

    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("Needs an X display; ctest runs this under its own Xvfb");
    XDisplayProbe probe;
    QVERIFY(probe.isOpen());
    QTemporaryDir data;
    // The data folder needs the subfolder mythes, the same layout as the fixtures' languages
    // folder.
    QVERIFY(data.isValid() && QDir(data.path()).mkdir(QStringLiteral("mythes")));
    const QString fixtures = QStringLiteral(VERBALOOM_TEST_DATA "/languages/mythes/");
    for (const char* name : {"de_DE", "en_US"}) {
        for (const char* extension : {".dat", ".idx"}) {
            const QString file =
                QStringLiteral("th_%1_v2%2").arg(QLatin1String(name), QLatin1String(extension));
            // copy() returns false when the source is missing, so an absent fixture stops the test
            // here and not later as a puzzling refusal.
            QVERIFY(QFile::copy(fixtures + file, data.filePath(QStringLiteral("mythes/") + file)));
        }
    }
    // The words inside are German; the file name alone makes it count as Nepali. That is enough,
    // as no row opens this language.
    QVERIFY(QFile::copy(fixtures + QStringLiteral("th_de_DE_v2.dat"),
                        data.filePath(QStringLiteral("mythes/th_ne_NP_v2.dat"))));

    QProcess program;
    QProcessEnvironment environment = fixtureLanguages(data.path());
    // Keeps the user's own settings out of the run, and the run out of the user's settings.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), data.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    // The output channels are not forwarded here, unlike in the test above: standard error is
    // collected and searched at the end.
    program.start(QStringLiteral(VERBALOOM_PROGRAM), {QStringLiteral("--language"), language});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    unsigned long window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = probe.findMappedWindow(QStringLiteral("Verbaloom"))) != 0,
                             20000);
    probe.requestClose(window);
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 20000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Read only after the program has ended, so that a warning given at any time, closing
    // included, is in the text.
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!error.contains(QStringLiteral("OpenType")), qPrintable(error));
    // The program's own messages start with this prefix, as the refusals in the next test do; a
    // language it accepts must cause none.
    QVERIFY2(!error.contains(QStringLiteral("verbaloom:")), qPrintable(error));
}

void TestProgramUnderX::languageNotServed_refusedWithoutAWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("said");

    // The two languages of the fixture folder. Each refusal below must list them, so a fixture
    // added there changes this text.
    const QString installed = QStringLiteral("Installed: de_DE, en_US");
    QTest::newRow("not a tag") << QStringLiteral("german")
                               << QStringList{QStringLiteral("--language takes a language tag"),
                                              QStringLiteral("\"german\""), installed};
    // A well-formed tag: the answer names the file that was looked for and says that no package is
    // known.
    QTest::newRow("not installed")
        << QStringLiteral("xx_YY")
        << QStringList{QStringLiteral("th_xx_YY_v2.dat"),
                       QStringLiteral("No Debian package is known for xx_YY"), installed};
    // The language alone is completed to fr_FR before the search, and the message uses the
    // completed tag.
    QTest::newRow("a language alone, not installed")
        << QStringLiteral("fr")
        << QStringList{QStringLiteral("No thesaurus for fr_FR found"),
                       QStringLiteral("sudo apt-get install mythes-fr"), installed};
    // Nothing is added to ja, so the message repeats it as it was given.
    QTest::newRow("a language alone with no home region known")
        << QStringLiteral("ja")
        << QStringList{
               QStringLiteral("No thesaurus for ja found, and no Debian package is known for it"),
               installed};
}

void TestProgramUnderX::languageNotServed_refusedWithoutAWindow() {
    QFETCH(QString, language);
    QFETCH(QStringList, said);

    // No display: the answer comes before the window would need one.
    QProcessEnvironment environment = fixtureLanguages();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform such as offscreen, inherited from the caller, would let a window be built without
    // a display and so hide an answer that came too late.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VERBALOOM_PROGRAM), {QStringLiteral("--language"), language});
    // Also false when the program could not be started, so no separate wait for the start is
    // needed.
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.startsWith(QStringLiteral("verbaloom: ")), qPrintable(error));
    // The parts are looked for one by one, which leaves their order and the wording between them
    // free.
    for (const QString& part : said)
        QVERIFY2(error.contains(part), qPrintable(error));
}

// The test itself runs without a GUI application and so needs no display; only the program it
// starts opens windows.
QTEST_GUILESS_MAIN(TestProgramUnderX)
#include "TestProgramUnderX.moc"
