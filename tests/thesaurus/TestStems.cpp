// SPDX-License-Identifier: MIT
// Seed words without an entry of their own, answered through their form
// without punctuation, their Hunspell stems or WordNet's exception lists
// (the small lists of tests/data/wordnet).

#include "tests/TestFiles.h"
#include "tests/app/window/ColumnWords.h"
#include "tests/app/window/ScriptedModalBoxes.h"

#include "app/window/MainForm.h"

#include "controls/ColorCheckListBox.h"

#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/SeedResolver.h"
#include "thesaurus/SynonymExpansion.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/WordNetExceptions.h"
#include "thesaurus/automation/MyThesServer.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace {

// Built during static initialization, before the main function of QTEST_MAIN creates the
// application, so fixture must work without an application object.
const QString wordNetFixture = fixture(QStringLiteral("wordnet"));

// Joins caption and text into one string per message, since the tests here only ask whether
// anything was shown at all: cleanup compares the list with an empty one.
class RecordingNotifier : public MessageNotifier {
public:
    void showMessage(const QString& text, const QString& caption) override {
        messages.append(caption + u':' + text);
    }
    QStringList messages;
};

} // namespace

// Runs the resolver and the main window against the installed English thesaurus and Hunspell
// dictionary, while the exception lists come from the test data. initTestCase finds the installed
// files once. init then builds a new server, client and stemmer before each test and each data
// row, and cleanup takes server and client down and fails the row if a message was shown. The
// resolver is built inside each test, because the tests differ in the stemmer and lists they pass
// to it.
class TestStems : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resolve_answersFromTheFirstFormWithAnEntry_data();
    void resolve_answersFromTheFirstFormWithAnEntry();
    void resolve_everyHeadword_isItsOwnEntry();
    void levelTwo_fromAStem_equalsLevelTwoOfTheHeadword_data();
    void levelTwo_fromAStem_equalsLevelTwoOfTheHeadword();
    void missingDictionary_triesPunctuationButNoStems();
    void exceptionLists_giveBasesInTheirOrder_data();
    void exceptionLists_giveBasesInTheirOrder();
    void resolve_triesTheBasesAfterTheStems_data();
    void resolve_triesTheBasesAfterTheStems();

    void generate_headerHintNamesTheEntryUsed();
    void generate_headerHintNamesTheBaseUsed();

private:
    // Without a value when no thesaurus was found. The tests dereference it unchecked, relying on
    // init having skipped them in that case.
    std::optional<ThesaurusFiles> m_thesaurus;
    QString m_dictionary;
    RecordingNotifier m_notifier;
    // Declared before m_client, which works on a reference to it: members are destroyed in reverse
    // order, so the client goes first here as it does in cleanup.
    std::unique_ptr<MyThesServer> m_server;
    std::unique_ptr<ThesaurusClient> m_client;
    std::unique_ptr<HunspellStemmer> m_stemmer;
};

// Only records what was found. The decision to skip is left to init, which must make it before it
// dereferences m_thesaurus.
void TestStems::initTestCase() {
    m_thesaurus = ThesaurusLanguage::usEnglish().thesaurusFiles();
    m_dictionary = ThesaurusLanguage::usEnglish().dictionary();
}

void TestStems::init() {
    // QSKIP returns from init and keeps the test function from running, so nothing below meets an
    // empty m_thesaurus or an empty dictionary path.
    if (!m_thesaurus)
        QSKIP("No English thesaurus installed (Debian package mythes-en-us)");
    if (m_dictionary.isEmpty())
        QSKIP("No English Hunspell dictionary installed (Debian package hunspell-en-us)");
    m_server = std::make_unique<MyThesServer>(m_thesaurus->datPath);
    // The notifier lives as long as the test object, so messages left by a failed row would
    // otherwise be counted against the next one.
    m_notifier.messages.clear();
    // Needs the server to exist already. The client is given references to the notifier and the
    // server, not objects of its own.
    m_client = std::make_unique<ThesaurusClient>(nullptr, m_notifier, *m_server);
    m_client->CreateWordApp();
    m_stemmer = std::make_unique<HunspellStemmer>(m_dictionary);
}

