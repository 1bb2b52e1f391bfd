// SPDX-License-Identifier: MIT
// Compiled thesauri: the same answers as the text, made again when their
// sources change or they are damaged, written so that nothing half-made
// is ever found, and never in the way of a run.

#include "tests/ChildSignal.h"
#include "tests/ProgramRun.h"
#include "tests/TestFiles.h"
#include "thesaurus/compiled/CompiledCache.h"
#include "thesaurus/compiled/CompiledCheck.h"
#include "thesaurus/compiled/CompiledThesaurus.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "util/PrivateFolder.h"
#include "util/WholeFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

#include <fcntl.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests that need a large, real thesaurus skip themselves when this file is not installed; the
// others use fixtures or generated text.
const QString english = QStringLiteral("/usr/share/mythes/th_en_US_v2.dat");

// Every meaning of an answer as text: its label, then each word with its notes.
QStringList described(const SynonymAnswer& answer) {
    // Two answers are compared as text because their word ids come from different tables. Meanings
    // are counted from 1, and the merged words are added as one last line, so an answer without
    // meanings or words still gives a list of one empty string.
    QStringList meanings;
    const SenseTable& senses = answer.senses();
    for (int m = 1; m <= answer.meaningCount(); ++m) {
        QStringList words{senses.label(answer.label(m)).text};
        // Notes belong to a place in the answer, not to a word: answer.notes() takes the pointer
        // itself, while the table takes the id it points to.
        for (const WordTable::Id* id = answer.begin(m); id != answer.end(m); ++id)
            words.append(answer.table()->text(*id) + u'/' +
                         senses.notes(answer.notes(id)).notes.join(u'+'));
        meanings.append(words.join(u'|'));
    }
    QStringList merged;
    for (const WordTable::Id id : answer.merged())
        merged.append(answer.table()->text(id));
    meanings.append(merged.join(u' '));
    return meanings;
}

// Hidden files are listed too, so a part left under a dotted name would be counted. Folders are
// not, which keeps the folder of the compile locks out of the count. A folder that does not exist
// gives an empty list.
QStringList compiledFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Points a child process at a cache of the test's own, so that runs neither use nor fill the cache
// of the user who runs the tests. The program puts its files in a "verbaloom" folder below this
// one.
QProcessEnvironment cacheAt(const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder);
    return environment;
}

ProgramRun runCli(const QString& cache, const QStringList& arguments,
                  const QByteArray& input = QByteArray()) {
    return runProgram(QStringLiteral(VERBALOOM_CLI), arguments, cacheAt(cache), {}, 120000, input);
}

// A copy of a fixture thesaurus in folder, so that it can be changed.
ThesaurusFiles copied(const QString& name, const QString& folder) {
    // The copy has the same name whichever fixture it came from, so a second one in the same
    // folder would overwrite the first. A test that needs two gives each its own folder.
    const ThesaurusFiles files{folder + QStringLiteral("/th_xx_XX.dat"),
                               folder + QStringLiteral("/th_xx_XX.idx")};
    writeFile(files.datPath, readFile(fixture(name + QStringLiteral(".dat"))));
    writeFile(files.idxPath, readFile(fixture(name + QStringLiteral(".idx"))));
    return files;
}

// A UTF-8 thesaurus of count entries in folder, whose compiled copy spans a
// hundred pages: "word00001" has "word00002" among its words, and two terms
// that are no headword.
ThesaurusFiles generated(const QString& folder, int count) {
    // Numbers are padded to five digits, so the entries come out in sorted order and have
    // headwords of equal length.
    const auto word = [](int n) { return "word" + QByteArray::number(n).rightJustified(5, '0'); };
    QByteArray dat = "UTF-8\n";
    QByteArray idx = "UTF-8\n" + QByteArray::number(count) + '\n';
    for (int i = 0; i < count; ++i) {
        // The index line must be made before the entry is added, while dat.size() is still the
        // entry's offset.
        idx += word(i) + '|' + QByteArray::number(dat.size()) + '\n';
        // With a count of 3000, entry 1 has the nouns term7 and term13 and the verb word00002. The
        // remainder keeps the numbers below count, and the last entry's verb wraps round to
        // word00000.
        dat += word(i) + "|2\n(noun)|term" + QByteArray::number(i * 7 % count) + "|term" +
               QByteArray::number(i * 13 % count) + "\n(verb)|" + word((i + 1) % count) + '\n';
    }
    const ThesaurusFiles files{folder + QStringLiteral("/th_gen_XX.dat"),
                               folder + QStringLiteral("/th_gen_XX.idx")};
    writeFile(files.datPath, dat);
    writeFile(files.idxPath, idx);
    return files;
}

// Sets path's time of modification days back.
bool modifiedDaysAgo(const QString& path, int days) {
    // A day is taken as 86400 seconds. The same time is given twice because utimensat sets the
    // time of last access first and the time of modification second.
    const struct timespec back { QDateTime::currentSecsSinceEpoch() - days * 86400, 0 };
    const struct timespec times[2] = {back, back};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// A file that cannot be opened counts as not whole, so a false result alone does not tell damage
// from absence.
bool wholeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && CompiledCheck::isWhole(file.handle());
}

// Waits, a little at a time, until done() or the time is up.
bool within(int milliseconds, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tried before the clock is looked at, so it is tested at least once, and it
    // may have effects of its own, such as reading a terminal. Waiting with qWait also runs the
    // event loop, which lets a QProcess notice that its child has ended.
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The state letter of a running child, as /proc gives it ('T': stopped); 0 when it has none.
char stateOf(const QProcess& process) {
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(process.processId()));
    // The program's name stands in parentheses and may itself hold blanks or parentheses, so the
    // last ')' is the one to look for; the state follows after one blank. In "12 (cli) T 1" that
    // is index 7, and the state is at 9. Without a ')' the sum is -1 + 2 = 1, which the next line
    // rejects.
    const qsizetype state = stat.lastIndexOf(')') + 2;
    return state > 1 && state < stat.size() ? stat.at(state) : char(0);
}

// Where the compiled copy of the thesaurus dat goes in the cache folder of cacheHome.
QString compiledPathOf(const QString& cacheHome, const QString& dat) {
    // The same folder and name that a run with this cache home uses, so a test can look for the
    // program's file, or put something in its place, without asking the program.
    return CompiledCache(CompiledCache::folderIn(cacheHome))
        .pathFor(ThesaurusLocator::forDatFile(dat), QString());
}

// The bytes at path with one word changed for another as long: what a
// copy someone else changed answers.
void replaceWord(const QString& path, const QByteArray& word, const QByteArray& forged) {
    // The two words must be of equal length, since the file's sections are found by offset. Every
    // occurrence is changed. If the word is not there, the check fails and the file is not
    // written.
    QByteArray bytes = readFile(path);
    QVERIFY(bytes.contains(word));
    bytes.replace(word, forged);
    writeFile(path, bytes);
}

quint64 inodeOf(const QString& path) {
    // Gives 0 when the file cannot be examined, so the inode of a marker that has gone differs
    // from the one noted earlier.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

} // namespace

