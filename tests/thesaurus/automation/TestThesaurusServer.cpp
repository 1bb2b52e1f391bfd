// SPDX-License-Identifier: MIT
// The thesaurus server in the shape of the word processor's automation
// objects, its retry after a damaged entry, and where the thesaurus is found.

#include "tests/TestFiles.h"
#include "tests/Thrown.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/SynonymExpansion.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/automation/MyThesServer.h"
#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/automation/WordApplication.h"
#include "thesaurus/compiled/CompiledCache.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Keeps what a client would show the user as "caption: text", in order of arrival, so that a test
// can count the messages and check how one begins. Nothing waits for an answer, so a lookup that
// reports a failure runs on to its result.
class RecordingNotifier : public MessageNotifier {
public:
    void showMessage(const QString& text, const QString& caption) override {
        messages.append(caption + QStringLiteral(": ") + text);
    }
    QStringList messages;
};

} // namespace

// The server tests build their own MyThesServer over a .dat file, so no open application or
// failure carries over between them. Some call open() and the application directly and catch the
// EOleException; others go through ThesaurusClient, where a failure turns into a notifier message
// or an empty answer. Tests that change a file work in a QTemporaryDir, as the fixtures are
// shared.
class TestThesaurusServer : public QObject {
    Q_OBJECT

private slots:
    void server_answersInShapeOfWordApplication();
    void server_otherLanguage_isCallFailureNamingIt();
    void server_malformedEntry_isCallFailureAndNextOpenReadsAfresh();
    void entryBySpelling_answeredFromTheCompiledCopyAlone();
    void compiledCopyChanged_toldOnceAndTextReadUntilAnotherLanguage();
    void retryAfterMalformedEntry_readsFilesAgain();
    void wordsOfAnEarlierServer_areLookedUpByTheirText();
    void headwordQuery_damagedIndex_retriedOnFreshServer();
    void locator_findsPreferredFileAndIndexBesideIt();
    void locator_notFoundMessage_namesFilesPlacesAndPackage();
};

void TestThesaurusServer::server_answersInShapeOfWordApplication() {
    MyThesServer server(fixture(QStringLiteral("th_fixture_utf8.dat")));
    const ThesaurusLanguage english;
    const std::shared_ptr<IWordApplication> application = server.open(english);
    const std::shared_ptr<ISynonymInfo> info =
        application->SynonymInfo(QStringLiteral("Bright"), english);
    // Meanings are counted from 1 in this interface: with a count of 2, SynonymList takes 1 and 2,
    // and the loop below asks for the nearest numbers on either side, 0 and 3.
    QCOMPARE(info->MeaningCount(), 2);
    QCOMPARE(info->SynonymList(2), (QStringList{QStringLiteral("Smart"), QStringLiteral("clever"),
                                                QStringLiteral("brilliant")}));
    // A word without an entry is an answer with no meanings. It is neither a null pointer nor an
    // exception, so callers may use the result straight away.
    QCOMPARE(application->SynonymInfo(QStringLiteral("nowhere"), english)->MeaningCount(), 0);
    for (int meaning : {0, 3}) {
        // The error code is checked as well as the type, because EOleException is also what a
        // damaged entry or a wrong language raises.
        const auto failure = thrown<EOleException>([&] { info->SynonymList(meaning); });
        QVERIFY2(failure, "a meaning out of range was answered");
        QCOMPARE(failure->errorCode(), OleError::InvalidArgument);
    }
}

void TestThesaurusServer::server_otherLanguage_isCallFailureNamingIt() {
    MyThesServer server(fixture(QStringLiteral("th_fixture_utf8.dat")));
    const std::shared_ptr<IWordApplication> application = server.open(ThesaurusLanguage());
    // Opening has already succeeded here; it is the lookup that compares languages, so the
    // exception has to come from SynonymInfo and not from open().
    const auto failure = thrown<EOleException>([&] {
        application->SynonymInfo(QStringLiteral("bright"),
                                 ThesaurusLanguage(QStringLiteral("de_DE")));
    });
    QVERIFY2(failure, "German was answered");
    QVERIFY2(failure->message().contains(QStringLiteral("de_DE")), failure->what());
}