void TestStems::cleanup() {
    // The client goes before the server it refers to. The comparison comes last because a failing
    // QCOMPARE returns at once and would leave both alive.
    m_client.reset();
    m_server.reset();
    QCOMPARE(m_notifier.messages, QStringList());
}

// Each row gives a seed, the entry expected to answer it and the word the thesaurus is then asked
// for. That last word is the seed as typed when the seed has its own entry or none is found, and
// otherwise the headword of the other entry.
void TestStems::resolve_answersFromTheFirstFormWithAnEntry_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("headword"); // empty: no entry
    QTest::addColumn<QString>("lookupWord");

    const QString none;
    QTest::newRow("headword") << QStringLiteral("car") << QStringLiteral("car")
                              << QStringLiteral("car");
    // Case alone does not make it another entry: the headword found is "car", yet the lookup word
    // stays "Car". Compare "Boxes" below, where a stem was needed and the lookup word becomes
    // "box".
    QTest::newRow("headword in capitals, looked up as typed")
        << QStringLiteral("Car") << QStringLiteral("car") << QStringLiteral("Car");
    // Guards the order of the steps: an entry of the seed's own ends the search before the stemmer
    // has a say.
    QTest::newRow("headword that Hunspell stems to another headword")
        << QStringLiteral("flies") << QStringLiteral("flies") << QStringLiteral("flies");
    // The apostrophe belongs to the headword, so the seed has to be tried whole before punctuation
    // is taken off.
    QTest::newRow("headword with punctuation of its own")
        << QStringLiteral("'s gravenhage") << QStringLiteral("'s gravenhage")
        << QStringLiteral("'s gravenhage");
    QTest::newRow("plural") << QStringLiteral("cars") << QStringLiteral("car")
                            << QStringLiteral("car");
    QTest::newRow("plural with a capital")
        << QStringLiteral("Boxes") << QStringLiteral("box") << QStringLiteral("box");
    QTest::newRow("comparative") << QStringLiteral("happier") << QStringLiteral("happy")
                                 << QStringLiteral("happy");
    QTest::newRow("comparative in capitals")
        << QStringLiteral("HAPPIER") << QStringLiteral("happy") << QStringLiteral("happy");
    QTest::newRow("superlative") << QStringLiteral("happiest") << QStringLiteral("happy")
                                 << QStringLiteral("happy");
    QTest::newRow("-ing") << QStringLiteral("throwing") << QStringLiteral("throw")
                          << QStringLiteral("throw");
    QTest::newRow("-ed") << QStringLiteral("walked") << QStringLiteral("walk")
                         << QStringLiteral("walk");
    QTest::newRow("trailing comma")
        << QStringLiteral("car,") << QStringLiteral("car") << QStringLiteral("car");
    // The same rule one step later: without its comma the seed is "flies", which has an entry, so
    // that form answers and is not stemmed further.
    QTest::newRow("headword before stems, once the comma is gone")
        << QStringLiteral("flies,") << QStringLiteral("flies") << QStringLiteral("flies");
    QTest::newRow("superlative and full stop")
        << QStringLiteral("happiest.") << QStringLiteral("happy") << QStringLiteral("happy");
    QTest::newRow("brackets") << QStringLiteral("(car)") << QStringLiteral("car")
                              << QStringLiteral("car");
    QTest::newRow("typographic quotes around a plural")
        << QStringLiteral("\u201Ccars\u201D") << QStringLiteral("car") << QStringLiteral("car");
    // Lookup drops the whole possessive ending, not just the apostrophe, and the next row expects
    // the same of the typographic apostrophe U+2019.
    QTest::newRow("possessive") << QStringLiteral("car's") << QStringLiteral("car")
                                << QStringLiteral("car");
    QTest::newRow("possessive, typographic apostrophe")
        << QStringLiteral("Dog\u2019s") << QStringLiteral("dog") << QStringLiteral("dog");
    QTest::newRow("plural possessive")
        << QStringLiteral("cars'") << QStringLiteral("car") << QStringLiteral("car");
    QTest::newRow("unknown to Hunspell")
        << QStringLiteral("xyzzyqq") << none << QStringLiteral("xyzzyqq");
    // Nothing is left once the punctuation is gone. The resolver must then report no entry and
    // keep the seed itself as the lookup word, not an empty string.
    QTest::newRow("punctuation only") << QStringLiteral("?!") << none << QStringLiteral("?!");
    // Cut at the NUL, as a C string would be, each would have an entry.
    const QString goodBad = QStringLiteral("good") + QChar(u'\0') + QStringLiteral("bad");
    // A QString counts the NUL as a character, so this one has a length of four and differs from
    // "car". The rows below expect no headword and the NUL still in the lookup word.
    const QString car = QStringLiteral("car") + QChar(u'\0');
    const QString happier = QStringLiteral("happier") + QChar(u'\0') + QStringLiteral("x");
    QTest::newRow("NUL inside a headword") << goodBad << none << goodBad;
    QTest::newRow("NUL after a headword") << car << none << car;
    QTest::newRow("NUL after a comparative") << happier << none << happier;
}