// Some tests call CompiledCache and CompiledThesaurus directly; others run the command-line
// program with its cache in a temporary folder and then look at that folder, at the output and at
// the messages. The recurring pattern is to get a reference answer from the text, compile, disturb
// the copy or its surroundings, and require the same answer again. Work that a run leaves to the
// background is awaited with within().
class TestCompiled : public QObject {
    Q_OBJECT

private slots:
    void everyHeadword_answersAsTheText_data();
    void everyHeadword_answersAsTheText();
    void englishSample_answersAsTheText_data();
    void englishSample_answersAsTheText();
    void changedSource_isCompiledAgainIntoTheSameFile();
    void damagedFile_isNotOpened_data();
    void damagedFile_isNotOpened();
    void flippedHashSeed_runAnswersFromTheTextAndCompilesAgain();
    void bodyChanged_isFoundByTheWholeFileCheck_data();
    void bodyChanged_isFoundByTheWholeFileCheck();
    void dailyTouch_touchesAWholeFileAndRemovesADamagedOne_data();
    void dailyTouch_touchesAWholeFileAndRemovesADamagedOne();
    void changedWhileMapped_saysSoOnceAndAnswersFromTheText_data();
    void changedWhileMapped_saysSoOnceAndAnswersFromTheText();
    void hostileContent_givesWordsNeverACrash();
    void readOnlyFolder_answersFromTheTextAndSaysSoOnce_data();
    void readOnlyFolder_answersFromTheTextAndSaysSoOnce();
    void twoCompilesAtOnce_leaveOneWholeFile();
    void runWithoutCompiledCopy_compilesItInTheBackground();
    void killedCompile_leavesNothingBehind();
    void compileAndNoCache_doWhatTheySay();
    void untrustedCopy_isLeftAloneAndTheTextAnswers_data();
    void untrustedCopy_isLeftAloneAndTheTextAnswers();
    void fifoInTheCache_neverHoldsARunUp_data();
    void fifoInTheCache_neverHoldsARunUp();
    void relativeCacheHome_isIgnored();
    void cacheFolder_isTheUsersAloneWhateverTheUmask_data();
    void cacheFolder_isTheUsersAloneWhateverTheUmask();
    void compileLock_isInTheCacheFolderNotOnTheThesaurus();
    void failedCompile_isNotTriedAgainUntilTheSourceChanges_data();
    void failedCompile_isNotTriedAgainUntilTheSourceChanges();
    void twoBatchesAtOnce_makeOneCompile();
    void leftoverPart_isRemovedOnceItsProcessHasEnded();
};

void TestCompiled::everyHeadword_answersAsTheText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("indexed");
    for (const char* name :
         {"th_fixture_utf8", "th_fixture_latin1", "th_fixture_koi8r", "th_fixture_iso8859_2",
          "th_fixture_shapes", "th_fixture_meanings", "th_fixture_bom", "th_fixture_lowercase"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // Its headwords found by walking the .dat instead.
    QTest::newRow("th_fixture_utf8 without its index")
        << QStringLiteral("th_fixture_utf8") << false;
}

void TestCompiled::everyHeadword_answersAsTheText() {
    QFETCH(QString, name);
    QFETCH(bool, indexed);
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    // An empty idxPath stands for a thesaurus without an index. It is passed alike to the compile,
    // the open and the text reader, so both sides read the same sources.
    const ThesaurusFiles files{fixture(name + QStringLiteral(".dat")),
                               indexed ? fixture(name + QStringLiteral(".idx")) : QString()};
    const CompiledCache compiled(cache.path());
    // The cache does not compile on its own when asked to open: before the first compile there is
    // nothing to find.
    QVERIFY(!compiled.open(files, QString()));
    compiled.compile(files, QString());
    std::unique_ptr<CompiledThesaurus> fromFile = compiled.open(files, QString());
    QVERIFY(fromFile);

    MyThesReader text(files.datPath, files.idxPath);
    QStringList asked = text.headwords();
    // Words that are no headword, one only in another case, and one no thesaurus has.
    asked << QStringLiteral("CAIRO") << QStringLiteral("Bright") << QStringLiteral("nowhere");
    for (const QString& word : asked) {
        // The text reader is the measure. Both the headword found and the whole answer are
        // compared, also for words that neither has, where both must come out equally empty.
        QCOMPARE(fromFile->headwordOf(word), text.headwordOf(word));
        QCOMPARE(described(*fromFile->answer(word)), described(*text.answer(word)));
    }
}

void TestCompiled::englishSample_answersAsTheText_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("level 2, with details")
        << QStringList{QStringLiteral("--level"), QStringLiteral("2"), QStringLiteral("--details")};
    // Lines of one word are answered straight from the compiled file.
    QTest::newRow("level 1") << QStringList{QStringLiteral("--level"), QStringLiteral("1")};
}

void TestCompiled::englishSample_answersAsTheText() {
    QFETCH(QStringList, options);
    if (!QFile::exists(english))
        QSKIP("the English thesaurus is not installed (mythes-en-us)");
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    QByteArray lines;
    const QStringList headwords =
        MyThesReader(english,
                     QString(english).replace(QStringLiteral(".dat"), QStringLiteral(".idx")))
            .headwords();
    // Takes each 71st headword, at most 2000 of them, to spread the sample over the whole
    // alphabet. Every tenth one taken, so indexes 0, 710, 1420 and on, is also asked in the two
    // altered spellings.
    for (qsizetype i = 0, taken = 0; i < headwords.size() && taken < 2000; i += 71, ++taken) {
        lines += headwords[i].toUtf8() + '\n';
        // The same in capitals, and with blanks around: found ignoring case.
        if (taken % 10 == 0)
            lines += headwords[i].toUpper().toUtf8() + "\n \t" + headwords[i].toUtf8() + " \n";
    }
    const QStringList arguments = QStringList{QStringLiteral("--thesaurus"),
                                              english,
                                              QStringLiteral("--format"),
                                              QStringLiteral("json"),
                                              QStringLiteral("--quiet"),
                                              QStringLiteral("--batch"),
                                              QStringLiteral("-")} +
                                  options;
    // This run shares the cache folder with the next one. As --no-cache leaves nothing there, the
    // single file counted below must come from the second run.
    const ProgramRun fromText =
        runCli(cache.path(), arguments + QStringList{QStringLiteral("--no-cache")}, lines);
    QCOMPARE(fromText.exitCode, 0);
    // A batch compiles first, then answers from the compiled copy.
    const ProgramRun fromCompiled = runCli(cache.path(), arguments, lines);
    QCOMPARE(fromCompiled.exitCode, 0);
    QCOMPARE(compiledFiles(cache.path() + QStringLiteral("/verbaloom")).size(), 1);
    // Messages must match as well as answers: a word reported as unknown by one way has to be
    // reported by the other.
    QCOMPARE(fromCompiled.err, fromText.err);
    QVERIFY(fromCompiled.out == fromText.out);
}

void TestCompiled::changedSource_isCompiledAgainIntoTheSameFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ThesaurusFiles files = copied(QStringLiteral("th_fixture_utf8"), dir.path());
    const CompiledCache cache(dir.filePath(QStringLiteral("cache")));
    // Kept to show that the second compile returns the same path: the name does not depend on the
    // contents of the sources.
    const QString path = cache.compile(files, QString());
    QVERIFY(cache.open(files, QString()));

    // A new entry at the end: the same size would do too, as the time changes.
    QFile dat(files.datPath);
    QVERIFY(dat.open(QIODevice::Append));
    dat.write("zebra|1\n(noun)|striped horse\n");
    dat.close();
    QVERIFY2(!cache.open(files, QString()), "a compiled copy of the old text was taken");
    QCOMPARE(cache.compile(files, QString()), path);
    QVERIFY(cache.open(files, QString()));
    // The new copy took the old one's place. A second name, or a part left over from writing,
    // would make this list longer.
    QCOMPARE(compiledFiles(cache.folder()), QStringList{QFileInfo(path).fileName()});
}

