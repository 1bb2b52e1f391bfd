// SPDX-License-Identifier: MIT
// Languages as people name them, the home regions a language alone is taken
// in, and the Debian packages the messages tell a user to install.

#include "tests/TestFiles.h"
#include "thesaurus/LanguageRequest.h"
#include "thesaurus/mythes/DebianPackages.h"
#include "thesaurus/mythes/HomeRegions.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Checks how a written language becomes a tag such as de_DE, which Hunspell dictionary that tag
// gets, and which Debian package names and messages go with it. Tests that depend on files build a
// temporary data folder with install(), which also points the XDG variables at it, so the row
// being run decides what counts as installed. Each _data function fills the rows that the function
// of the same name then fetches by column name. The package tests read the built-in table, and one
// of them holds its names against apt-cache. The environment is saved before each test and put
// back after it.
class TestLanguageRequest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tagOf_readsLanguagesAsPeopleWriteThem_data();
    void tagOf_readsLanguagesAsPeopleWriteThem();
    void installedList_eachFileOnceByTag();
    void dictionary_ownElseHomeRegionsElseAnotherRegions_data();
    void dictionary_ownElseHomeRegionsElseAnotherRegions();
    void packages_byTagAsDebianShipsThem_data();
    void packages_byTagAsDebianShipsThem();
    void packages_everyLanguageHasAHomeRegionOfItsOwn();
    void packages_everyNameIsADebian12Package();
    void notFoundMessages_nameThePackageOrSayNoneIsKnown_data();
    void notFoundMessages_nameThePackageOrSayNoneIsKnown();

private:
    // A data folder holding `files` (a name alone is a thesaurus's .dat in
    // its mythes folder), which thesauri and dictionaries are then looked
    // for in alone.
    void install(const QStringList& files);

    // Owns the folder on disk: replacing or resetting the pointer deletes the folder and what is
    // in it.
    std::unique_ptr<QTemporaryDir> m_data;
    // What the two variables held before init() changed them, kept so that cleanup() can put them
    // back.
    QByteArray m_dataDirs;
    QByteArray m_dataHome;
};

// QtTest runs this before each test function and each data row. The variables must be read before
// install() overwrites them, or cleanup() would restore the temporary paths.
void TestLanguageRequest::init() {
    m_dataDirs = qgetenv("XDG_DATA_DIRS");
    m_dataHome = qgetenv("XDG_DATA_HOME");
    // Leaves an empty mythes folder, so a test that installs nothing itself starts with no
    // thesaurus.
    install({});
}

// QtTest calls this after a failed row too, so the temporary paths do not leak into the next one.
// The variables are restored before the folder they name is deleted.
void TestLanguageRequest::cleanup() {
    qputenv("XDG_DATA_DIRS", m_dataDirs);
    qputenv("XDG_DATA_HOME", m_dataHome);
    m_data.reset();
}

// Each call starts from a fresh folder, so a second call in one test replaces the first call's
// files and does not add to them.
void TestLanguageRequest::install(const QStringList& files) {
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("data/mythes")));
    // The user's own data folder is searched too. Pointing it at this folder, which stays empty,
    // keeps thesauri in the real home out of the results.
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("home")));
    for (const QString& file : files) {
        // A name with a slash is taken below data as it stands: hunspell/en_GB.aff becomes
        // data/hunspell/en_GB.aff, while th_pt_BR.dat becomes data/mythes/th_pt_BR.dat.
        const QString path = QStringLiteral("data/") +
                             (file.contains(u'/') ? file : QStringLiteral("mythes/") + file);
        // The hunspell folder does not exist yet when its first file comes, so the parent is made
        // first. mkpath also succeeds on a folder that is already there.
        QVERIFY(QDir(m_data->path()).mkpath(QFileInfo(m_data->filePath(path)).path()));
        // A MyThes .dat file opens with its encoding, so this line is a thesaurus without entries.
        // The .aff and .dic files get the same line, as the tests here compare their names and not
        // their content.
        writeFile(m_data->filePath(path), "UTF-8\n");
    }
    qputenv("XDG_DATA_DIRS", m_data->filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_data->filePath(QStringLiteral("home")).toLocal8Bit());
}

