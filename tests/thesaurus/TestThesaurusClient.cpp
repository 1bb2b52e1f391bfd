// SPDX-License-Identifier: MIT
// Lookup with its one retry and the connection object, on the scripted
// thesaurus of the tests, and the expansion by level.

#include "tests/FakeThesaurusServer.h"
#include "tests/Thrown.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/SynonymExpansion.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/automation/MyThesServer.h"
#include "thesaurus/automation/OleErrors.h"
#include "thesaurus/automation/WordApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Message {
    QString text;
    QString caption;
};

// Keeps text and caption apart, as the tests check each of them and also count the entries to show
// that a failure is reported once.
class RecordingNotifier : public MessageNotifier {
public:
    void showMessage(const QString& text, const QString& caption) override {
        messages.append({text, caption});
    }
    QList<Message> messages;
};

using Step = FakeThesaurusServer::Step;

// Opens through another server, keeping a weak hold on each thesaurus opened.
class WatchedServer : public ThesaurusServer {
public:
    // Holds only a reference, so the wrapped server has to outlive this object. The tests declare
    // it first.
    explicit WatchedServer(ThesaurusServer& server)
        : m_server(server) {}
    std::shared_ptr<IWordApplication> open(const ThesaurusLanguage& language) override {
        std::shared_ptr<IWordApplication> application = m_server.open(language);
        // Compares with the latest opened thesaurus only, so repeated opens of the same one count
        // once: A, A, B gives two entries, while A, B, A would give three. An expired hold locks
        // to null and so differs from any live object.
        if (opened.empty() || opened.back().lock() != application)
            opened.push_back(application);
        return application;
    }
    // Weak on purpose: a shared pointer here would keep each thesaurus alive and hide whether the
    // client had let go of it.
    std::vector<std::weak_ptr<IWordApplication>> opened;

private:
    ThesaurusServer& m_server;
};

// Answers from a table; a word in failures throws an other failure instead.
class TableLookup : public SynonymLookup {
public:
    using SynonymLookup::LoadSynonyms;
    // The using-declaration above keeps the base class's other overloads callable, which this
    // override would otherwise hide.
    WordList LoadSynonyms(const QString& word, const MeaningFilter&) override {
        // Noted before the failure check, so a word whose lookup throws still appears in the
        // record.
        looked.append(word);
        if (failures.contains(word))
            throw EOleSysError(failures.value(word), OleError::Fail);
        WordList list;
        // A word without a row gives an empty default list and so no synonyms. Keys are
        // case-sensitive: "a" and "A" are separate rows.
        for (const QString& synonym : table.value(word))
            list.append(synonym);
        return list;
    }
    QHash<QString, QStringList> table;
    QHash<QString, QString> failures;
    // Words in the order they were asked for, repeats included, which lets the tests check the
    // path of an expansion and not just its result.
    QStringList looked;
};

// Skipping empty parts makes an empty string give an empty list and not a list with one empty
// word.
QStringList words(const QString& spaced) {
    return spaced.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// Tests three layers: the client with its retry, the connection object it owns, and the expansion
// that runs on top of any lookup. Two kinds of failure matter throughout. A call failure makes the
// client replace its connection object and try once more, with a message if that fails too, while
// an other failure on the first attempt goes straight to the caller without retry or message. The
// fake server counts opens and calls, so the tests can tell a retry from a lucky first answer.
class TestThesaurusClient : public QObject {
    Q_OBJECT

private slots:
    void init();

    void loadSynonyms_mergesMeaningsInOrderIgnoringCase();
    void loadSynonyms_noMeaning_makesNoListCall();
    void callFailure_retriedOnFreshConnection_data();
    void callFailure_retriedOnFreshConnection();
    void repeatedCallFailures_leaveOneServerAliveAndReplacedObjectsDisconnected();
    void otherFailure_onFirstAttempt_propagates_data();
    void otherFailure_onFirstAttempt_propagates();
    void connection_madeOnFirstCallAndReused();
    void connection_sharesTheThesaurusOpenInTheProcess();
    void connection_freshObjectAfterCallFailure_opensAgain();
    void release_dropsConnectionAndItsHoldOnTheThesaurus();
    void openFailure_isOtherFailure_data();
    void openFailure_isOtherFailure();
    void missingThesaurusFiles_isOtherFailureNamingPackage();

    void mergeNewWords_keepsOrderAndFirstFormIgnoringCase();
    void byLevel_data();
    void byLevel();
    void failureInsidePass_reportedOnceAndPartialResultKept_data();
    void failureInsidePass_reportedOnceAndPartialResultKept();
    void seedFailure_leavesExpansion();

private:
    std::unique_ptr<FakeThesaurusServer> m_server;
};

// A new fake for each test and data row, so that scripted steps, meanings and counters do not
// carry over.
void TestThesaurusClient::init() {
    m_server = std::make_unique<FakeThesaurusServer>();
}

void TestThesaurusClient::loadSynonyms_mergesMeaningsInOrderIgnoringCase() {
    // Merging goes meaning by meaning: "Quick fast" is taken whole, from the second only "rapid"
    // is new since "FAST" and "quick" differ just in case, and "speedy" follows. The spelling met
    // first stays.
    m_server->meanings.insert(QStringLiteral("quick"), {words(QStringLiteral("Quick fast")),
                                                        words(QStringLiteral("FAST rapid quick")),
                                                        words(QStringLiteral("speedy"))});
    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, *m_server);
    client.CreateWordApp();
    QCOMPARE(client.LoadSynonyms(QStringLiteral("quick")).words(),
             words(QStringLiteral("Quick fast rapid speedy")));
    // One list call for each of the three meanings.
    QCOMPARE(m_server->listCalls, 3);
    // Language 1033, United States English, unless another is set.
    QCOMPARE(m_server->languages, QList<ThesaurusLanguage>{ThesaurusLanguage::usEnglish()});
    QVERIFY(notifier.messages.isEmpty());
}