void TestThesaurusServer::server_malformedEntry_isCallFailureAndNextOpenReadsAfresh() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    const QString idxPath = dir.filePath(QStringLiteral("th.idx"));
    writeFile(datPath, readFile(fixture(QStringLiteral("th_fixture_utf8.dat"))));
    // The index gives each headword the byte offset of its entry in the .dat. Moving 192 to 193
    // makes that lookup start one byte late, past the beginning of its line, while the other
    // offsets still hold.
    writeFile(idxPath,
              readFile(fixture(QStringLiteral("th_fixture_utf8.idx"))).replace("|192", "|193"));

    MyThesServer server(datPath);
    const ThesaurusLanguage english;
    const std::shared_ptr<IWordApplication> application = server.open(english);
    // The damage shows only when the entry itself is read: opening succeeds and "bright", whose
    // offset was not touched, is still answered in full.
    QCOMPARE(application->SynonymInfo(QStringLiteral("bright"), english)->MeaningCount(), 2);
    // As long as nothing has failed, open() for the same language hands back the same application
    // object.
    QCOMPARE(server.open(english), application);
    const auto failure =
        thrown<EOleException>([&] { application->SynonymInfo(QStringLiteral("dark"), english); });
    QVERIFY2(failure, "a malformed entry was answered");
    // The message leads with the .dat path and the line where reading went wrong, which is what a
    // user needs to find the entry. The file at fault here is the index, but the text is where it
    // is noticed.
    QVERIFY2(failure->message().startsWith(datPath + QStringLiteral(", line 7: ")),
             failure->what());
    // The failed lookup made the server drop its application, so this one is new. The comparison
    // can be relied on because application still owns the old object, whose address cannot be used
    // again meanwhile.
    QVERIFY(server.open(english) != application);
}