void TestCompiled::damagedFile_isNotOpened_data() {
    using CompiledFormat::CompiledHeader;
    // Besides the two cases named here, -2 stands for a file cut by a third, since how long it is
    // becomes known only after compiling.
    QTest::addColumn<qint64>("keep"); // bytes kept; -1: all, with a byte changed
    // The offset of the one byte to change, or -1 for none. A row uses either this or a cut.
    QTest::addColumn<qint64>("changed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << qint64(0) << qint64(-1) << QStringLiteral("shorter than its header");
    QTest::newRow("cut in its header")
        << qint64(40) << qint64(-1) << QStringLiteral("shorter than its header");
    QTest::newRow("cut in its sections")
        << qint64(-2) << qint64(-1) << QStringLiteral("a section lies outside the file");
    QTest::newRow("its magic changed")
        << qint64(-1) << qint64(0) << QStringLiteral("not a compiled thesaurus");
    QTest::newRow("its version changed")
        << qint64(-1) << qint64(8) << QStringLiteral("of another version");
    // Every other field of the header: its checksum finds the change, where
    // most would have given wrong words or none.
    const QString checksum = QStringLiteral("its header does not match its checksum");
    // The offset of a byte within each field. The small additions pick a later byte, so that the
    // checksum is not tried on first bytes alone.
    const std::pair<const char*, std::size_t> fields[] = {
        {"maxProbes", offsetof(CompiledHeader, maxProbes)},
        {"tablesDigest", offsetof(CompiledHeader, tablesDigest)},
        {"hashSeed", offsetof(CompiledHeader, hashSeed) + 2},
        {"words", offsetof(CompiledHeader, words)},
        {"ownFolds", offsetof(CompiledHeader, ownFolds)},
        {"slotCount", offsetof(CompiledHeader, slotCount) + 1},
        {"labels", offsetof(CompiledHeader, labels)},
        {"notes", offsetof(CompiledHeader, notes)},
        {"reserved", offsetof(CompiledHeader, reserved)},
        {"dat.size", offsetof(CompiledHeader, dat)},
        {"dat.modifiedNanoseconds", offsetof(CompiledHeader, dat) +
                                        offsetof(CompiledFormat::SourceStamp, modifiedNanoseconds)},
        {"dat.pathBytes",
         offsetof(CompiledHeader, dat) + offsetof(CompiledFormat::SourceStamp, pathBytes)},
        {"idx.inode", offsetof(CompiledHeader, idx) + offsetof(CompiledFormat::SourceStamp, inode)},
        {"bodyDigest", offsetof(CompiledHeader, bodyDigest) + 7},
        {"headerDigest", offsetof(CompiledHeader, headerDigest)},
    };
    for (const auto& [name, at] : fields)
        QTest::addRow("header field %s changed", name) << qint64(-1) << qint64(at) << checksum;
    const char* const sections[] = {"Paths",    "WordOffsets", "WordBytes", "Folded", "WordSlots",
                                    "AnswerOf", "Answers",     "Labels",    "Notes",  "Strings"};
    // A section added to the format stops the build here until it is given a name. The count alone
    // is checked: the names have to be kept in the order of the sections by hand.
    static_assert(std::size(sections) == CompiledFormat::SectionCount);
    for (std::size_t s = 0; s < CompiledFormat::SectionCount; ++s) {
        // One entry of the section table takes 16 bytes, with the offset first and the size from
        // byte 8. For WordBytes, s = 2, the row for the offset changes byte 32 of the table, and
        // the row for the size changes byte 32 + 9 = 41, the second of the size.
        const std::size_t place = offsetof(CompiledHeader, sections) + s * 16;
        QTest::addRow("%s's offset changed", sections[s])
            << qint64(-1) << qint64(place) << checksum;
        QTest::addRow("%s's size changed", sections[s])
            << qint64(-1) << qint64(place + 9) << checksum;
    }
}

void TestCompiled::damagedFile_isNotOpened() {
    QFETCH(qint64, keep);
    QFETCH(qint64, changed);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ThesaurusFiles files = copied(QStringLiteral("th_fixture_utf8"), dir.path());
    const CompiledCache cache(dir.filePath(QStringLiteral("cache")));
    const QString path = cache.compile(files, QString());
    QByteArray bytes = readFile(path);
    // What is left after losing a third still has the whole header, so the header passes and it is
    // the place of a section that must be found wrong.
    if (keep == -2)
        bytes.chop(bytes.size() / 3);
    else if (keep >= 0)
        bytes.truncate(keep);
    // Exclusive-or with a value other than zero changes the byte whatever it was, where writing a
    // fixed value might leave it the same.
    if (changed >= 0)
        bytes[changed] = char(bytes[changed] ^ 0x5a);
    writeFile(path, bytes);
    QString found;
    // Opened by path first, to get at the reason; the cache's own open(), below, only says that
    // there is no copy to use.
    QVERIFY(!CompiledThesaurus::open(path, &found));
    QCOMPARE(found, problem);
    QVERIFY(!cache.open(files, QString()));
    // The run compiles it again.
    cache.compile(files, QString());
    QVERIFY(cache.open(files, QString()));
}

// One bit of the hash seed: every lookup missed, with exit 0, until the source changed.
void TestCompiled::flippedHashSeed_runAnswersFromTheTextAndCompilesAgain() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ThesaurusFiles files = copied(QStringLiteral("th_fixture_utf8"), dir.path());
    const QString home = dir.filePath(QStringLiteral("home"));
    // Compiled by the program itself, which prints the path of its file. The test then damages the
    // very file that the later run will look for.
    const ProgramRun compiled =
        runCli(home, {QStringLiteral("--compile"), QStringLiteral("--thesaurus"), files.datPath});
    QCOMPARE(compiled.exitCode, 0);
    const QString path = compiled.outText().trimmed();
    QByteArray bytes = readFile(path);
    const qsizetype at = qsizetype(offsetof(CompiledFormat::CompiledHeader, hashSeed) + 2);
    // The mask 0x10 has a single bit set, so exactly one bit of the seed is turned over.
    bytes[at] = char(bytes[at] ^ 0x10);
    writeFile(path, bytes);

    const QStringList arguments{QStringLiteral("--thesaurus"), files.datPath,
                                QStringLiteral("bright"), QStringLiteral("café")};
    // The reference comes from another cache home with --no-cache, so the damaged copy can play no
    // part in it.
    const ProgramRun fromText = runCli(dir.filePath(QStringLiteral("other")),
                                       QStringList{QStringLiteral("--no-cache")} + arguments);
    const ProgramRun run = runCli(home, arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, fromText.err);
    QCOMPARE(run.out, fromText.out);
    // Equal outputs alone would also pass if both runs had found nothing; this word shows that the
    // entry was really answered.
    QVERIFY(run.out.contains("brilliant"));
    // Compiled again in the background, into the same name.
    const CompiledCache cache(home + QStringLiteral("/verbaloom"));
    // The run has ended before the new copy is due, so the test keeps trying until the cache
    // accepts one. With the bad seed the header's checksum does not match, and open() finds
    // nothing until then.
    QVERIFY2(within(30000, [&] { return cache.open(files, QString()) != nullptr; }),
             "the damaged copy was not compiled again");
    QCOMPARE(cache.pathFor(files, QString()), path);
    QVERIFY(wholeFile(path));
}

// These rows change something past the header, or add to the file's end. The header's checksum
// does not cover that, so a separate check of the whole file has to find it.
void TestCompiled::bodyChanged_isFoundByTheWholeFileCheck_data() {
    QTest::addColumn<QString>("where");
    for (const char* where : {"the first byte after the header", "the padding before a section",
                              "its words", "its index of words", "its answers", "its strings",
                              "its last byte", "a byte added at its end"})
        QTest::newRow(where) << QString::fromLatin1(where);
}