void TestThesaurusClient::loadSynonyms_noMeaning_makesNoListCall() {
    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, *m_server);
    client.CreateWordApp();
    QVERIFY(client.LoadSynonyms(QStringLiteral("zzz")).isEmpty());
    // The word is asked for once, but with no meaning there is no synonym list to fetch.
    QCOMPARE(m_server->words, QStringList{QStringLiteral("zzz")});
    QCOMPARE(m_server->listCalls, 0);
}

// Each row scripts the outcomes of the first calls to the server. Once the steps are used up the
// server answers from its meanings, which is why a single failing step lets the second attempt
// succeed.
void TestThesaurusClient::callFailure_retriedOnFreshConnection_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<QString>("message"); // null: no message

    const QStringList synonyms = words(QStringLiteral("fast rapid"));
    QTest::newRow("first attempt fails, second succeeds")
        << QList<Step>{{Step::CallFailure, QStringLiteral("Busy."), OleError::Fail}} << synonyms
        << QString();
    // Only the second failure is reported, and "Busy" from the first is dropped. Blanks, stops and
    // line ends are taken off the end for as long as there are any, so "Still busy. . " and its
    // line break end as "Still busy".
    QTest::newRow("both fail: description without trailing blanks and stops")
        << QList<Step>{{Step::CallFailure, QStringLiteral("Busy"), OleError::Fail},
                       {Step::CallFailure, QStringLiteral("Still busy. . \r\n"), OleError::Fail}}
        << QStringList{} << QStringLiteral("Problem with MS Word application\r\nStill busy");
    // With no description the text comes from the error code of the second failure, again without
    // a closing stop.
    QTest::newRow("both fail: no description, the system's text")
        << QList<Step>{{Step::CallFailure, QString(), OleError::Fail},
                       {Step::CallFailure, QString(), OleError::Disconnected}}
        << QStringList{}
        << QStringLiteral("Problem with MS Word application\r\nThe object invoked has disconnected "
                          "from its clients");
    // A description of one blank is empty after trimming, and this code has no system text either,
    // so the message falls back to the code in hexadecimal.
    QTest::newRow("both fail: no text at all")
        << QList<Step>{{Step::CallFailure, QString(), OleError::Fail},
                       {Step::CallFailure, QStringLiteral(" "), 0x8004ABCD}}
        << QStringList{}
        << QStringLiteral("Problem with MS Word application\r\nOLE error 8004ABCD");
    // An other failure on the second attempt is shown as a message and not thrown, unlike the same
    // failure on the first attempt.
    QTest::newRow("second attempt fails otherwise")
        << QList<Step>{{Step::CallFailure, QStringLiteral("Busy"), OleError::Fail},
                       {Step::OtherFailure, QStringLiteral("Server went away"), OleError::Fail}}
        << QStringList{} << QStringLiteral("Problem with MS Word application\r\nServer went away");
}