void TestStems::resolve_answersFromTheFirstFormWithAnEntry() {
    QFETCH(QString, seed);
    QFETCH(QString, headword);
    QFETCH(QString, lookupWord);

    // Built without exception lists, so only the seed itself, its form without punctuation and its
    // Hunspell stems can answer.
    SeedResolver resolver(*m_client, m_stemmer.get());
    const SeedResolver::Entry entry = resolver.resolve(seed);
    QCOMPARE(entry.seed, seed);
    // An absent headword is turned into an empty string to match the column. The next comparison
    // then tells an absent headword from one that is present but empty.
    QCOMPARE(entry.headword.value_or(QString()), headword);
    QCOMPARE(entry.headword.has_value(), !headword.isEmpty());
    QCOMPARE(entry.lookupWord(), lookupWord);
    // True only when the thesaurus is asked for something other than what was typed: "cars" gives
    // true, whereas "Car" gives false although its headword is spelled "car", and "xyzzyqq" gives
    // false because there is no entry.
    QCOMPARE(entry.isFromOtherEntry(), !headword.isEmpty() && lookupWord != seed);
}

// Reads the headwords straight from the thesaurus files and sends each one through the resolver,
// so a punctuation or stemming step that overrides an existing entry shows up for whichever word
// it hits.
void TestStems::resolve_everyHeadword_isItsOwnEntry() {
    MyThesReader reader(m_thesaurus->datPath, m_thesaurus->idxPath);
    SeedResolver resolver(*m_client, m_stemmer.get());
    const QStringList headwords = reader.headwords();
    // An empty or cut-off list would let the loop below pass with little or nothing checked.
    QVERIFY(headwords.size() > 100000);
    for (const QString& headword : headwords) {
        const SeedResolver::Entry entry = resolver.resolve(headword);
        // The comparisons are case-sensitive, so the headword has to come back letter for letter.
        // A missing headword counts as different too, since an empty optional is unequal to any
        // string.
        if (!entry.isOwnEntry || entry.headword != headword || entry.lookupWord() != headword)
            QFAIL(
                qPrintable(QStringLiteral("%1 resolved to %2")
                               .arg(headword, entry.headword.value_or(QStringLiteral("nothing")))));
    }
}

void TestStems::levelTwo_fromAStem_equalsLevelTwoOfTheHeadword_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("headword");
    QTest::newRow("plural") << QStringLiteral("cars") << QStringLiteral("car");
    // Takes every step at once: the capital, the comma and the superlative ending all have to go
    // before "happy" is found.
    QTest::newRow("superlative with a comma")
        << QStringLiteral("Happiest,") << QStringLiteral("happy");
}

// Expands once from the resolved seed and once from the headword typed directly. The resolver's
// result enters through lookupWord, so a seed passed on unresolved would give a different list.
void TestStems::levelTwo_fromAStem_equalsLevelTwoOfTheHeadword() {
    QFETCH(QString, seed);
    QFETCH(QString, headword);

    SeedResolver resolver(*m_client, m_stemmer.get());
    const QStringList fromSeed =
        LoadSynonymsByLevel(*m_client, m_notifier, resolver.resolve(seed).lookupWord(), 2).words();
    const QStringList fromHeadword =
        LoadSynonymsByLevel(*m_client, m_notifier, headword, 2).words();
    // Makes sure that level two really adds words to the direct synonyms. Otherwise two unexpanded
    // or empty lists would satisfy the comparison below.
    QVERIFY(fromHeadword.size() > m_client->LoadSynonyms(headword).count());
    QCOMPARE(fromSeed, fromHeadword);
}