void TestCompiled::bodyChanged_isFoundByTheWholeFileCheck() {
    using namespace CompiledFormat;
    QFETCH(QString, where);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ThesaurusFiles files = copied(QStringLiteral("th_fixture_meanings"), dir.path());
    const QString path = CompiledCache(dir.filePath(QStringLiteral("cache"))).compile(files, {});
    QVERIFY(wholeFile(path));
    QByteArray bytes = readFile(path);
    CompiledHeader header;
    // The header is copied out of the bytes instead of being read in place, because a QByteArray's
    // data need not be aligned for it.
    std::memcpy(&header, bytes.constData(), sizeof header);
    const auto middleOf = [&](Section section) {
        const SectionPlace& place = header.sections[section];
        // A byte well inside the section: for one at offset 256 with 100 bytes it is 306, away
        // from both its neighbours.
        return qsizetype(place.offset + place.size / 2);
    };
    qsizetype at = -1;
    if (where == QStringLiteral("the first byte after the header"))
        at = qsizetype(sizeof header);
    else if (where == QStringLiteral("its words"))
        at = middleOf(WordBytes);
    else if (where == QStringLiteral("its index of words"))
        at = middleOf(WordSlots);
    else if (where == QStringLiteral("its answers"))
        at = middleOf(Answers);
    else if (where == QStringLiteral("its strings"))
        at = middleOf(Strings);
    else if (where == QStringLiteral("its last byte"))
        at = bytes.size() - 1;
    // Sections may be followed by unused bytes up to where the next begins. The loop takes the
    // first byte of the first such gap, and stops there because at is no longer negative. For the
    // other rows the condition is false from the start.
    for (std::size_t s = 1; s < SectionCount && at < 0 && where.contains(u"padding"); ++s) {
        const SectionPlace& before = header.sections[s - 1];
        if (before.offset + before.size < header.sections[s].offset)
            at = qsizetype(before.offset + before.size);
    }
    // The lowest bit is enough: the check has to find the smallest change there can be. The row
    // that adds a byte leaves at negative and makes the file longer instead.
    if (at >= 0)
        bytes[at] = char(bytes[at] ^ 0x01);
    else if (where.contains(u"added"))
        bytes += '\0';
    // Guards the test itself: if the layout had no padding, or a row's name matched no branch, an
    // unchanged file would be written and the check below would fail for the wrong reason.
    QVERIFY2(at >= 0 || where.contains(u"added"), "no such place in the file");
    writeFile(path, bytes);
    QVERIFY(!wholeFile(path));
    // Opening reads the header only: a run goes on as it would have.
    QVERIFY(CompiledThesaurus::open(path));
}

void TestCompiled::dailyTouch_touchesAWholeFileAndRemovesADamagedOne_data() {
    QTest::addColumn<bool>("damaged");
    QTest::newRow("whole: touched") << false;
    QTest::newRow("an answer's byte changed: removed") << true;
}

void TestCompiled::dailyTouch_touchesAWholeFileAndRemovesADamagedOne() {
    QFETCH(bool, damaged);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ThesaurusFiles files = copied(QStringLiteral("th_fixture_meanings"), dir.path());
    const QString home = dir.filePath(QStringLiteral("home"));
    // The folder the program uses under this home, so the run at the end of the test meets the
    // file that is compiled and damaged here.
    const CompiledCache cache(home + QStringLiteral("/verbaloom"));
    const QString path = cache.compile(files, QString());
    if (damaged) {
        QByteArray bytes = readFile(path);
        CompiledFormat::CompiledHeader header;
        // The place of the answers is read from the file's own header; the header is left as it
        // is, so the file still opens and only the check of the whole finds the change.
        std::memcpy(&header, bytes.constData(), sizeof header);
        const CompiledFormat::SectionPlace& answers = header.sections[CompiledFormat::Answers];
        const auto at = qsizetype(answers.offset + answers.size / 2);
        bytes[at] = char(bytes[at] ^ 0x04);
        writeFile(path, bytes);
    }
    // Set after the bytes are written, as writing would make the file look used today. Two days
    // are enough to make the next use the first of its day.
    QVERIFY(modifiedDaysAgo(path, 2));
    // Last used two days ago: this use is the day's.
    QVERIFY(cache.open(files, QString()));
    if (!damaged) {
        // The result is awaited, as it need not be there when open() returns. daysTo() counts
        // changes of date and not spans of 24 hours, so 0 means the file now has today's date.
        QVERIFY2(within(30000,
                        [&] {
                            return QFileInfo(path).lastModified().daysTo(
                                       QDateTime::currentDateTime()) == 0;
                        }),
                 "a whole file was not marked as used");
        QVERIFY(wholeFile(path));
        return;
    }
    // A damaged file is removed and not marked as used. Were it touched, the day's check would
    // count as done and its wrong answers would stay.
    QVERIFY2(within(30000, [&] { return !QFileInfo::exists(path); }),
             "the damaged file was not removed");
    // The next run answers from the text, and compiles it again.
    const ProgramRun run =
        runCli(home, {QStringLiteral("--thesaurus"), files.datPath, QStringLiteral("bright")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("brilliant"));
    // Two things happen after the run has answered from the text: a compile is started, and its
    // result appears under the name that was freed.
    QVERIFY2(within(30000, [&] { return cache.open(files, QString()) != nullptr; }),
             "the removed file was not compiled again");
    QVERIFY(wholeFile(path));
}

void TestCompiled::changedWhileMapped_saysSoOnceAndAnswersFromTheText_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("level");
    for (const char* change :
         {"cut after its first page", "cut to nothing", "written over in place with zeros",
          "written over in place with another compiled thesaurus"}) {
        // Level 1: lines of one word straight from the compiled file; level 2 through the server.
        for (const char* level : {"1", "2"})
            QTest::addRow("%s, level %s", change, level)
                << QString::fromLatin1(change) << QString::fromLatin1(level);
    }
}

void TestCompiled::changedWhileMapped_saysSoOnceAndAnswersFromTheText() {
    QFETCH(QString, change);
    QFETCH(QString, level);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The fixtures would be too small: parts of the file that have not been read yet must remain
    // when the change comes.
    const ThesaurusFiles files = generated(dir.path(), 3000);
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString path = CompiledCache(home + QStringLiteral("/verbaloom")).compile(files, {});
    // More than 64 pages of 4096 bytes, so a cut after the first page leaves nearly all of the
    // mapping with no file behind it.
    QVERIFY(QFileInfo(path).size() > 64 * 4096);
    const QByteArray first = "word00001\n";
    QByteArray rest;
    // Fifty headwords, 2, 63, 124 and on to 2991, spread the lookups over the whole file, so that
    // they reach pages the first line had no need of.
    for (int i = 2; i < 3000; i += 61)
        rest += "word" + QByteArray::number(i).rightJustified(5, '0') + '\n';
    // Then a line of two words, a word that is not there, one in capitals, and the first word
    // again, which was answered from the copy before the change and must be answered from the text
    // now.
    rest += "word00100 word02900\nnowhere\nWORD00500\nword00001\n";
    const QStringList arguments{QStringLiteral("--thesaurus"), files.datPath,
                                QStringLiteral("--format"),    QStringLiteral("json"),
                                QStringLiteral("--level"),     level,
                                QStringLiteral("--batch"),     QStringLiteral("-")};
    const ProgramRun fromText =
        runCli(dir.filePath(QStringLiteral("other")),
               arguments + QStringList{QStringLiteral("--no-cache")}, first + rest);
    QCOMPARE(fromText.exitCode, 0);

    QProcess batch;
    batch.setProcessEnvironment(cacheAt(home));
    batch.start(QStringLiteral(VERBALOOM_CLI), arguments);
    QVERIFY(batch.waitForStarted());
    batch.write(first);
    QByteArray out;
    // The change may come only after this answer. Made earlier, it might be met when the copy is
    // opened, where it is refused as damaged and no message about a change is due.
    while (!out.contains('\n')) {
        QVERIFY2(batch.waitForReadyRead(60000), "the first line was not answered");
        out += batch.readAllStandardOutput();
    }
    // The first line answered from the mapping, which the change then reaches.
    QFile file(path);
    // Cutting and overwriting fail in different ways: memory mapped past the end of a file cannot
    // be read at all, while overwritten pages can be read and give other bytes.
    if (change.startsWith(u"cut")) {
        QVERIFY(file.resize(change.contains(u"page") ? 4096 : 0));
    } else {
        QByteArray bytes(QFileInfo(path).size(), '\0');
        if (change.contains(u"another")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("o")));
            const ThesaurusFiles other =
                copied(QStringLiteral("th_fixture_meanings"), dir.filePath(QStringLiteral("o")));
            // Another thesaurus's copy is well formed, with a valid header of its own, so a check
            // that looks for a known beginning would accept it. It is compiled in a cache and from
            // a folder of its own, away from the copy under test.
            bytes = readFile(CompiledCache(dir.filePath(QStringLiteral("c"))).compile(other, {}));
        }
        // Truncated and written through the same name, so it is the same file that the child has
        // mapped. A new file renamed into place would leave the old contents with the child.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
    }
    // Sent only now, so these lines are looked up after the change. Closing the channel ends the
    // batch.
    batch.write(rest);
    batch.closeWriteChannel();
    QVERIFY(batch.waitForFinished(120000));
    out += batch.readAllStandardOutput();
    QByteArray err = batch.readAllStandardError();
    QCOMPARE(batch.exitCode(), fromText.exitCode);
    const QByteArray said = "verbaloom-cli: the compiled thesaurus changed while it was open (" +
                            QFile::encodeName(path) + "): answering from the text\n";
    // Many lines follow the change, but the message comes once. It is then taken out, and what
    // remains must be the messages of the run on the text.
    QCOMPARE(err.count(said), 1);
    QCOMPARE(err.replace(said, ""), fromText.err);
    // The first answer came from the copy and the later ones from the text; joined, they must
    // equal a run that used the text throughout, with no line lost or given twice.
    QCOMPARE(out, fromText.out);
}