void TestThesaurusClient::callFailure_retriedOnFreshConnection() {
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, result);
    QFETCH(QString, message);

    m_server->meanings.insert(QStringLiteral("quick"), {words(QStringLiteral("fast rapid"))});
    m_server->steps = steps;
    // Parent of the connection objects, which makes them countable through findChildren. Declared
    // before the client, it is destroyed after it.
    QObject owner;
    RecordingNotifier notifier;
    ThesaurusClient client(&owner, notifier, *m_server);
    TWordApplication* first = client.CreateWordApp();

    QCOMPARE(client.LoadSynonyms(QStringLiteral("quick")).words(), result);
    // Exactly two attempts reached the server, so there is one retry and no more, whether or not
    // it succeeds.
    QCOMPARE(m_server->words.size(), 2);
    // The replacement serves from now on; the first object stays with its owner.
    QVERIFY(client.WordApp() != first);
    QCOMPARE(client.WordApp()->parent(), &owner);
    QCOMPARE(owner.findChildren<TWordApplication*>().size(), 2);
    // Tests for null, not empty, matching the plain QString() in the rows that expect no message.
    if (message.isNull()) {
        QVERIFY(notifier.messages.isEmpty());
    } else {
        QCOMPARE(notifier.messages.size(), 1);
        QCOMPARE(notifier.messages.first().text, message);
        QCOMPARE(notifier.messages.first().caption, QStringLiteral("Error"));
    }
    // All steps are used up by now, so this lookup succeeds even in the rows where both attempts
    // failed, and it does so on the replacement: the number of objects stays at two.
    QCOMPARE(client.LoadSynonyms(QStringLiteral("quick")).words(),
             words(QStringLiteral("fast rapid")));
    QCOMPARE(owner.findChildren<TWordApplication*>().size(), 2);
}