// A stemmer without its dictionary can still be constructed and used: it reports itself
// unavailable and gives no stems, and the resolver carries on with the steps that need no
// dictionary.
void TestStems::missingDictionary_triesPunctuationButNoStems() {
    HunspellStemmer missing(QStringLiteral("/nonexistent/en_US.aff"));
    QVERIFY(!missing.isAvailable());
    QCOMPARE(missing.stems(QStringLiteral("cars")), QStringList());

    SeedResolver resolver(*m_client, &missing);
    for (const QString& seed : {QStringLiteral("cars"), QStringLiteral("happiest")}) {
        const SeedResolver::Entry entry = resolver.resolve(seed);
        // Both seeds are answered in the rows further up, so finding nothing here shows that it
        // was the stems that answered them there.
        QVERIFY2(!entry.headword, qPrintable(seed));
        QCOMPARE(entry.lookupWord(), seed);
    }
    const SeedResolver::Entry trimmed = resolver.resolve(QStringLiteral("car,"));
    // QCOMPARE wants both sides of the same type, hence the expected word wrapped in an optional.
    QCOMPARE(trimmed.headword, std::optional<QString>(QStringLiteral("car")));
    QCOMPARE(trimmed.lookupWord(), QStringLiteral("car"));
    // Matching without regard to case comes from the thesaurus lookup and not from Hunspell, so it
    // works here too, and the typed "Car" is kept as the lookup word.
    const SeedResolver::Entry car = resolver.resolve(QStringLiteral("Car"));
    QCOMPARE(car.headword, std::optional<QString>(QStringLiteral("car")));
    QCOMPARE(car.lookupWord(), QStringLiteral("Car"));
}

// Each row names a folder of lists, an inflected form and the bases expected for it. The order
// matters, because the resolver takes the first base that has an entry.
void TestStems::exceptionLists_giveBasesInTheirOrder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("bases");

    QTest::newRow("one base") << wordNetFixture << QStringLiteral("ran")
                              << QStringList{QStringLiteral("run")};
    // A made-up form with one base from each of three lists, so the result shows the order in
    // which the lists are read: verbs, then nouns, then adjectives.
    QTest::newRow("verb, noun, adjective")
        << wordNetFixture << QStringLiteral("flumpt")
        << QStringList{QStringLiteral("xyzzyqq"), QStringLiteral("car"), QStringLiteral("happy")};
    QTest::newRow("adjective then adverb, each base once")
        << wordNetFixture << QStringLiteral("better")
        << QStringList{QStringLiteral("good"), QStringLiteral("well")};
    QTest::newRow("in capitals") << wordNetFixture << QStringLiteral("MICE")
                                 << QStringList{QStringLiteral("mouse")};
    // Both the form asked for and the base returned have spaces, so the conversion has to work in
    // both directions.
    QTest::newRow("underscores are spaces") << wordNetFixture << QStringLiteral("attorneys general")
                                            << QStringList{QStringLiteral("attorney general")};
    // "run" is a base and not an inflected form. Bases are not looked up as forms, so the result
    // is empty.
    QTest::newRow("not listed") << wordNetFixture << QStringLiteral("run") << QStringList();
    // A folder that does not exist gives no bases, just like an unlisted form, and raises no
    // error.
    QTest::newRow("no lists there")
        << QStringLiteral("/nonexistent/wordnet") << QStringLiteral("ran") << QStringList();
}

void TestStems::exceptionLists_giveBasesInTheirOrder() {
    QFETCH(QString, folder);
    QFETCH(QString, form);
    QFETCH(QStringList, bases);
    WordNetExceptions exceptions(folder);
    QCOMPARE(exceptions.basesOf(form), bases);
}