// Every byte after the header changed in turn: what is read is checked as
// it is read, so the answers are wrong at worst.
void TestCompiled::hostileContent_givesWordsNeverACrash() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ThesaurusFiles files = copied(QStringLiteral("th_fixture_meanings"), dir.path());
    const CompiledCache cache(dir.filePath(QStringLiteral("cache")));
    const QString path = cache.compile(files, QString());
    const QByteArray whole = readFile(path);
    const QStringList asked = MyThesReader(files.datPath, files.idxPath).headwords();
    // The header is left alone, since a change there is refused when the file is opened. The step
    // is 3, so one byte in three is tried, with three values each, to keep the number of files
    // bounded.
    for (qsizetype at = qsizetype(sizeof(CompiledFormat::CompiledHeader)); at < whole.size();
         at += 3) {
        for (const char value : {char(0xff), char(0x00), char(0x7f)}) {
            // Starts again from the good bytes, so one byte at a time is wrong and changes do not
            // add up.
            QByteArray bytes = whole;
            bytes[at] = value;
            writeFile(path, bytes);
            std::unique_ptr<CompiledThesaurus> compiled = CompiledThesaurus::open(path);
            if (!compiled)
                continue;
            for (const QString& word : asked) {
                // The results are thrown away: they may be wrong words. Describing the answer
                // matters all the same, as it follows the labels, notes and text that the changed
                // byte may have spoiled.
                const std::shared_ptr<const SynonymAnswer> answer = compiled->answer(word);
                (void)described(*answer);
                (void)compiled->headwordOf(word);
            }
        }
    }
}

// A folder that cannot be made (a file stands in its place), as one that is
// read-only or full: the superuser, who writes anywhere, sees it too.
void TestCompiled::readOnlyFolder_answersFromTheTextAndSaysSoOnce() {
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    writeFile(cache.filePath(QStringLiteral("verbaloom")), "not a folder");
    QFETCH(QStringList, arguments);
    // The two input lines serve the batch row; the other row gives the same words as arguments.
    // Both must answer, and both must mention the folder once, not once for each word.
    const ProgramRun run = runCli(
        cache.path(),
        QStringList{QStringLiteral("--thesaurus"), fixture(QStringLiteral("th_fixture_utf8.dat"))} +
            arguments,
        "bright\ndark\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("brilliant"));
    QCOMPARE(run.err.count("cannot be written"), 1);
}

void TestCompiled::readOnlyFolder_answersFromTheTextAndSaysSoOnce_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a batch, which compiles first")
        << QStringList{QStringLiteral("--batch"), QStringLiteral("-")};
    QTest::newRow("a run, which leaves it for later")
        << QStringList{QStringLiteral("bright"), QStringLiteral("dark")};
}

void TestCompiled::twoCompilesAtOnce_leaveOneWholeFile() {
    if (!QFile::exists(english))
        QSKIP("the English thesaurus is not installed (mythes-en-us)");
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QStringList arguments{QStringLiteral("--compile"), QStringLiteral("--thesaurus"),
                                english};
    QProcess first;
    QProcess second;
    // Both are started before either is waited for, so that they overlap. The real thesaurus is
    // used because it takes long enough to compile for that.
    for (QProcess* process : {&first, &second}) {
        process->setProcessEnvironment(cacheAt(cache.path()));
        process->start(QStringLiteral(VERBALOOM_CLI), arguments);
    }
    for (QProcess* process : {&first, &second}) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitCode(), 0);
    }
    const QString folder = cache.filePath(QStringLiteral("verbaloom"));
    // One name, and no part left by the process that came second. That both ended with 0 means the
    // loser of the race does not report it as an error.
    QCOMPARE(compiledFiles(folder).size(), 1);
    QVERIFY(CompiledCache(folder).open(ThesaurusLocator::forDatFile(english), QString()));
}

void TestCompiled::runWithoutCompiledCopy_compilesItInTheBackground() {
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QString dat = fixture(QStringLiteral("th_fixture_utf8.dat"));
    const ProgramRun run =
        runCli(cache.path(), {QStringLiteral("--thesaurus"), dat, QStringLiteral("bright")});
    QCOMPARE(run.exitCode, 0);
    // Nothing is said about the missing copy or the compile that was started: for the user this is
    // an ordinary run.
    QCOMPARE(run.err, QByteArray());
    const CompiledCache compiled(cache.filePath(QStringLiteral("verbaloom")));
    // The compile outlives the run that started it, so its file can appear at some time after
    // runCli has returned.
    QVERIFY2(within(30000,
                    [&] {
                        return compiled.open(ThesaurusLocator::forDatFile(dat), QString()) !=
                               nullptr;
                    }),
             "no compiled copy appeared");
    // The next run answers from it, alike.
    const ProgramRun again =
        runCli(cache.path(), {QStringLiteral("--thesaurus"), dat, QStringLiteral("bright")});
    QCOMPARE(again.out, run.out);
}