// The rows go from full tags in varied spelling, through a language alone, to text that must be
// refused. Each row streams its values in the order of the columns, and the types must match
// exactly.
void TestLanguageRequest::tagOf_readsLanguagesAsPeopleWriteThem_data() {
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("tag"); // empty: names no language

    const QStringList none;
    // Two regions of one language: de alone must pick de_DE from them, and ja alone must pick
    // neither.
    const QStringList german{QStringLiteral("th_de_DE_v2.dat"), QStringLiteral("th_de_CH_v2.dat")};
    const QString de = QStringLiteral("de_DE");
    QTest::newRow("a tag") << QStringLiteral("de_DE") << none << de;
    QTest::newRow("a tag in lower case") << QStringLiteral("de_de") << none << de;
    QTest::newRow("a tag with a dash") << QStringLiteral("de-DE") << none << de;
    QTest::newRow("a tag in mixed case with a dash") << QStringLiteral("DE-de") << none << de;
    // A region that is given is kept. The home region, es_ES here, comes in when the language
    // stands alone.
    QTest::newRow("another region") << QStringLiteral("es-ar") << none << QStringLiteral("es_AR");
    QTest::newRow("a three-letter language")
        << QStringLiteral("GUG_py") << none << QStringLiteral("gug_PY");
    QTest::newRow("de alone, home region installed") << QStringLiteral("de") << german << de;
    QTest::newRow("DE alone") << QStringLiteral("DE") << german << de;
    // An installed region beats a home region that is not installed: with Swiss German there, de
    // means de_CH.
    QTest::newRow("de alone, only another region installed")
        << QStringLiteral("de") << QStringList{QStringLiteral("th_de_CH_v2.dat")}
        << QStringLiteral("de_CH");
    QTest::newRow("de alone, none installed: the home region")
        << QStringLiteral("de") << none << de;
    QTest::newRow("en alone") << QStringLiteral("en") << none << QStringLiteral("en_US");
    QTest::newRow("fr alone") << QStringLiteral("fr") << none << QStringLiteral("fr_FR");
    QTest::newRow("es alone") << QStringLiteral("es") << none << QStringLiteral("es_ES");
    QTest::newRow("pt alone") << QStringLiteral("pt") << none << QStringLiteral("pt_PT");
    // pt_BR comes first both in this list and by tag, so the expected pt_PT can come from the home
    // region and not from the order of the files.
    QTest::newRow("pt alone, both installed")
        << QStringLiteral("pt")
        << QStringList{QStringLiteral("th_pt_BR.dat"), QStringLiteral("th_pt_PT_v2.dat")}
        << QStringLiteral("pt_PT");
    QTest::newRow("pt alone, Brazil's installed")
        << QStringLiteral("pt") << QStringList{QStringLiteral("th_pt_BR.dat")}
        << QStringLiteral("pt_BR");
    // Here the language part changes as well as gaining a region: no is read as Bokmål, nb_NO,
    // while nn below keeps its own tag.
    QTest::newRow("no alone") << QStringLiteral("no") << none << QStringLiteral("nb_NO");
    QTest::newRow("nb alone") << QStringLiteral("nb") << none << QStringLiteral("nb_NO");
    QTest::newRow("nn alone") << QStringLiteral("nn") << none << QStringLiteral("nn_NO");
    QTest::newRow("ne alone") << QStringLiteral("ne") << none << QStringLiteral("ne_NP");
    QTest::newRow("gug alone") << QStringLiteral("gug") << none << QStringLiteral("gug_PY");
    // The Korean thesaurus is there to show that the language must match: without a home region ja
    // takes an installed Japanese tag, not whichever is found.
    QTest::newRow("a language without a home region, installed")
        << QStringLiteral("ja")
        << QStringList{QStringLiteral("th_ja_JP.dat"), QStringLiteral("th_ko_KR_v2.dat")}
        << QStringLiteral("ja_JP");
    // Neither a home region nor an installed file gives ja a region, so the result is empty even
    // though German thesauri are present.
    QTest::newRow("a language without a home region, not installed")
        << QStringLiteral("ja") << german << QString();
    // From here on the input is no language and must come back empty, even where part of it, like
    // the de of "de/", would be one.
    QTest::newRow("empty") << QString() << none << QString();
    QTest::newRow("one letter") << QStringLiteral("d") << none << QString();
    QTest::newRow("a name") << QStringLiteral("german") << none << QString();
    QTest::newRow("a three-letter region") << QStringLiteral("de_DEU") << none << QString();
    QTest::newRow("two underscores") << QStringLiteral("de__DE") << none << QString();
    QTest::newRow("a space") << QStringLiteral("de DE") << none << QString();
    // Three parts are refused as a whole. The script is not dropped to make sr_RS.
    QTest::newRow("a script") << QStringLiteral("sr-Latn-RS") << none << QString();
    QTest::newRow("a path") << QStringLiteral("../../etc/x") << none << QString();
    QTest::newRow("a trailing slash") << QStringLiteral("de/") << none << QString();
}