void TestThesaurusClient::repeatedCallFailures_leaveOneServerAliveAndReplacedObjectsDisconnected() {
    // A damaged entry fails every attempt: each lookup retires a connection.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    const QString idxPath = dir.filePath(QStringLiteral("th.idx"));
    // Works on copies in a temporary folder, so the index can be changed without touching the test
    // data.
    QVERIFY(QFile::copy(QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_utf8.dat"), datPath));
    QFile idx(QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_utf8.idx"));
    QVERIFY(idx.open(QIODevice::ReadOnly));
    QFile damaged(idxPath);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Moves the offset of "dark" on by one byte, so reading starts inside the entry and not at its
    // beginning. If the index did not contain this text, nothing would change and the lookups
    // below would return words.
    damaged.write(idx.readAll().replace("dark|192", "dark|193"));
    // Closed before the server reads it, so that buffered bytes are on disk.
    damaged.close();
    MyThesServer server(datPath);
    WatchedServer watched(server);

    QObject owner;
    RecordingNotifier notifier;
    ThesaurusClient client(&owner, notifier, watched);
    client.CreateWordApp();
    constexpr int lookups = 5;
    // The first lookup fails on the first object and again on its replacement. That replacement
    // stays current, so the next lookup fails on it first and adds just one more object.
    for (int i = 0; i < lookups; ++i)
        QVERIFY(client.LoadSynonyms(QStringLiteral("dark")).isEmpty());

    // One message for each lookup, not one for each failed attempt.
    QCOMPARE(notifier.messages.size(), lookups);
    // The first connection plus one replacement for each lookup: with five lookups, six opens.
    QCOMPARE(int(watched.opened.size()), lookups + 1);
    // Replaced objects must have let go of their thesaurus, leaving only the one held by the
    // current connection. Without this, repeated failures would pile up loaded thesauri.
    QCOMPARE(std::count_if(watched.opened.begin(), watched.opened.end(),
                           [](const auto& opened) { return !opened.expired(); }),
             1);
    // The replaced objects remain as children of the owner, so six of them exist, but only the
    // current one may report itself connected.
    const QList<TWordApplication*> objects = owner.findChildren<TWordApplication*>();
    QCOMPARE(objects.size(), lookups + 1);
    for (const TWordApplication* object : objects)
        QCOMPARE(object->isConnected(), object == client.WordApp());
}

// The failure comes either from a call on an open connection or from the opening itself. Both have
// to reach the caller in the same way.
void TestThesaurusClient::otherFailure_onFirstAttempt_propagates_data() {
    QTest::addColumn<bool>("failWhileConnecting");
    QTest::newRow("call answered with an other failure") << false;
    QTest::newRow("opening fails") << true;
}

void TestThesaurusClient::otherFailure_onFirstAttempt_propagates() {
    QFETCH(bool, failWhileConnecting);

    if (failWhileConnecting)
        m_server->failOpen = [] {
            throw EOleSysError(QStringLiteral("Cannot open"), OleError::ServerStartFailed);
        };
    else
        m_server->steps = {
            {Step::OtherFailure, QStringLiteral("Not an array"), OleError::TypeMismatch}};
    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, *m_server);
    TWordApplication* first = client.CreateWordApp();
    // Catches the exception and hands it back, so its message can be checked; the result is empty
    // if nothing was thrown.
    const auto failure =
        thrown<EOleSysError>([&] { client.LoadSynonyms(QStringLiteral("quick")); });
    QVERIFY(failure);
    QCOMPARE(failure->message(),
             failWhileConnecting ? QStringLiteral("Cannot open") : QStringLiteral("Not an array"));
    // The same object is still in place, so no replacement was made.
    QCOMPARE(client.WordApp(), first);
    QVERIFY(notifier.messages.isEmpty());
    // When opening fails the word does not reach the server at all, and when the call fails it
    // arrives once, which rules out a retry.
    QCOMPARE(m_server->words.size(), failWhileConnecting ? 0 : 1);
}

void TestThesaurusClient::connection_madeOnFirstCallAndReused() {
    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, *m_server);
    TWordApplication* wordApp = client.CreateWordApp();
    // Creating the object opens nothing. The first lookup does, and the second uses the same
    // connection, so the count of opens ends at one.
    QVERIFY(!wordApp->isConnected());
    QCOMPARE(m_server->opens, 0);

    client.LoadSynonyms(QStringLiteral("one"));
    client.LoadSynonyms(QStringLiteral("two"));
    QVERIFY(wordApp->isConnected());
    QCOMPARE(m_server->opens, 1);
}

void TestThesaurusClient::connection_sharesTheThesaurusOpenInTheProcess() {
    MyThesServer server(QStringLiteral(VERBALOOM_TEST_DATA "/th_fixture_utf8.dat"));
    WatchedServer watched(server);
    TWordApplication first(nullptr, watched);
    TWordApplication second(nullptr, watched);
    first.Connect(ThesaurusLanguage::usEnglish());
    second.Connect(ThesaurusLanguage::usEnglish());
    // The second Connect was handed the same thesaurus as the first, which the watching server
    // does not record again. Had it been loaded twice, there would be two entries.
    QCOMPARE(watched.opened.size(), std::size_t(1));

    // Another language's lookups are another thesaurus's, even from the same file.
    TWordApplication german(nullptr, watched);
    // The server was built on one file only, so it is the language that makes the difference here.
    german.Connect(ThesaurusLanguage(QStringLiteral("de_DE")));
    QCOMPARE(watched.opened.size(), std::size_t(2));
}

void TestThesaurusClient::connection_freshObjectAfterCallFailure_opensAgain() {
    // Only the first call fails, so the retry finds an empty script and is answered from the
    // meanings.
    m_server->steps = {{Step::CallFailure, QStringLiteral("Broken"), OleError::Fail}};
    m_server->meanings.insert(QStringLiteral("quick"), {words(QStringLiteral("fast"))});
    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, *m_server);
    client.CreateWordApp();
    QCOMPARE(client.LoadSynonyms(QStringLiteral("quick")).words(), words(QStringLiteral("fast")));
    // One open for the original object and one for its replacement: the new object makes its own
    // connection and does not take over the old one.
    QCOMPARE(m_server->opens, 2);
    QVERIFY(notifier.messages.isEmpty());
}

void TestThesaurusClient::release_dropsConnectionAndItsHoldOnTheThesaurus() {
    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, *m_server);
    // A QPointer turns null when its object is deleted, which lets the test see the deletion
    // without touching a dangling pointer.
    QPointer<TWordApplication> wordApp = client.CreateWordApp();
    client.LoadSynonyms(QStringLiteral("one"));
    // Held by the server and the connection.
    QCOMPARE(m_server->application.use_count(), 2);
    client.ReleaseWordApp();
    // No event loop has run since the release, so the object has to be deleted at once and not
    // later through the event queue.
    QVERIFY(wordApp.isNull());
    QVERIFY(!client.WordApp());
    // What remains is the server's own hold, so the released connection no longer keeps the
    // thesaurus loaded.
    QCOMPARE(m_server->application.use_count(), 1);
}