void TestCompiled::killedCompile_leavesNothingBehind() {
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QString folder = cache.filePath(QStringLiteral("verbaloom"));
    const QString dat = fixture(QStringLiteral("th_fixture_utf8.dat"));
    QProcessEnvironment environment = cacheAt(cache.path());
    // This variable makes the program stop itself once the file is written and before it gets a
    // name, which gives the test a fixed moment at which to kill it.
    environment.insert(QStringLiteral("VERBALOOM_TEST_STOP_UNNAMED"), QStringLiteral("1"));
    QProcess compile;
    compile.setProcessEnvironment(environment);
    compile.start(QStringLiteral(VERBALOOM_CLI),
                  {QStringLiteral("--compile"), QStringLiteral("--background"),
                   QStringLiteral("--thesaurus"), dat});
    QVERIFY(compile.waitForStarted());
    // Held with its whole file written but not yet named.
    const QString proc = QStringLiteral("/proc/%1/").arg(compile.processId());
    QVERIFY2(within(60000,
                    [&] {
                        // A stopped process shows the state T here. Waiting for it, rather than
                        // for a length of time, means the kill comes neither before the file is
                        // written nor after it is named.
                        const QByteArray stat = readFile(proc + QStringLiteral("stat"));
                        const qsizetype state = stat.lastIndexOf(')') + 2;
                        return state > 1 && state < stat.size() && stat.at(state) == 'T';
                    }),
             "the compile never reached its unnamed file");
    QStringList unnamed;
    // The open file has no name in any folder, so it is looked for among the process's
    // descriptors. QDir::System is needed because a link to a file without a name leads nowhere,
    // and QDir leaves such links out otherwise.
    for (const QString& fd :
         QDir(proc + QStringLiteral("fd"))
             .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        // readlink adds no terminating zero and gives the length, which is why the text is built
        // from size. A failure gives -1 and is taken as an empty text, which matches nothing
        // below.
        const ssize_t size =
            ::readlink(QFile::encodeName(proc + QStringLiteral("fd/") + fd).constData(), target,
                       sizeof target);
        const QString link = QFile::decodeName(QByteArray(target, size > 0 ? size : 0));
        // Linux adds " (deleted)" to the link of an open file that has no name. The folder at the
        // beginning tells the compile's file from other such files.
        if (link.startsWith(folder + u'/') && link.endsWith(QStringLiteral(" (deleted)")))
            unnamed.append(link);
    }
    // Proves that the moment was the right one: the file was there, in the cache folder, and
    // without a name. Otherwise an empty folder after the kill would show nothing.
    QCOMPARE(unnamed.size(), 1);
    // SIGKILL also ends a stopped process and cannot be caught, so the program has no chance to
    // clean up. The system frees the unnamed file when its last descriptor is closed.
    SIGNAL_CHILD(compile, SIGKILL);
    QVERIFY(compile.waitForFinished());
    QCOMPARE(compile.exitStatus(), QProcess::CrashExit);
    QCOMPARE(compiledFiles(folder), QStringList());
    // And the next compile is not kept from running.
    const ProgramRun after =
        runCli(cache.path(), {QStringLiteral("--compile"), QStringLiteral("--thesaurus"), dat});
    // The lock that the killed process held went with it. The variable is not set for this run, so
    // it goes through to the end.
    QCOMPARE(after.exitCode, 0);
    QCOMPARE(compiledFiles(folder).size(), 1);
}

void TestCompiled::compileAndNoCache_doWhatTheySay() {
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QString dat = fixture(QStringLiteral("th_fixture_utf8.dat"));
    const ProgramRun compiled =
        runCli(cache.path(), {QStringLiteral("--compile"), QStringLiteral("--thesaurus"), dat});
    QCOMPARE(compiled.exitCode, 0);
    // With --compile the program prints the path of the copy followed by a line end, which
    // trimmed() takes off.
    const QString path = compiled.outText().trimmed();
    QVERIFY2(path.startsWith(cache.filePath(QStringLiteral("verbaloom/"))), qPrintable(path));
    QVERIFY(QFileInfo(path).isFile());

    // With --no-cache the text answers, alike, and nothing is left to be compiled.
    QTemporaryDir other;
    QVERIFY(other.isValid());
    const ProgramRun fromText =
        runCli(other.path(), {QStringLiteral("--no-cache"), QStringLiteral("--thesaurus"), dat,
                              QStringLiteral("bright")});
    const ProgramRun fromCompiled =
        runCli(cache.path(), {QStringLiteral("--thesaurus"), dat, QStringLiteral("bright")});
    QCOMPARE(fromText.out, fromCompiled.out);
    // Shows that something does not happen, so there is nothing to wait for: half a second gives a
    // compile started in the background time to make the folder.
    QTest::qWait(500);
    QVERIFY(!QFileInfo::exists(other.filePath(QStringLiteral("verbaloom"))));

    // Compiling takes no words to look up; the two together are a mistake in the arguments and
    // give the exit code 2, not the 1 of a compile that failed.
    const ProgramRun refused =
        runCli(cache.path(), {QStringLiteral("--compile"), QStringLiteral("bright")});
    QCOMPARE(refused.exitCode, 2);
}

void TestCompiled::untrustedCopy_isLeftAloneAndTheTextAnswers_data() {
    QTest::addColumn<QString>("changed"); // "file" or "folder"
    QTest::addColumn<int>("mode");        // given to it; -1: kept
    QTest::addColumn<bool>("otherOwner"); // given to another user
    QTest::newRow("a file of another user") << QStringLiteral("file") << -1 << true;
    // The modes are octal. 0664 lets the group write and 0646 everyone else; each is a row of its
    // own, since a check of one bit would miss the other.
    QTest::newRow("a file others in its group can write")
        << QStringLiteral("file") << 0664 << false;
    QTest::newRow("a file anyone can write") << QStringLiteral("file") << 0646 << false;
    QTest::newRow("a folder of another user") << QStringLiteral("folder") << -1 << true;
    // In a folder at 1777 others cannot remove the user's file, but they can put files of their
    // own there, so the folder is refused all the same.
    QTest::newRow("a folder shared at 1777") << QStringLiteral("folder") << 01777 << false;
    QTest::newRow("a folder others in its group can write")
        << QStringLiteral("folder") << 0770 << false;
}

// A copy someone else could have changed gives their words: it is neither
// read nor replaced, and the run says once why it answers from the text.
void TestCompiled::untrustedCopy_isLeftAloneAndTheTextAnswers() {
    QFETCH(QString, changed);
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("giving a file to another user takes the superuser");
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QString dat = fixture(QStringLiteral("th_fixture_utf8.dat"));
    const ProgramRun compiled =
        runCli(cache.path(), {QStringLiteral("--compile"), QStringLiteral("--thesaurus"), dat});
    QCOMPARE(compiled.exitCode, 0);
    const QString path = compiledPathOf(cache.path(), dat);
    // The forged copy still opens, as the header is unchanged, so the new word would be printed if
    // the copy were used. That is what makes its absence below mean something.
    replaceWord(path, "brilliant", "EVILLIANT");
    const QByteArray forged = readFile(path);
    // The message has to name what is at fault, the file or the folder that holds it, so target is
    // also what the message is searched for.
    const QString target = changed == QStringLiteral("file") ? path : QFileInfo(path).path();
    if (mode >= 0)
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);
    // Any id but the one the test runs as will do. The test runs as the superuser here, or it was
    // skipped above.
    if (otherOwner)
        QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);

    // A single run and a batch are both tried: the first would leave a compile to the background,
    // the second would compile before it answers, and neither may touch the copy.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("bright")},
          QStringList{QStringLiteral("--batch"), QStringLiteral("-")}}) {
        const ProgramRun run = runCli(
            cache.path(), QStringList{QStringLiteral("--thesaurus"), dat} + arguments, "bright\n");
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("brilliant") && !run.out.contains("EVILLIANT"),
                 run.out.constData());
        QCOMPARE(run.err.count("verbaloom-cli: the compiled thesaurus is not used ("), 1);
        QVERIFY2(run.errText().contains(target), run.err.constData());
        // The same bytes as before the run: the program did not write its own copy over a file it
        // does not accept.
        QCOMPARE(readFile(path), forged);
    }
}

void TestCompiled::fifoInTheCache_neverHoldsARunUp_data() {
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("a FIFO") << false;
    QTest::newRow("a link to a FIFO") << true;
}

// In the compiled file's place: opened without waiting for a writer, and
// taken for a damaged copy, which the compile started later replaces.
void TestCompiled::fifoInTheCache_neverHoldsARunUp() {
    QFETCH(bool, throughLink);
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QString dat = fixture(QStringLiteral("th_fixture_utf8.dat"));
    const QString path = compiledPathOf(cache.path(), dat);
    // The folder has to be one the program accepts, or it would refuse the folder and never come
    // to the FIFO. A result of 0 means it was made.
    QCOMPARE(PrivateFolder::make(QFileInfo(path).path()), 0);
    // In the second row the FIFO lies outside the program's folder and a link stands in the file's
    // place, so looking at the link alone would not show what is behind it.
    const QString fifo = throughLink ? cache.filePath(QStringLiteral("fifo")) : path;
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (throughLink)
        QVERIFY(QFile::link(fifo, path));

    // A shorter limit than runCli has, as waiting is the very failure looked for: opening a FIFO
    // to read normally blocks until someone opens it to write, and nobody does here.
    const ProgramRun run =
        runProgram(QStringLiteral(VERBALOOM_CLI),
                   {QStringLiteral("--thesaurus"), dat, QStringLiteral("bright")},
                   cacheAt(cache.path()), {}, 20000);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("brilliant"));
    // Like a missing copy, this is put right in the background without a word to the user.
    QCOMPARE(run.err, QByteArray());
    const CompiledCache compiled(CompiledCache::folderIn(cache.path()));
    QVERIFY2(within(30000,
                    [&] {
                        return compiled.open(ThesaurusLocator::forDatFile(dat), QString()) !=
                               nullptr;
                    }),
             "the FIFO was not replaced by a compiled copy");
}