// The one-word lines of a batch take their entry from the compiled copy; read
// as text, the thesaurus answers none and the lines go the longer way.
void TestThesaurusServer::entryBySpelling_answeredFromTheCompiledCopyAlone() {
    const QString datPath = fixture(QStringLiteral("th_fixture_utf8.dat"));
    const ThesaurusLanguage english;
    MyThesServer text(datPath);
    QVERIFY(!text.open(english)->EntryOf("bright"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const CompiledCache cache(dir.path());
    // The copy has to exist before open() is called below. It is compiled for the same
    // ThesaurusFiles the server works out from datPath, or the cache would not find it.
    cache.compile(ThesaurusLocator::forDatFile(datPath), QString());
    MyThesServer compiled(datPath);
    bool fromCompiled = false;
    // The callback runs when a thesaurus is opened and says whether the compiled copy was taken.
    // Without this flag, a fall back to the text would show only as a missing entry further down.
    compiled.useCompiled(cache, [&](const ThesaurusFiles&, const QString&, bool fromCopy) {
        fromCompiled = fromCopy;
    });
    const std::shared_ptr<IWordApplication> application = compiled.open(english);
    QVERIFY(fromCompiled);
    const std::optional<SpelledEntry> entry = application->EntryOf("bright");
    QVERIFY(entry);
    // Both ids belong to the entry's own table and mean nothing in another one, so they are turned
    // into text through entry->table.
    QCOMPARE(entry->table->text(entry->seed), QStringLiteral("bright"));
    QCOMPARE(entry->table->text(entry->headword), QStringLiteral("bright"));
    const std::shared_ptr<const SynonymAnswer> whole =
        application->SynonymInfo(QStringLiteral("bright"), english)->WholeAnswer();
    QVERIFY(whole);
    // The short way must give the words of the long way in the same order: entry->words is
    // compared with the merged words of the whole answer. The check that it is not empty keeps two
    // empty lists from passing as equal.
    QVERIFY(std::ranges::equal(entry->words, whole->merged()));
    QVERIFY(!entry->words.empty());
    QVERIFY(!application->EntryOf("nowhere"));
}

// A compiled copy written over under its mapping fails the call; the retry's
// thesaurus, and those after it, read the text, until the window's language
// changes and the next compiled copy is trusted again.
void TestThesaurusServer::compiledCopyChanged_toldOnceAndTextReadUntilAnotherLanguage() {
    const QString datPath = fixture(QStringLiteral("th_fixture_utf8.dat"));
    const ThesaurusFiles files = ThesaurusLocator::forDatFile(datPath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const CompiledCache cache(dir.path());
    const QString path = cache.compile(files, QString());
    MyThesServer server(datPath);
    // One value is added per thesaurus opened, so the list records the order in which the compiled
    // copy and the text were used.
    QList<bool> fromCompiled;
    server.useCompiled(cache, [&](const ThesaurusFiles&, const QString&, bool fromCopy) {
        fromCompiled.append(fromCopy);
    });
    QStringList told;
    server.whenCompiledDamaged([&](const QString& compiledPath) { told.append(compiledPath); });
    const ThesaurusLanguage english;
    const ThesaurusLanguage german(QStringLiteral("de_DE"));
    const QString bright = QStringLiteral("bright");

    std::shared_ptr<IWordApplication> application = server.open(english);
    QCOMPARE(application->SynonymInfo(bright, english)->MeaningCount(), 2);
    // The zeros are as long as the file was, so its size gives nothing away: the change has to be
    // noticed from the contents while the server still has the copy open.
    writeFile(path, QByteArray(QFileInfo(path).size(), '\0'));
    QVERIFY2(thrown<EOleException>([&] { application->SynonymInfo(bright, english); }),
             "a changed compiled copy was answered");
    // Compiled afresh: only another language trusts a compiled copy again.
    cache.compile(files, QString());
    application = server.open(english);
    QCOMPARE(application->SynonymInfo(bright, english)->MeaningCount(), 2);
    // EntryOf answers from a compiled copy alone, so an empty result shows that this application
    // reads the text, although a good copy is in the cache again.
    QVERIFY(!application->EntryOf("bright"));
    QCOMPARE(told, QStringList{path});
    QCOMPARE(server.open(german)->SynonymInfo(bright, german)->MeaningCount(), 2);
    QCOMPARE(server.open(english)->SynonymInfo(bright, english)->MeaningCount(), 2);
    // Four opens: English from the copy (true), English again after the damage (false), German
    // from the new copy (true), and English once more, from the copy (true). Going back to English
    // does not bring the distrust back.
    QCOMPARE(fromCompiled, (QList<bool>{true, false, true, true}));
    QCOMPARE(told, QStringList{path});
}

void TestThesaurusServer::retryAfterMalformedEntry_readsFilesAgain() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    const QString idxPath = dir.filePath(QStringLiteral("th.idx"));
    const QByteArray idx = readFile(fixture(QStringLiteral("th_fixture_utf8.idx")));
    writeFile(datPath, readFile(fixture(QStringLiteral("th_fixture_utf8.dat"))));
    // The replacement is made in a temporary copy, so that idx keeps the good bytes for the repair
    // further down.
    writeFile(idxPath, QByteArray(idx).replace("|192", "|193"));
    MyThesServer server(datPath);

    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, server);
    client.CreateWordApp();
    // The client turns the server's exception into one message and an empty list; nothing is
    // thrown at the caller.
    QVERIFY(client.LoadSynonyms(QStringLiteral("dark")).isEmpty());
    QCOMPARE(notifier.messages.size(), 1);
    QVERIFY2(notifier.messages.first().startsWith(
                 QStringLiteral("Error: Problem with MS Word application\r\n") + datPath +
                 QStringLiteral(", line 7: ")),
             qPrintable(notifier.messages.first()));

    // Repaired on disk (a finished upgrade): the retry's new server reads it.
    writeFile(idxPath, idx);
    QCOMPARE(client.LoadSynonyms(QStringLiteral("dark")).words(),
             QStringList{QStringLiteral("dim")});
    // Still the one message from before: the lookup that worked after the repair reported nothing.
    QCOMPARE(notifier.messages.size(), 1);
}

void TestThesaurusServer::wordsOfAnEarlierServer_areLookedUpByTheirText() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    // Three entries and no index file beside them: a gives b and c, b gives a and d, c gives e.
    // The expected lists below follow from these.
    writeFile(datPath, "UTF-8\na|1\n(adj)|b|c\nb|1\n(adj)|a|d\nc|1\n(adj)|e\n");
    MyThesServer firstServer(datPath);
    RecordingNotifier notifier;
    ThesaurusClient firstClient(nullptr, notifier, firstServer);
    firstClient.CreateWordApp();
    const WordList first = firstClient.LoadSynonyms(QStringLiteral("a"));
    QCOMPARE(first.words(), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));

    // A second server, whose own words have other ids, answers from now on.
    MyThesServer server(datPath);
    ThesaurusClient client(nullptr, notifier, server);
    client.CreateWordApp();
    QCOMPARE(client.LoadSynonyms(QStringLiteral("c")).words(), QStringList{QStringLiteral("e")});
    // The words b and c come from the first server. Looked up by text in the second, b gives a and
    // d, and c gives e. Their ids belong to the first server's table and could name other words
    // here.
    QCOMPARE(LoadSynonymsList(client, notifier, first).words(),
             (QStringList{QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("e")}));
    QVERIFY(notifier.messages.isEmpty());
}