void TestLanguageRequest::tagOf_readsLanguagesAsPeopleWriteThem() {
    QFETCH(QString, spelling);
    QFETCH(QStringList, installed);
    QFETCH(QString, tag);

    // The files must be in place before the lookup, since the tag for a language alone depends on
    // what is installed.
    install(installed);
    // A null and an empty QString compare equal, so the refused rows accept either.
    QCOMPARE(LanguageRequest::tagOf(spelling), tag);
    if (!tag.isEmpty())
        QVERIFY(ThesaurusLanguage::isTag(tag));
}

// Starts on the empty folder that init() left, then fills it, to cover both forms of the text.
void TestLanguageRequest::installedList_eachFileOnceByTag() {
    QCOMPARE(LanguageRequest::installedList(), QStringLiteral("No thesaurus is installed"));
    // Given as en, cs, es and expected back as cs, en, es, so the list has to be sorted by tag.
    install({QStringLiteral("th_en_US_v2.dat"), QStringLiteral("th_cs_CZ_v2.dat"),
             QStringLiteral("th_es_ES_v2.dat")});
    // The Spanish links of Debian's package: one file, listed under its own tag.
    const QString mythes = m_data->filePath(QStringLiteral("data/mythes/"));
    // A relative link target is resolved from the link's own folder, so both links lead to the
    // th_es_ES_v2.dat beside them. Counted by name there would be five entries; counted by file
    // there are three.
    for (const char* region : {"AR", "MX"})
        QVERIFY(QFile::link(QStringLiteral("th_es_ES_v2.dat"),
                            mythes + QStringLiteral("th_es_%1_v2.dat").arg(QLatin1String(region))));
    QCOMPARE(LanguageRequest::installedList(), QStringLiteral("Installed: cs_CZ, en_US, es_ES"));
}

void TestLanguageRequest::dictionary_ownElseHomeRegionsElseAnotherRegions_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("installed"); // the stems of .aff and .dic pairs
    QTest::addColumn<QString>("dictionary");    // the stem of the one taken; empty: none

    // en_AU is first by tag and en_US is the home region, so the two fallback rules give different
    // answers on this list.
    const QStringList english{QStringLiteral("en_AU"), QStringLiteral("en_GB"),
                              QStringLiteral("en_US")};
    QTest::newRow("its own") << QStringLiteral("en_GB") << english << QStringLiteral("en_GB");
    QTest::newRow("the home region's, not the first by tag")
        << QStringLiteral("en_NZ") << english << QStringLiteral("en_US");
    // de_AT is first by tag, so taking de_DE shows that the home region is asked before the order
    // of tags.
    QTest::newRow("German's home region")
        << QStringLiteral("de_CH") << QStringList{QStringLiteral("de_AT"), QStringLiteral("de_DE")}
        << QStringLiteral("de_DE");
    QTest::newRow("Norwegian Bokmål's home region")
        << QStringLiteral("nb_SJ") << QStringList{QStringLiteral("nb_NO"), QStringLiteral("nn_NO")}
        << QStringLiteral("nb_NO");
    // With en_US missing, the lowest tag wins. en_GB is written first, so the order of writing
    // does not explain en_AU.
    QTest::newRow("no home region: the first by tag")
        << QStringLiteral("en_NZ") << QStringList{QStringLiteral("en_GB"), QStringLiteral("en_AU")}
        << QStringLiteral("en_AU");
    QTest::newRow("none of the language") << QStringLiteral("fr_FR") << english << QString();
}

void TestLanguageRequest::dictionary_ownElseHomeRegionsElseAnotherRegions() {
    QFETCH(QString, tag);
    QFETCH(QStringList, installed);
    QFETCH(QString, dictionary);

    QStringList files;
    // A Hunspell dictionary is a pair: the .aff file holds the affix rules and the .dic file the
    // words.
    for (const QString& stem : installed)
        files << QStringLiteral("hunspell/%1.aff").arg(stem)
              << QStringLiteral("hunspell/%1.dic").arg(stem);
    install(files);
    const QString found = ThesaurusLanguage(tag).dictionary();
    // Cuts the folder and the last suffix, so a path ending in hunspell/en_US.aff compares as
    // en_US. An empty path gives an empty name, which is what the row without a dictionary
    // expects.
    QCOMPARE(QFileInfo(found).completeBaseName(), dictionary);
}