void TestStems::resolve_triesTheBasesAfterTheStems_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("headword"); // empty: no entry
    QTest::addColumn<bool>("fromLists");   // only the lists find the entry

    // Hunspell lists these forms as words of their own.
    for (const char* row :
         {"ran run", "went go", "wrote write", "mice mouse", "children child", "geese goose"}) {
        // Each row string serves twice: whole as the row's name, and split at the space into seed
        // and headword, so "ran run" expects the seed "ran" to be answered by "run".
        const QStringList words = QString::fromLatin1(row).split(u' ');
        QTest::newRow(row) << words[0] << words[1] << true;
    }
    QTest::newRow("in capitals") << QStringLiteral("Ran") << QStringLiteral("run") << true;
    // Punctuation has to come off before the lists are asked, since they hold the bare form
    // "mice".
    QTest::newRow("with punctuation")
        << QStringLiteral("\u201Cmice,\u201D") << QStringLiteral("mouse") << true;
    // The bases of "flumpt" are "xyzzyqq", "car" and "happy" in that order. The first has no
    // entry, so the second answers and the third is not used.
    QTest::newRow("the first base with an entry, verbs before nouns before adjectives")
        << QStringLiteral("flumpt") << QStringLiteral("car") << true;
    QTest::newRow("the first base with an entry, in the list's order")
        << QStringLiteral("zorbier") << QStringLiteral("happy") << true;
    QTest::newRow("a seed with an entry of its own is never changed")
        << QStringLiteral("better") << QStringLiteral("better") << false;
    // The flag is false because the entry is found without the lists as well.
    QTest::newRow("Hunspell's stems come first")
        << QStringLiteral("cars") << QStringLiteral("car") << false;
    QTest::newRow("no base has an entry") << QStringLiteral("xyzzyqq") << QString() << false;
}

// Resolves each seed three ways: with the lists, with the exact flag set, and by a resolver that
// has no lists. The last shows whether the lists were really needed for the answer.
void TestStems::resolve_triesTheBasesAfterTheStems() {
    QFETCH(QString, seed);
    QFETCH(QString, headword);
    QFETCH(bool, fromLists);

    WordNetExceptions exceptions(wordNetFixture);
    SeedResolver resolver(*m_client, m_stemmer.get(), &exceptions);
    const SeedResolver::Entry entry = resolver.resolve(seed);
    QCOMPARE(entry.headword.value_or(QString()), headword);
    // The condition groups as own entry or no entry, then the seed, else the headword: "better"
    // stays "better" and "xyzzyqq" stays itself, while "Ran" becomes "run".
    QCOMPARE(entry.lookupWord(), entry.isOwnEntry || headword.isEmpty() ? seed : headword);

    // Exactness skips the lists, as it skips the stems.
    const SeedResolver::Entry exact = resolver.resolve(seed, true);
    QCOMPARE(exact.lookupWord(), seed);
    // In exact mode the seed's own entry is the only one that counts, so "better" has a headword
    // while "ran" and "cars" have none.
    QCOMPARE(exact.headword.has_value(), exact.isOwnEntry);
    // Without them, what only they find has no entry.
    SeedResolver withoutLists(*m_client, m_stemmer.get());
    // For "ran" the flag makes this false, for "cars" it is true through the stem, and for
    // "xyzzyqq" the empty headword makes it false.
    QCOMPARE(withoutLists.resolve(seed).headword.has_value(), !fromLists && !headword.isEmpty());
}

namespace {
// A header's tooltip: the entry its words are of, unless the seed's own,
// then how many words its column holds.
QString headerHint(const TfrmMain& window, int k, const QString& entry = QString()) {
    // Taken from the column itself, so the tooltip is checked against the number of words really
    // on display.
    const QString count = QStringLiteral("%1 words").arg(window.ColumnTable[k]->count());
    // The expected text goes through the same conversion to rich text as the tooltip, because the
    // escaped form is what gets compared. Passing both arguments to one arg call keeps a percent
    // sign in the entry from being taken for a placeholder.
    return Qt::convertFromPlainText(
        entry.isEmpty() ? count : QStringLiteral("Synonyms of %1 · %2").arg(entry, count));
}
} // namespace