void TestThesaurusServer::headwordQuery_damagedIndex_retriedOnFreshServer() {
    // An index of many blocks, read as queries reach them, rewritten in place
    // after the first query: a block read later is found changed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    const QString idxPath = dir.filePath(QStringLiteral("th.idx"));
    constexpr int entries = 2000;
    QByteArray dat("UTF-8\n");
    QByteArrayList lines;
    for (int i = 0; i < entries; ++i) {
        const QByteArray word = "w" + QByteArray::number(i).rightJustified(4, '0');
        // The offset is taken before the entry is appended. Six bytes of encoding line and 22 for
        // each entry put w0000 at 6, w0001 at 28 and w1999 at 43984. The padded numbers keep the
        // headwords in sorted order.
        lines.append(word + '|' + QByteArray::number(dat.size()));
        dat += word + "|1\n(noun)|s" + word + '\n';
    }
    const QByteArray idx = "UTF-8\n" + QByteArray::number(entries) + '\n' + lines.join('\n') + '\n';
    writeFile(datPath, dat);
    writeFile(idxPath, idx);
    MyThesServer server(datPath);
    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, server);
    client.CreateWordApp();
    QCOMPARE(client.headwordOf(QStringLiteral("W0000")), QStringLiteral("w0000"));

    QByteArray damaged = idx;
    // Starts at the first headword, so the encoding and the count of 2000 stay as they were. Each
    // digit becomes a letter, 0 to a and up to 9 to j: "w0000|6" turns into "waaaa|g". The length
    // and the order of the lines do not change, only what they say.
    for (qsizetype i = damaged.indexOf('w'); i < damaged.size(); ++i) {
        if (damaged[i] >= '0' && damaged[i] <= '9')
            damaged[i] = char('a' + (damaged[i] - '0'));
    }
    QFile file(idxPath);
    // ReadWrite does not truncate, so the same file is written over in place and a reader that has
    // it open meets the new bytes.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(damaged), damaged.size());
    file.close();

    // The damaged thesaurus is dropped; the fresh connection cannot open the
    // index either, so there is no answer, and no message: the lookup that
    // follows reports it.
    QCOMPARE(client.headwordOf(QStringLiteral("w1999")), std::nullopt);
    QVERIFY(!client.WordApp()->isConnected());
    QVERIFY(notifier.messages.isEmpty());

    writeFile(idxPath, idx);
    // A failed retry is not final: the next query connects again and reads the restored index.
    QCOMPARE(client.headwordOf(QStringLiteral("w1999")), QStringLiteral("w1999"));
}

void TestThesaurusServer::locator_findsPreferredFileAndIndexBesideIt() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    for (const char* sub : {"empty", "opt/office-a/dict", "opt/office-b/dict", "later"})
        QVERIFY(root.mkpath(QLatin1String(sub)));
    writeFile(dir.filePath(QStringLiteral("opt/office-b/dict/th_en_US.dat")), "UTF-8\n");
    writeFile(dir.filePath(QStringLiteral("opt/office-b/dict/th_en_US_v2.dat")), "UTF-8\n");
    writeFile(dir.filePath(QStringLiteral("opt/office-b/dict/th_en_US_v2.idx")), "UTF-8\n0\n");
    writeFile(dir.filePath(QStringLiteral("later/th_en_US_v2.dat")), "UTF-8\n");

    // The order is the order of preference. The first folder does not exist, the second is empty,
    // and the wildcard matches office-a, which has no files, and office-b, which has. The search
    // must pass over the first three without giving up.
    const QStringList patterns{
        dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("empty")),
        dir.filePath(QStringLiteral("opt/office-*/dict")), dir.filePath(QStringLiteral("later"))};
    const std::optional<ThesaurusFiles> found =
        ThesaurusLocator::find(patterns, QStringLiteral("en_US"));
    QVERIFY(found);
    // Within office-b the _v2 name wins over th_en_US.dat, and office-b wins over "later", which
    // also has a _v2 file but comes after it in the list.
    QCOMPARE(found->datPath, dir.filePath(QStringLiteral("opt/office-b/dict/th_en_US_v2.dat")));
    QCOMPARE(found->idxPath, dir.filePath(QStringLiteral("opt/office-b/dict/th_en_US_v2.idx")));

    const std::optional<ThesaurusFiles> withoutIndex =
        ThesaurusLocator::find({patterns.last()}, QStringLiteral("en_US"));
    QVERIFY(withoutIndex);
    // The index is optional: without one beside the .dat, the files are still found and idxPath is
    // empty.
    QCOMPARE(withoutIndex->idxPath, QString());
    QVERIFY(!ThesaurusLocator::find({patterns.at(0), patterns.at(1)}, QStringLiteral("en_US")));
}

void TestThesaurusServer::locator_notFoundMessage_namesFilesPlacesAndPackage() {
    const QString message = ThesaurusLanguage::usEnglish().thesaurusNotFoundMessage();
    for (const char* part :
         {"th_en_US_v2.dat", "th_en_US_v2.idx", "th_en_US.dat", "/usr/share/mythes",
          "/usr/share/hunspell", "/opt/libreoffice*/share/extensions/dict-en", "mythes-en-us"})
        QVERIFY2(message.contains(QLatin1String(part)), part);
}

// Supplies main() with an application object that needs no display. The .moc is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestThesaurusServer)
#include "TestThesaurusServer.moc"