void TestLanguageRequest::packages_byTagAsDebianShipsThem_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("thesaurus"); // empty: none known
    QTest::addColumn<QString>("dictionary");

    // The tag serves as both the row's name and its first value, so a failure names the tag it
    // concerns.
    const auto row = [](const char* tag, const char* thesaurus, const char* dictionary) {
        QTest::newRow(tag) << QString::fromLatin1(tag) << QString::fromLatin1(thesaurus)
                           << QString::fromLatin1(dictionary);
    };
    row("en_US", "mythes-en-us", "hunspell-en-us");
    row("en_AU", "mythes-en-au", "hunspell-en-au");
    row("en_GB", "", "hunspell-en-gb");
    row("en_NZ", "", "hunspell-en-us"); // stems from the home region's dictionary
    // The two names need not follow one pattern, here mythes-de beside hunspell-de-de, so one
    // cannot be derived from the other.
    row("de_DE", "mythes-de", "hunspell-de-de");
    row("de_CH", "mythes-de-ch", "hunspell-de-ch");
    row("de_AT", "", "hunspell-de-at");
    // Luxembourg falls back to the German home region for stems, but not for a thesaurus: its
    // thesaurus name stays empty although mythes-de exists.
    row("de_LU", "", "hunspell-de-de");
    row("fr_FR", "mythes-fr", "hunspell-fr");
    // mythes-fr is given for Canada but not for Senegal in the next row, while hunspell-fr is
    // given for both.
    row("fr_CA", "mythes-fr", "hunspell-fr");
    row("fr_SN", "", "hunspell-fr");
    row("it_IT", "mythes-it", "hunspell-it");
    row("es_ES", "mythes-es", "hunspell-es");
    row("es_AR", "mythes-es", "hunspell-es");
    row("ru_RU", "mythes-ru", "hunspell-ru");
    row("nb_NO", "mythes-no", "hunspell-no");
    row("nn_NO", "mythes-no", "hunspell-no");
    row("pt_BR", "mythes-pt-br", "hunspell-pt-br");
    row("pt_PT", "mythes-pt-pt", "hunspell-pt-pt");
    row("ar_SA", "mythes-ar", "hunspell-ar");
    row("gug_PY", "mythes-gug", "hunspell-gug");
    row("ne_NP", "mythes-ne", "hunspell-ne");
    row("sv_FI", "mythes-sv", "hunspell-sv");
    row("cs_CZ", "mythes-cs", "hunspell-cs");
    row("nl_NL", "", "hunspell-nl");
    // Neither the prefix nor the language code can be assumed: Estonian has a myspell package, and
    // ku_TR below has one named after kmr.
    row("et_EE", "", "myspell-et");
    row("ku_TR", "", "hunspell-kmr");
    row("ja_JP", "", "");
    // A well-formed tag of an unknown language gives empty names, not an error.
    row("xx_YY", "", "");
}

void TestLanguageRequest::packages_byTagAsDebianShipsThem() {
    QFETCH(QString, tag);
    QFETCH(QString, thesaurus);
    QFETCH(QString, dictionary);

    QCOMPARE(DebianPackages::thesaurusPackage(tag), thesaurus);
    QCOMPARE(DebianPackages::dictionaryPackage(tag), dictionary);
}

// A language alone is taken in its home region: one whose thesaurus Debian
// ships where it ships one for the language, and whose dictionary it ships.
void TestLanguageRequest::packages_everyLanguageHasAHomeRegionOfItsOwn() {
    const std::vector<DebianPackages::Package> packages = DebianPackages::all();
    // Both maps go from a language to the tags of its packages, so gug_PY is filed under gug.
    // Thesaurus and dictionary packages are kept apart because the home region must hold for each
    // kind.
    QHash<QString, QStringList> thesaurusTags;
    QHash<QString, QStringList> dictionaryTags;
    for (const DebianPackages::Package& package : packages) {
        for (const QString& tag : package.tags) {
            QVERIFY2(ThesaurusLanguage::isTag(tag), qPrintable(package.name + u' ' + tag));
            const QString language = tag.section(u'_', 0, 0);
            (package.thesaurus ? thesaurusTags : dictionaryTags)[language].append(tag);
        }
    }
    // Guards the loops below, which would pass without checking anything if the table came back
    // empty.
    QVERIFY(dictionaryTags.size() > 60);
    for (auto it = dictionaryTags.cbegin(); it != dictionaryTags.cend(); ++it) {
        const QString home = HomeRegions::tagOf(it.key());
        QVERIFY2(it.value().contains(home), qPrintable(it.key() + QStringLiteral(": ") + home));
        // A language without a thesaurus package, such as nl, needs its home region among the
        // dictionary tags alone.
        if (thesaurusTags.contains(it.key()))
            QVERIFY2(thesaurusTags.value(it.key()).contains(home), qPrintable(home));
    }
    // Every language with a thesaurus has a dictionary too.
    for (auto it = thesaurusTags.cbegin(); it != thesaurusTags.cend(); ++it)
        QVERIFY2(dictionaryTags.contains(it.key()), qPrintable(it.key()));
}