// A relative $XDG_CACHE_HOME would put the cache below whatever folder a run
// starts in: the default, ~/.cache, is taken instead.
void TestCompiled::relativeCacheHome_isIgnored() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString working = dir.filePath(QStringLiteral("working"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(working));
    QProcessEnvironment environment = cacheAt(QStringLiteral("relative/cache"));
    environment.insert(QStringLiteral("HOME"), home);
    // Encoded before the child is started: between fork and exec a child should do no more than
    // simple system calls, and encoding the name allocates memory.
    const QByteArray workingFolder = QFile::encodeName(working);
    const ProgramRun run =
        runProgram(QStringLiteral(VERBALOOM_CLI),
                   {QStringLiteral("--compile"), QStringLiteral("--thesaurus"),
                    fixture(QStringLiteral("th_fixture_utf8.dat"))},
                   environment, [workingFolder] { (void)::chdir(workingFolder.constData()); });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.outText().startsWith(home + QStringLiteral("/.cache/verbaloom/")),
             run.out.constData());
    // Nothing was made below the working folder, hidden entries included, so the relative path was
    // not used even for a moment.
    QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestCompiled::cacheFolder_isTheUsersAloneWhateverTheUmask_data() {
    QTest::addColumn<int>("umask");
    // The two ends: 0 takes nothing away, so folders made with default permissions would be open
    // to all; 0277 turns a requested 0700 into 0500, in which the owner cannot create files.
    QTest::newRow("umask 000") << 0;
    QTest::newRow("umask 277, the owner's own write taken") << 0277;
}

// The folder, and the folders made on the way to it, as the XDG
// specification asks: 0700.
void TestCompiled::cacheFolder_isTheUsersAloneWhateverTheUmask() {
    QFETCH(int, umask);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // None of these folders exists yet, so the program has to make them all, and the mode of each
    // can be checked.
    const QString cacheHome = dir.filePath(QStringLiteral("made/on/the/way"));
    const ProgramRun run = runProgram(QStringLiteral(VERBALOOM_CLI),
                                      {QStringLiteral("--compile"), QStringLiteral("--thesaurus"),
                                       fixture(QStringLiteral("th_fixture_utf8.dat"))},
                                      cacheAt(cacheHome), [umask] { ::umask(mode_t(umask)); });
    QCOMPARE(run.exitCode, 0);
    for (const QString& folder :
         {dir.filePath(QStringLiteral("made")), cacheHome, CompiledCache::folderIn(cacheHome),
          CompiledCache::folderIn(cacheHome) + u'/' + CompileLock::folderName}) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
        // The mask covers the special bits as well as the permissions, so a folder that had gained
        // a sticky or set-group bit would fail too.
        QCOMPARE(status.st_mode & 07777, mode_t(0700));
    }
}

// Anyone who can read a thesaurus could hold a lock on it: the lock is the
// user's own, in the cache folder.
void TestCompiled::compileLock_isInTheCacheFolderNotOnTheThesaurus() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ThesaurusFiles files = copied(QStringLiteral("th_fixture_utf8"), dir.path());
    const QString cacheHome = dir.filePath(QStringLiteral("cache"));
    const CompiledCache cache(CompiledCache::folderIn(cacheHome));
    const QStringList background{QStringLiteral("--compile"), QStringLiteral("--background"),
                                 QStringLiteral("--thesaurus"), files.datPath};

    const int source = ::open(QFile::encodeName(files.datPath).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(source >= 0);
    // An exclusive lock needs no more than a descriptor open for reading, which anyone who can
    // read the thesaurus can get. It is held while the compile below runs.
    QCOMPARE(::flock(source, LOCK_EX), 0);
    QCOMPARE(runCli(cacheHome, background).exitCode, 0);
    ::close(source);
    QVERIFY2(cache.open(files, QString()), "a lock on the thesaurus held the compile up");

    // Held in the cache folder, it makes a compile give way.
    QVERIFY(QFile::remove(cache.pathFor(files, QString())));
    // The name of the lock file is that of the compiled file with an extension, so compiles of
    // different thesauri do not hold each other up. The object has to live until the run below has
    // ended.
    CompileLock held = cache.lock(files, QString());
    QCOMPARE(held.take(false), CompileLock::Taken::Yes);
    QVERIFY(QFileInfo::exists(cache.folder() + u'/' + CompileLock::folderName + u'/' +
                              QFileInfo(cache.pathFor(files, QString())).fileName() +
                              CompileLock::extension));
    // Giving way is no failure: another process is taken to be making the copy, so the exit code
    // is 0 although none was written.
    QCOMPARE(runCli(cacheHome, background).exitCode, 0);
    QVERIFY(!QFileInfo::exists(cache.pathFor(files, QString())));
}

void TestCompiled::failedCompile_isNotTriedAgainUntilTheSourceChanges_data() {
    // The thesaurus's text after its encoding line; none: th_fixture_utf8, with its index.
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("addressSpace"); // the detached compile's limit, when set
    QTest::addColumn<bool>("folderInItsPlace");
    QByteArray repeated;
    // The same term over and over: eight bytes of answer for every two of text.
    for (int entry = 0; entry < 12; ++entry)
        repeated += "word" + QByteArray::number(entry) + "|1\n(noun)" +
                    QByteArray("|a").repeated(4000) + '\n';
    QTest::newRow("larger than 1.5 times its text") << repeated << QString() << false;
    // Less than the process holds: mapping the index cannot but fail.
    QTest::newRow("more memory than the compile may take")
        << QByteArray() << QString::number(16 * 1024 * 1024) << false;
    QTest::newRow("a folder in the compiled file's place") << QByteArray() << QString() << true;
}