void TestStems::generate_headerHintNamesTheEntryUsed() {
    auto boxes = std::make_unique<ScriptedModalBoxes>();
    MainFormStart start;
    // The window borrows the server through a plain pointer. As a local of the test it is gone
    // before cleanup resets m_server.
    start.thesaurus = m_server.get();
    TfrmMain window(std::move(boxes), nullptr, start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.findChild<QLineEdit*>(QStringLiteral("edWords"))
        ->setText(QStringLiteral("cars car xyzzyqq"));
    // Nothing waits after the click, so Generate has to have filled headers and columns by the
    // time click returns.
    window.findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();

    // The header keeps the seed as typed, and only the tooltip tells that another entry supplied
    // the words. Headers and columns are counted from 1 here, in the order of the seeds.
    QCOMPARE(window.HeaderTable[1]->text(), QStringLiteral("cars"));
    // Shown as plain text: a headword is file content, never markup.
    QCOMPARE(window.HeaderTable[1]->toolTip(), headerHint(window, 1, QStringLiteral("car")));
    QCOMPARE(window.HeaderTable[2]->text(), QStringLiteral("car"));
    QCOMPARE(window.HeaderTable[2]->toolTip(), headerHint(window, 2));
    QCOMPARE(window.HeaderTable[3]->text(), QStringLiteral("xyzzyqq"));
    QCOMPARE(window.HeaderTable[3]->toolTip(), headerHint(window, 3));

    // Two empty columns would be equal as well, so the first must hold something before the
    // comparison means anything.
    QVERIFY(window.ColumnTable[1]->count() > 0);
    QCOMPARE(columnWords(window.ColumnTable[1]), columnWords(window.ColumnTable[2]));
    // A seed without an entry keeps its place as a visible, empty column. isVisible also needs the
    // window to be shown, which the start of the test sees to.
    QVERIFY(window.ColumnTable[3]->isVisible());
    QCOMPARE(window.ColumnTable[3]->count(), 0);

    // A later Generate from the headword itself drops the hint.
    window.findChild<QLineEdit*>(QStringLiteral("edWords"))->setText(QStringLiteral("car"));
    window.findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
    QCOMPARE(window.HeaderTable[1]->toolTip(), headerHint(window, 1));
}

void TestStems::generate_headerHintNamesTheBaseUsed() {
    // Runs once with the lists and once without a folder, so the second pass shows what the window
    // does when only stems are at hand.
    for (const QString& lists : {wordNetFixture, QString()}) {
        MainFormStart start;
        start.wordNetFolder = lists;
        start.thesaurus = m_server.get();
        // A new window for each pass, as the folder is handed over at construction. It is
        // destroyed at the end of the pass, also when continue ends it early.
        TfrmMain window(std::make_unique<ScriptedModalBoxes>(), nullptr, start);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.findChild<QLineEdit*>(QStringLiteral("edWords"))
            ->setText(QStringLiteral("ran children better"));
        window.findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();

        QCOMPARE(window.HeaderTable[1]->text(), QStringLiteral("ran"));
        QCOMPARE(window.HeaderTable[2]->text(), QStringLiteral("children"));
        // Checked in both passes: "better" has an entry of its own, so the tooltip names no other
        // word even though the lists know bases for it.
        QCOMPARE(window.HeaderTable[3]->toolTip(), headerHint(window, 3));
        QVERIFY(window.ColumnTable[3]->count() > 0);
        if (lists.isEmpty()) {
            QCOMPARE(window.HeaderTable[1]->toolTip(), headerHint(window, 1));
            QCOMPARE(window.ColumnTable[1]->count(), 0);
            continue;
        }
        QCOMPARE(window.HeaderTable[1]->toolTip(), headerHint(window, 1, QStringLiteral("run")));
        QCOMPARE(window.HeaderTable[2]->toolTip(), headerHint(window, 2, QStringLiteral("child")));
        // The expected words come from the test's own client, asked directly for "run", so the
        // column must hold exactly the direct synonyms of the base, in the same order.
        QCOMPARE(columnWords(window.ColumnTable[1]),
                 m_client->LoadSynonyms(QStringLiteral("run")).words());
    }
}

// Creates the GUI application that the windows of the last two tests need. The moc output is
// included below because the class is declared in this source file and not in a header.
QTEST_MAIN(TestStems)
#include "TestStems.moc"