// Every name the table gives is one apt knows on this Debian 12 machine.
void TestLanguageRequest::packages_everyNameIsADebian12Package() {
    QSet<QString> named;
    for (const DebianPackages::Package& package : DebianPackages::all())
        named.insert(package.name);
    QVERIFY(named.size() > 90);
    QProcess apt;
    // Asks for all names in one call and reads what comes back. A name apt does not know has no
    // record in the output, and that gap is what the test looks for.
    apt.start(QStringLiteral("apt-cache"),
              QStringList{QStringLiteral("show"), QStringLiteral("--no-all-versions")} +
                  named.values());
    if (!apt.waitForStarted())
        QSKIP("apt-cache is not there to ask");
    // The limit is in milliseconds, so apt-cache gets one minute. The output is read after this,
    // when it is complete.
    QVERIFY(apt.waitForFinished(60000));
    QSet<QString> known;
    // MultilineOption lets ^ and $ match at each line. Without it they would match at the ends of
    // the whole output, and the records in between would be missed.
    static const QRegularExpression package(QStringLiteral("^Package: (\\S+)$"),
                                            QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match :
         package.globalMatch(QString::fromUtf8(apt.readAllStandardOutput())))
        known.insert(match.captured(1));
    // One name serves as a probe: if apt does not know it, the package lists are taken to be
    // absent and the test is skipped, so that it does not report the whole table as wrong.
    if (!known.contains(QStringLiteral("mythes-en-us")))
        QSKIP("apt's package lists are not there (apt-get update)");
    // What is left after the subtraction are the names in the table that apt does not know.
    QCOMPARE(named - known, QSet<QString>());
}

void TestLanguageRequest::notFoundMessages_nameThePackageOrSayNoneIsKnown_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("thesaurus"); // the end of the thesaurus's message
    QTest::addColumn<QString>("stems");     // the dictionary's, whole

    QTest::newRow("French")
        << QStringLiteral("fr_FR")
        << QStringLiteral(". Debian's package mythes-fr provides it "
                          "(sudo apt-get install mythes-fr)")
        << QStringLiteral("no Hunspell dictionary for fr_FR: seeds lose only their punctuation "
                          "(apt install hunspell-fr)");
    QTest::newRow("Norwegian Bokmål")
        << QStringLiteral("nb_NO")
        << QStringLiteral(". Debian's package mythes-no provides it "
                          "(sudo apt-get install mythes-no)")
        << QStringLiteral("no Hunspell dictionary for nb_NO: seeds lose only their punctuation "
                          "(apt install hunspell-no)");
    // The English message says "provides them" where the other languages say "provides it".
    QTest::newRow("English, as before")
        << QStringLiteral("en_US")
        << QStringLiteral(". Debian's package mythes-en-us provides them "
                          "(sudo apt-get install mythes-en-us)")
        << QStringLiteral("no Hunspell dictionary for en_US: seeds lose only their punctuation "
                          "(apt install hunspell-en-us)");
    QTest::newRow("Japanese: no package")
        << QStringLiteral("ja_JP") << QStringLiteral(". No Debian package is known for ja_JP")
        << QStringLiteral("no Hunspell dictionary for ja_JP: seeds lose only their punctuation "
                          "(no Debian package is known for it)");
    // The two messages are decided separately: British English has no thesaurus package but does
    // have a dictionary package to install.
    QTest::newRow("British English: stems only")
        << QStringLiteral("en_GB") << QStringLiteral(". No Debian package is known for en_GB")
        << QStringLiteral("no Hunspell dictionary for en_GB: seeds lose only their punctuation "
                          "(apt install hunspell-en-gb)");
}

void TestLanguageRequest::notFoundMessages_nameThePackageOrSayNoneIsKnown() {
    QFETCH(QString, tag);
    QFETCH(QString, thesaurus);
    QFETCH(QString, stems);

    const ThesaurusLanguage language(tag);
    const QString message = language.thesaurusNotFoundMessage();
    // The start of the message is left open and its end is fixed. The next check wants the file
    // name in it too, th_fr_FR_v2.dat for fr_FR.
    QVERIFY2(message.endsWith(thesaurus), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("th_%1_v2.dat").arg(tag)), qPrintable(message));
    QCOMPARE(language.dictionaryNotFoundMessage(), stems);
}

QTEST_GUILESS_MAIN(TestLanguageRequest)
#include "TestLanguageRequest.moc"