// A compile that fails leaves a marker for the sources it failed on: no
// detached compile, and no batch, tries again until they change.
void TestCompiled::failedCompile_isNotTriedAgainUntilTheSourceChanges() {
    QFETCH(QByteArray, entries);
    QFETCH(QString, addressSpace);
    QFETCH(bool, folderInItsPlace);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's own allocator maps memory anywhere in the run, and
    // past a small limit it gives up on the program instead.
    if (!addressSpace.isEmpty())
        QSKIP("an address-space limit stops AddressSanitizer's own allocator");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString dat = dir.filePath(QStringLiteral("th_xx_XX.dat"));
    // Rows without entries start from a good fixture, so their failure comes from the limit or the
    // folder and not from the text.
    if (entries.isEmpty())
        dat = copied(QStringLiteral("th_fixture_utf8"), dir.path()).datPath;
    else
        writeFile(dat, "UTF-8\n" + entries);
    const QString cacheHome = dir.filePath(QStringLiteral("cache"));
    const QString path = compiledPathOf(cacheHome, dat);
    const QString marker = path + CompiledCache::failedMark;
    // A file cannot be renamed over a folder, so the compile does all its work and fails at the
    // very last step.
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(path));
    QProcessEnvironment limited = cacheAt(cacheHome);
    if (!addressSpace.isEmpty())
        limited.insert(QStringLiteral("VERBALOOM_TEST_COMPILE_ADDRESS_SPACE"), addressSpace);
    const auto compileDetached = [&] {
        return runProgram(QStringLiteral(VERBALOOM_CLI),
                          {QStringLiteral("--compile"), QStringLiteral("--background"),
                           QStringLiteral("--thesaurus"), dat},
                          limited);
    };

    const ProgramRun failed = compileDetached();
    // A failed compile in the background gives the exit code 1 and no message, as nobody would be
    // there to read it; the reason is kept in the marker.
    QCOMPARE(failed.exitCode, 1);
    QCOMPARE(failed.err, QByteArray());
    // isFile() is used rather than exists() because in one row a folder stands at this path.
    QVERIFY(!QFileInfo(path).isFile());
    QVERIFY2(readFile(marker).contains("gave up: "), readFile(marker).constData());
    const quint64 markerInode = inodeOf(marker);

    // Neither tries again: a new failure would write a new marker, a
    // compile that works (the batch's has no limit on its memory) a copy.
    QCOMPARE(compileDetached().exitCode, 0);
    const ProgramRun batch = runCli(
        cacheHome,
        {QStringLiteral("--thesaurus"), dat, QStringLiteral("--batch"), QStringLiteral("-")},
        entries.isEmpty() ? QByteArray("bright\n") : entries.left(entries.indexOf('|')) + '\n');
    QCOMPARE(batch.exitCode, 0);
    QCOMPARE(batch.err, QByteArray());
    // The marker was not replaced. Together with the missing file, this shows that neither run
    // compiled, whether it would have failed or not.
    QCOMPARE(inodeOf(marker), markerInode);
    QVERIFY(!QFileInfo(path).isFile());

    // Changed, the thesaurus is compiled again.
    QFile source(dat);
    QVERIFY(source.open(QIODevice::Append));
    // Changes the size and the time of the source, so the marker, which holds for the old state,
    // no longer applies. The entry is too small to make the row with many terms pass.
    source.write("zebra|1\n(noun)|striped horse\n");
    source.close();
    // Read before the next compile and compared by contents. The exit code of that compile is not
    // looked at, because what made it fail the first time is still in place.
    const QByteArray gaveUpOn = readFile(marker);
    compileDetached();
    // A new marker may take the old one's inode: its stamps tell it apart.
    QVERIFY2(readFile(marker) != gaveUpOn, "the changed thesaurus was not compiled again");
}

// Two batches on an empty cache: the second waits for the first's compile,
// saying so on its terminal, and answers from the copy it made. The first is
// held with its file written but not named; a second compile would stop the
// same way.
void TestCompiled::twoBatchesAtOnce_makeOneCompile() {
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QString dat = fixture(QStringLiteral("th_fixture_utf8.dat"));
    const QStringList arguments{QStringLiteral("--thesaurus"), dat, QStringLiteral("--batch"),
                                QStringLiteral("-")};
    const QByteArray lines = "bright\ndark\n";
    QProcessEnvironment environment = cacheAt(cache.path());
    // Set for both batches. The first is let go on later; the second must never reach the place
    // where the variable takes effect.
    environment.insert(QStringLiteral("VERBALOOM_TEST_STOP_UNNAMED"), QStringLiteral("1"));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(VERBALOOM_CLI), arguments);
    QVERIFY(first.waitForStarted());
    first.write(lines);
    first.closeWriteChannel();
    // From here the first batch holds the lock and has nothing to show for it yet, which is the
    // situation the second one has to meet.
    QVERIFY2(within(60000, [&] { return stateOf(first) == 'T'; }),
             "the first batch never reached its unnamed file");

    int master = -1;
    int slave = -1;
    // The second batch gets one end of a terminal as its standard error, since the waiting message
    // is meant for a terminal. The test closes its own copy of that end after the start, so that
    // reading ends when the program does.
    QCOMPARE(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    QProcess second;
    second.setProcessEnvironment(environment);
    // Runs in the child before the program starts and puts the terminal in place of the pipe that
    // QProcess would use for errors.
    second.setChildProcessModifier([slave] { ::dup2(slave, STDERR_FILENO); });
    second.start(QStringLiteral(VERBALOOM_CLI), arguments);
    QVERIFY(second.waitForStarted());
    ::close(slave);
    second.write(lines);
    second.closeWriteChannel();
    QByteArray shown;
    // Waits at most the given time for the first bytes and then takes what is already there
    // without waiting, as the time is set to 0 after a read. The text is gathered in shown, so a
    // message that arrives in pieces is found whole.
    const auto readTerminal = [&](int milliseconds) {
        pollfd readable{master, POLLIN, 0};
        char buffer[4096];
        while (::poll(&readable, 1, milliseconds) > 0) {
            const ssize_t count = ::read(master, buffer, sizeof buffer);
            if (count <= 0)
                break; // EIO once the program's side is closed
            shown.append(buffer, count);
            milliseconds = 0;
        }
    };
    QVERIFY2(within(60000,
                    [&] {
                        readTerminal(0);
                        return shown.contains("waiting for another process to compile");
                    }),
             shown.constData());
    // Lets the first batch name its file and release the lock, which the second is waiting for.
    SIGNAL_CHILD(first, SIGCONT);
    QVERIFY2(within(60000,
                    [&] {
                        // The terminal is emptied on each round, or a program with much to say
                        // could block on it. The wait ends in one of two ways: the second batch is
                        // finished, or it has stopped with a file of its own.
                        readTerminal(0);
                        return second.state() == QProcess::NotRunning || stateOf(second) == 'T';
                    }),
             "the second batch never ended");
    // Stopped means that it was compiling. It is killed first, since a stopped process does not
    // end by itself.
    if (second.state() != QProcess::NotRunning) {
        SIGNAL_CHILD(second, SIGKILL);
        QFAIL("the second batch compiled too");
    }
    ::close(master);
    // The event loop that ran in within() may have noticed the end already, and waitForFinished()
    // gives false for a process that is not running, so the state is asked first.
    QVERIFY(first.state() == QProcess::NotRunning || first.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    const QByteArray fromText =
        runCli(cache.path(), arguments + QStringList{QStringLiteral("--no-cache")}, lines).out;
    // Whoever made the copy, both batches must print what the text gives, and the copy is the only
    // file left.
    QCOMPARE(first.readAllStandardOutput(), fromText);
    QCOMPARE(second.readAllStandardOutput(), fromText);
    QCOMPARE(compiledFiles(CompiledCache::folderIn(cache.path())).size(), 1);
}

// A part left between naming and renaming is removed once its process has
// ended; a process that gets its id later is not kept from compiling.
void TestCompiled::leftoverPart_isRemovedOnceItsProcessHasEnded() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ThesaurusFiles files = copied(QStringLiteral("th_fixture_utf8"), dir.path());
    const CompiledCache cache(dir.filePath(QStringLiteral("cache")));
    const QString path = cache.compile(files, QString());
    QProcess ended;
    // A program that ends at once serves to get the id of a process that existed and is gone.
    ended.start(QStringLiteral("/bin/true"));
    QVERIFY(ended.waitForStarted());
    // Has to be read while QProcess still counts the child as running: afterwards processId()
    // gives 0.
    const qint64 endedId = ended.processId();
    QVERIFY(ended.waitForFinished());
    const QString gone = path + WholeFileWriter::partMark + QString::number(endedId);
    const QString running = path + WholeFileWriter::partMark + QString::number(::getpid());
    // The name goes on after the process id, so the id has to be read as far as the '-' and not to
    // the end of the name.
    writeFile(gone + QStringLiteral("-5a5a"), "left by a stopped compile");
    // The test's own process stands for one that is still writing: its id is in use, so this part
    // must stay.
    writeFile(running, "named as this process would have named it");

    // Clearing up is part of a compile, so a second one is run over the copy that is already
    // there.
    cache.compile(files, QString());
    QVERIFY(!QFileInfo::exists(gone + QStringLiteral("-5a5a")));
    QVERIFY2(QFileInfo::exists(running), "a part of a process that runs was removed");
    QVERIFY(cache.open(files, QString()));
}

// As the tests wait with qWait and use QProcess, an application object is needed; this main()
// makes one that needs no display.
QTEST_GUILESS_MAIN(TestCompiled)
#include "TestCompiled.moc"