// Each row gives what the opening throws and the message and code expected from Connect, which has
// to turn all of them into an other failure.
void TestThesaurusClient::openFailure_isOtherFailure_data() {
    QTest::addColumn<std::function<void()>>("failOpen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::uint32_t>("code");

    QTest::newRow("its own failure") << std::function<void()>([] {
        throw EOleSysError(QStringLiteral("Not installed"), OleError::ServerStartFailed);
    }) << QStringLiteral("Not installed")
                                     << OleError::ServerStartFailed;
    // Text and code are kept, but the kind changes: left as a call failure, it would be one the
    // client answers with a retry.
    QTest::newRow("a call failure") << std::function<void()>([] {
        throw EOleException(QStringLiteral("Cannot start"), OleError::Fail);
    }) << QStringLiteral("Cannot start")
                                    << OleError::Fail;
    // A standard exception has no OLE code, so its text is kept and the code for a failed server
    // start is put in.
    QTest::newRow("any other failure")
        << std::function<void()>([] { throw std::runtime_error("Out of memory"); })
        << QStringLiteral("Out of memory") << OleError::ServerStartFailed;
}

void TestThesaurusClient::openFailure_isOtherFailure() {
    QFETCH(std::function<void()>, failOpen);
    QFETCH(QString, message);
    QFETCH(std::uint32_t, code);

    m_server->failOpen = failOpen;
    // Uses the connection object without a client, so no retry comes between the failure and the
    // check.
    TWordApplication wordApp(nullptr, *m_server);
    const auto failure =
        thrown<EOleSysError>([&] { wordApp.Connect(ThesaurusLanguage::usEnglish()); });
    QVERIFY(failure);
    QCOMPARE(failure->message(), message);
    QCOMPARE(failure->errorCode(), code);
    // A failed open must not leave the object looking connected.
    QVERIFY(!wordApp.isConnected());
}

void TestThesaurusClient::missingThesaurusFiles_isOtherFailureNamingPackage() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("th_en_US_v2.dat"));
    // Naming a missing file is accepted here. The failure comes only when the first lookup opens
    // the thesaurus.
    MyThesServer server(missing);
    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, server);
    client.CreateWordApp();
    const auto failure =
        thrown<EOleSysError>([&] { client.LoadSynonyms(QStringLiteral("quick")); });
    QVERIFY(failure);
    // The message has to contain the path that was looked for, so the user can tell which file is
    // absent.
    QVERIFY2(failure->message().contains(missing), failure->what());
    QVERIFY(notifier.messages.isEmpty());
}

void TestThesaurusClient::mergeNewWords_keepsOrderAndFirstFormIgnoringCase() {
    WordList target{QStringLiteral("été"), QStringLiteral("Big")};
    const WordList source{QStringLiteral("ÉTÉ"),   QStringLiteral("ωmega"),
                          QStringLiteral("big"),   QStringLiteral("large"),
                          QStringLiteral("ΩMEGA"), QStringLiteral("Large")};
    // "ÉTÉ" and "big" are already in the target. "ωmega" and "large" are added, after which
    // "ΩMEGA" and "Large" count as repeats of them, so words just added take part in the
    // comparison. Case is ignored beyond ASCII as well.
    MergeNewWords(target, source);
    QCOMPARE(target.words(), (QStringList{QStringLiteral("été"), QStringLiteral("Big"),
                                          QStringLiteral("ωmega"), QStringLiteral("large")}));
    // Searching ignores case too and gives the position of the form that was kept.
    QCOMPARE(target.indexOf(QStringLiteral("ΩMEGA")), 2);
    QCOMPARE(target.indexOf(QStringLiteral("LARGE")), 3);
}

// Besides the result, each row fixes the exact sequence of lookups, so a change in how the passes
// work shows even where the final words stay the same.
void TestThesaurusClient::byLevel_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<QStringList>("looked");

    // a -> b C;  b -> A d;  c -> b e;  d -> f;  A is a's own form as a synonym.
    QTest::newRow("level 1: the seed's synonyms")
        << QStringLiteral("a") << 1 << words(QStringLiteral("b C")) << words(QStringLiteral("a"));
    QTest::newRow("level 0 acts as 1")
        << QStringLiteral("a") << 0 << words(QStringLiteral("b C")) << words(QStringLiteral("a"));
    // "b" gives "A d" and "C" gives "b e". Merged into "b C" this adds A, d and e, as b is there
    // already. The seed is not filtered out.
    QTest::newRow("level 2: seed comes back, first form kept")
        << QStringLiteral("a") << 2 << words(QStringLiteral("b C A d e"))
        << words(QStringLiteral("a b C"));
    // The third pass looks up all that the second one found, "A d b e", though "b" was asked for
    // before. Only "f" from "d" is new: "c" from "A" repeats "C" in another case.
    QTest::newRow("level 3: whole second pass widened, repeats looked up again")
        << QStringLiteral("a") << 3 << words(QStringLiteral("b C A d e f"))
        << words(QStringLiteral("a b C A d b e"));
    // An empty first pass leaves nothing to look up, so the later passes make no calls.
    QTest::newRow("no synonyms: one lookup at any level")
        << QStringLiteral("e") << 3 << QStringList{} << words(QStringLiteral("e"));
}

void TestThesaurusClient::byLevel() {
    QFETCH(QString, seed);
    QFETCH(int, level);
    QFETCH(QStringList, result);
    QFETCH(QStringList, looked);

    TableLookup lookup;
    // "C" and "A" have rows under exactly these spellings, because the expansion looks words up in
    // the form in which they were found.
    lookup.table = {{QStringLiteral("a"), words(QStringLiteral("b C"))},
                    {QStringLiteral("b"), words(QStringLiteral("A d"))},
                    {QStringLiteral("C"), words(QStringLiteral("b e"))},
                    {QStringLiteral("A"), words(QStringLiteral("b c"))},
                    {QStringLiteral("d"), words(QStringLiteral("f"))}};
    RecordingNotifier notifier;
    QCOMPARE(LoadSynonymsByLevel(lookup, notifier, seed, level).words(), result);
    QCOMPARE(lookup.looked, looked);
    QVERIFY(notifier.messages.isEmpty());
}

void TestThesaurusClient::failureInsidePass_reportedOnceAndPartialResultKept_data() {
    // In both rows "z" is missing from the result, since it could come only from "d", which stands
    // after the failing word. The words of the first pass, "c" and "d" included, stay in the
    // column.
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<QStringList>("looked");
    // a -> b c d;  b -> x;  c fails;  d -> z;  x -> y.
    // Pass 2 stops at c (d is never looked up); pass 3 goes on from the partial list.
    QTest::newRow("in a middle pass")
        << 3 << words(QStringLiteral("b c d x y")) << words(QStringLiteral("a b c x"));
    // The last pass is merged into the column as it goes: what came before c stays.
    QTest::newRow("in the last pass")
        << 2 << words(QStringLiteral("b c d x")) << words(QStringLiteral("a b c"));
}

void TestThesaurusClient::failureInsidePass_reportedOnceAndPartialResultKept() {
    QFETCH(int, level);
    QFETCH(QStringList, result);
    QFETCH(QStringList, looked);
    TableLookup lookup;
    lookup.table = {{QStringLiteral("a"), words(QStringLiteral("b c d"))},
                    {QStringLiteral("b"), words(QStringLiteral("x"))},
                    {QStringLiteral("d"), words(QStringLiteral("z"))},
                    {QStringLiteral("x"), words(QStringLiteral("y"))}};
    lookup.failures.insert(QStringLiteral("c"), QStringLiteral("Lookup of c failed"));
    RecordingNotifier notifier;
    QCOMPARE(LoadSynonymsByLevel(lookup, notifier, QStringLiteral("a"), level).words(), result);
    QCOMPARE(lookup.looked, looked);
    // One message even at level 3, where the expansion goes on to another pass after the failure.
    QCOMPARE(notifier.messages.size(), 1);
    QCOMPARE(notifier.messages.first().text, QStringLiteral("Lookup of c failed"));
    QCOMPARE(notifier.messages.first().caption, QStringLiteral("LoadSynonymsList"));
}

// When the seed itself cannot be looked up there is no partial result to keep, so the exception
// leaves the expansion and nothing is shown. The caller has to handle it.
void TestThesaurusClient::seedFailure_leavesExpansion() {
    TableLookup lookup;
    lookup.failures.insert(QStringLiteral("a"), QStringLiteral("No server"));
    RecordingNotifier notifier;
    QVERIFY_THROWS_EXCEPTION(EOleSysError,
                             LoadSynonymsByLevel(lookup, notifier, QStringLiteral("a"), 2));
    QVERIFY(notifier.messages.isEmpty());
}

// Runs with a core application only, as nothing here opens a window. Tests with widgets would need
// QTEST_MAIN.
QTEST_GUILESS_MAIN(TestThesaurusClient)
#include "TestThesaurusClient.moc"
