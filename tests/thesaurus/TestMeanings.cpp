// SPDX-License-Identifier: MIT
// Columns that stay on the seed's meaning, columns made from the meanings
// chosen, each word's route back to a meaning of the seed, and a seed's
// numbered meanings: the rule on its own, then the engine on the fixture
// thesaurus whose graph tests/data/make-fixtures.py explains.

#include "tests/TestFiles.h"
#include "thesaurus/ColumnGenerator.h"
#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/MeaningChoice.h"
#include "thesaurus/MessageNotifier.h"
#include "thesaurus/StayOnMeaning.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/WordDetails.h"
#include "thesaurus/automation/MyThesServer.h"

#include <QTest>

// Tests the rule that keeps a column on its seed's meaning, first alone on small word lists and
// then through ColumnGenerator on a fixture thesaurus. init() builds the chain from server to
// client to generator, with a Hunspell stemmer beside it, and cleanup() takes it down and fails
// the test if a message was shown. The engine's rows give a seed, options and the exact words,
// meaning numbers or route starts expected, in order. Follow is made a metatype here because
// QtTest can carry a type in a data column only if the metatype system knows it.
Q_DECLARE_METATYPE(ColumnGenerator::Options::Follow)

namespace {

using Follow = ColumnGenerator::Options::Follow;

// Stands in for the real notifier and keeps each message as "caption:text". cleanup() expects the
// list to be empty, so an unexpected message fails the test that caused it.
class RecordingNotifier : public MessageNotifier {
public:
    void showMessage(const QString& text, const QString& caption) override {
        messages.append(caption + u':' + text);
    }
    QStringList messages;
};

// Skipping empty parts makes a trailing space harmless and turns an empty string into no words at
// all, which the rows that expect nothing rely on.
QStringList words(const QString& spaced) {
    return spaced.split(u' ', Qt::SkipEmptyParts);
}

// The words are entered in the table passed in, so lists made on one table share its ids, while
// ids from two tables cannot be compared with each other.
WordList listOf(const std::shared_ptr<WordTable>& table, const QString& spaced) {
    WordList list(table);
    for (const QString& word : words(spaced))
        list.append(word);
    return list;
}

} // namespace

class TestMeanings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rule_takesAMeaningWithEnoughOfItsOtherWordsInTheSet_data();
    void rule_takesAMeaningWithEnoughOfItsOtherWordsInTheSet();
    void choice_matchesSeedsIgnoringCaseAndAddsUp();

    void generate_followsAsAsked_data();
    void generate_followsAsAsked();
    void details_nameOnlyTheMeaningsTaken_data();
    void details_nameOnlyTheMeaningsTaken();
    void routeStarts_leadEachWordBackToASeedMeaning_data();
    void routeStarts_leadEachWordBackToASeedMeaning();
    void routeStarts_keepInStepWithOrderAndMax();
    void meaningsOf_numbersEveryMeaningOfTheEntryUsed();

private:
    ColumnGenerator::Options options(int level, Follow follow, const QString& chosen = {}) const;

    RecordingNotifier m_notifier;
    // The generator is built from the client and the stemmer, and the client from the server.
    // Declared in this order, the members are also destroyed with the generator first.
    std::unique_ptr<MyThesServer> m_server;
    std::unique_ptr<ThesaurusClient> m_client;
    // cleanup() does not reset this one. The next init() replaces it, and by then the generator
    // that was given its plain pointer is gone.
    std::unique_ptr<HunspellStemmer> m_stemmer;
    std::unique_ptr<ColumnGenerator> m_generator;
};

void TestMeanings::init() {
    m_server = std::make_unique<MyThesServer>(fixture(QStringLiteral("th_fixture_follow.dat")));
    // Cleared before the client exists, so that messages from its start are counted too.
    m_notifier.messages.clear();
    m_client = std::make_unique<ThesaurusClient>(nullptr, m_notifier, *m_server);
    m_client->CreateWordApp();
    m_stemmer = std::make_unique<HunspellStemmer>(fixture(QStringLiteral("fixture_follow.aff")));
    // Without the stemmer "sparks" could not be answered from "spark", so a fixture that fails to
    // load is reported here and not as a wrong column.
    QVERIFY(m_stemmer->isAvailable());
    m_generator = std::make_unique<ColumnGenerator>(*m_client, m_notifier, m_stemmer.get());
}

// Takes the objects down from user to used. The messages are compared last, so that ones sent
// during the teardown count and a failure leaves nothing standing.
void TestMeanings::cleanup() {
    m_generator.reset();
    m_client.reset();
    m_server.reset();
    QCOMPARE(m_notifier.messages, QStringList());
}

// chosen: "SEED=N,N" for MeaningChoice, empty for none.
ColumnGenerator::Options TestMeanings::options(int level, Follow follow,
                                               const QString& chosen) const {
    ColumnGenerator::Options options;
    options.level = level;
    options.follow = follow;
    if (!chosen.isEmpty()) {
        std::vector<int> numbers;
        // "sparks=1,2" splits into the seed "sparks" and the numbers 1 and 2. An empty string
        // skips this block and leaves the choice empty.
        for (const QString& number : chosen.section(u'=', 1).split(u','))
            numbers.push_back(number.toInt());
        options.meanings.choose(chosen.section(u'=', 0, 0), numbers);
    }
    return options;
}

// The expected values fit one line: a meaning with at most one word besides w is taken, and a
// larger one is taken when at least half of its other words are in the set.
void TestMeanings::rule_takesAMeaningWithEnoughOfItsOtherWordsInTheSet_data() {
    QTest::addColumn<QString>("terms"); // the meaning's words the filter keeps
    QTest::addColumn<bool>("taken");

    // The set: the headword Spark and the level-1 words wick rim rod ray; w
    // is wick, as at level 2 w is always a level-1 word.
    QTest::newRow("one besides w, none in the set") << QStringLiteral("alp") << true;
    QTest::newRow("one besides w, in the set") << QStringLiteral("rim") << true;
    // None of two falls short, while one of two in the next row is exactly half and is enough.
    QTest::newRow("two besides w, none in the set") << QStringLiteral("bay bog") << false;
    QTest::newRow("two besides w, one in the set") << QStringLiteral("cod rim") << true;
    // One of four is a quarter and is refused. The next row has rim and rod, two of four, and is
    // taken.
    QTest::newRow("four besides w, one in the set") << QStringLiteral("rim dew dim dot") << false;
    QTest::newRow("four besides w, two in the set") << QStringLiteral("dew rim dim rod") << true;
    QTest::newRow("w itself the only word in the set") << QStringLiteral("wick fog fir") << false;
    // w counts on neither side. Without wick this is one of three, which is refused; with it, it
    // would be two of four and taken.
    QTest::newRow("w itself and one of three others in the set")
        << QStringLiteral("wick rim dew dim") << false;
    QTest::newRow("w itself besides one word") << QStringLiteral("fog wick") << true;
    QTest::newRow("w alone") << QStringLiteral("wick") << true;
    QTest::newRow("no words") << QString() << true;
    // The headword belongs to the set like the level-1 words: spark and ROD make two of four, but
    // ROD alone would make one of four.
    QTest::newRow("the headword and a word, ignoring case")
        << QStringLiteral("spark hen ROD hut") << true;
    // dew and Dew count once, which gives one of two. Counted twice they would give one of three
    // and the meaning would be refused.
    QTest::newRow("a word twice is one word") << QStringLiteral("dew Dew rim") << true;
    // The same in the other direction: rim counts once, for one of three. Counted twice it would
    // make two of four and be taken.
    QTest::newRow("a word of the set twice is one") << QStringLiteral("rim RIM dew dim") << false;
}

// The same meaning, its words held in the set's own table and in another's
// (a thesaurus opened again after a retry names its words anew).
void TestMeanings::rule_takesAMeaningWithEnoughOfItsOtherWordsInTheSet() {
    QFETCH(QString, terms);
    QFETCH(bool, taken);

    const auto table = std::make_shared<WordTable>();
    StayOnMeaning rule(listOf(table, QStringLiteral("wick rim rod ray")), QStringLiteral("Spark"));
    const WordList looked = listOf(table, QStringLiteral("wick"));
    // Tells the rule which word is being looked up, here wick at index 0. This has to come before
    // takes(), whose answer leaves that word out.
    rule.lookingUp(looked, 0);
    // The second table numbers its words on its own, so the ids passed below mean something only
    // together with that table. A rule that compared bare ids would go wrong in this second round.
    for (const auto& termTable : {table, std::make_shared<WordTable>()}) {
        const WordList meaning = listOf(termTable, terms);
        QCOMPARE(rule.takes(1, *termTable, meaning.ids()), taken);
    }
}

void TestMeanings::choice_matchesSeedsIgnoringCaseAndAddsUp() {
    MeaningChoice choice;
    QVERIFY(choice.isEmpty());
    // A seed without a choice gives a null pointer, so the result has to be tested before it is
    // followed.
    QCOMPARE(choice.of(QStringLiteral("car")), nullptr);
    choice.choose(QStringLiteral("Éclair"), {3, 1});
    // Another spelling of the same seed adds to its entry: {3, 1} and {3, 2} become 1, 2, 3,
    // sorted and with 3 held once.
    choice.choose(QStringLiteral("ÉCLAIR"), {3, 2});
    QVERIFY(choice.of(QStringLiteral("éclair")));
    QCOMPARE(*choice.of(QStringLiteral("éclair")), (std::vector<int>{1, 2, 3}));
    // Case is ignored but accents are not, so e does not match é.
    QCOMPARE(choice.of(QStringLiteral("eclair")), nullptr);
    QCOMPARE(choice.seeds().size(), std::size_t(1));
    // The entry keeps the spelling it was first chosen under.
    QCOMPARE(choice.seeds().front().seed, QStringLiteral("Éclair"));
}

void TestMeanings::generate_followsAsAsked_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<int>("level");
    QTest::addColumn<Follow>("follow");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("column");

    // Spark's first meaning gives wick rim rod ray and its second vex vow. The trailing space lets
    // the rows append further words directly.
    const QString levelOne = QStringLiteral("wick rim rod ray vex vow ");
    QTest::newRow("level 1 alike")
        << QStringLiteral("spark") << 1 << Follow::Meaning << QString() << levelOne;
    QTest::newRow("level 2, every meaning")
        << QStringLiteral("spark") << 2 << Follow::All << QString()
        << levelOne + QStringLiteral("alp bay bog cod dew dim elm emu fog fir Spark hen hut vat "
                                     "vie oath");
    // Compared with the row above, bay bog dew dim fog fir vat and vie are gone, as they come from
    // meanings with too few words in the set.
    QTest::newRow("level 2 on meaning")
        << QStringLiteral("spark") << 2 << Follow::Meaning << QString()
        << levelOne + QStringLiteral("alp cod elm emu Spark hen hut oath");
    QTest::newRow("level 3, every meaning")
        << QStringLiteral("spark") << 3 << Follow::All << QString()
        << levelOne + QStringLiteral("alp bay bog cod dew dim elm emu fog fir Spark hen hut vat "
                                     "vie oath kit kin keg pledge");
    // kit and kin are dropped while keg and pledge stay. Meanings at level 3 are still measured
    // against the seed's own words, not against those added at level 2.
    QTest::newRow("level 3 on the seed's meaning, not on the second pass's")
        << QStringLiteral("spark") << 3 << Follow::Meaning << QString()
        << levelOne + QStringLiteral("alp cod elm emu Spark hen hut oath keg pledge");

    // Through the stem: "sparks" is answered from "spark", and numbered as it.
    QTest::newRow("chosen, level 1") << QStringLiteral("sparks") << 1 << Follow::All
                                     << QStringLiteral("Sparks=2") << QStringLiteral("vex vow");
    QTest::newRow("chosen, level 2")
        << QStringLiteral("sparks") << 2 << Follow::All << QStringLiteral("SPARKS=2")
        << QStringLiteral("vex vow vat vie oath");
    QTest::newRow("chosen, level 3")
        << QStringLiteral("sparks") << 3 << Follow::All << QStringLiteral("sparks=2")
        << QStringLiteral("vex vow vat vie oath pledge");
    // vex and vow come last because they are not taken from the seed itself: Spark, reached at
    // level 2, brings its second meaning back at level 3.
    QTest::newRow("chosen, level 3, grown from them only")
        << QStringLiteral("sparks") << 3 << Follow::All << QStringLiteral("sparks=1")
        << QStringLiteral("wick rim rod ray alp bay bog cod dew dim elm emu fog fir Spark hen hut "
                          "kit kin keg vex vow");
    // With the second meaning chosen, the set is Spark, vex and vow. Of the words that follow,
    // oath stays, while vat and vie are refused.
    QTest::newRow("chosen on meaning, level 2: the set is theirs")
        << QStringLiteral("sparks") << 2 << Follow::Meaning << QStringLiteral("sparks=2")
        << QStringLiteral("vex vow oath");
    // Spark's second meaning comes back through Spark only with vex and vow in the set.
    QTest::newRow("chosen on meaning, level 3: the set is theirs")
        << QStringLiteral("sparks") << 3 << Follow::Meaning << QStringLiteral("sparks=1")
        << QStringLiteral("wick rim rod ray alp cod elm emu Spark hen hut keg");
    // The entry has two meanings, so choosing both expects the same column as the level 3 row on
    // meaning with no choice.
    QTest::newRow("all chosen is none chosen")
        << QStringLiteral("sparks") << 3 << Follow::Meaning << QStringLiteral("sparks=1,2")
        << levelOne + QStringLiteral("alp cod elm emu Spark hen hut oath keg pledge");
    // A choice belongs to the seed as it was typed. "sparks" is answered from "spark", yet a
    // choice made for "spark" does not apply to it.
    QTest::newRow("chosen for another seed")
        << QStringLiteral("sparks") << 1 << Follow::All << QStringLiteral("spark=2") << levelOne;
    // The entry ends at meaning 2, so nothing is taken and the column is empty. cleanup() also
    // checks that no message is shown for it.
    QTest::newRow("a number the entry lacks gives no words")
        << QStringLiteral("spark") << 2 << Follow::All << QStringLiteral("spark=3") << QString();
}

// Generates the column twice, plain and then with trails and routes kept, and expects the same
// words in the same order.
void TestMeanings::generate_followsAsAsked() {
    QFETCH(QString, seed);
    QFETCH(int, level);
    QFETCH(Follow, follow);
    QFETCH(QString, chosen);
    QFETCH(QString, column);

    ColumnGenerator::Options asked = options(level, follow, chosen);
    const std::vector<SeedColumn> plain = m_generator->generate(WordList{seed}, asked);
    QCOMPARE(plain.size(), std::size_t(1));
    QCOMPARE(plain.front().words.words(), words(column));
    // Kept trails and route starts change nothing.
    asked.trails = true;
    asked.routes = true;
    QCOMPARE(m_generator->generate(WordList{seed}, asked).front().words.words(), words(column));
}

// The numbers are places in the entry the word was found in. elm is in meanings 4 and 5 of wick's
// entry, and staying on meaning refuses the fourth.
void TestMeanings::details_nameOnlyTheMeaningsTaken_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<Follow>("follow");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("meanings");

    QTest::newRow("every meaning followed") << QStringLiteral("spark") << Follow::All << QString()
                                            << QStringLiteral("elm") << 2 << QList<int>{4, 5};
    QTest::newRow("the refused meaning left out")
        << QStringLiteral("spark") << Follow::Meaning << QString() << QStringLiteral("elm") << 2
        << QList<int>{5};
    // A chosen meaning keeps its number from the entry: vow reports 2, although no other meaning
    // was followed.
    QTest::newRow("the chosen meaning at level 1")
        << QStringLiteral("sparks") << Follow::All << QStringLiteral("sparks=2")
        << QStringLiteral("vow") << 1 << QList<int>{2};
}

void TestMeanings::details_nameOnlyTheMeaningsTaken() {
    QFETCH(QString, seed);
    QFETCH(Follow, follow);
    QFETCH(QString, chosen);
    QFETCH(QString, word);
    QFETCH(int, level);
    QFETCH(QList<int>, meanings);

    ColumnGenerator::Options asked = options(2, follow, chosen);
    asked.trails = true;
    const SeedColumn column = m_generator->generate(WordList{seed}, asked).front();
    const qsizetype at = column.words.indexOf(word);
    // indexOf gives -1 for a missing word, which must not reach details.at().
    QVERIFY(at >= 0);
    // The details get the filter the column was made with, so that both count the same words.
    ColumnDetails details(*m_client, column, asked.filter);
    const WordDetails found = details.at(at);
    QCOMPARE(found.level, level);
    // The single number is the first of the list, so elm gives 4 when all meanings are followed
    // and 5 when the column stays on meaning.
    QCOMPARE(found.meaning, meanings.first());
    QCOMPARE(QList<int>(found.meanings.begin(), found.meanings.end()), meanings);
}

// A start is the number of the seed's meaning that a word goes back to, however many steps lie
// between. pledge comes from oath, which was reached from the second meaning, so its start is 2.
void TestMeanings::routeStarts_leadEachWordBackToASeedMeaning_data() {
    QTest::addColumn<Follow>("follow");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QList<int>>("starts"); // one a word of the column

    // wick rim rod ray | vex vow, then wick's words, vex's and vow's, then alp's and oath's.
    QTest::newRow("level 3, every meaning")
        << Follow::All << QString()
        << QList<int>{1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 2};
    // vex vow oath pledge.
    QTest::newRow("level 3, the second meaning chosen, on meaning")
        << Follow::Meaning << QStringLiteral("spark=2") << QList<int>{2, 2, 2, 2};
}

void TestMeanings::routeStarts_leadEachWordBackToASeedMeaning() {
    QFETCH(Follow, follow);
    QFETCH(QString, chosen);
    QFETCH(QList<int>, starts);

    ColumnGenerator::Options asked = options(3, follow, chosen);
    asked.routes = true;
    const SeedColumn column =
        m_generator->generate(WordList{QStringLiteral("spark")}, asked).front();
    // Comparing whole lists also checks the length: 26 starts for the 26 words of the full level 3
    // column.
    QCOMPARE(QList<int>(column.routeStarts.begin(), column.routeStarts.end()), starts);
}

// The shared order and the most words move and cut each column's starts
// with its words.
void TestMeanings::routeStarts_keepInStepWithOrderAndMax() {
    ColumnGenerator::Options asked = options(2, Follow::All);
    asked.routes = true;
    const WordList seeds{QStringLiteral("spark"), QStringLiteral("alp")};
    // One map for each seed, from a word to its start in the uncut column. The second run is
    // looked up here by word, since positions change between the two.
    QHash<QString, int> startOf[2];
    const std::vector<SeedColumn> met = m_generator->generate(seeds, asked);
    for (std::size_t c = 0; c < met.size(); ++c) {
        for (qsizetype w = 0; w < met[c].words.count(); ++w)
            startOf[c].insert(met[c].words.at(w), met[c].routeStarts[std::size_t(w)]);
    }
    asked.order = ColumnGenerator::Options::Order::Shared;
    asked.max = 5;
    const std::vector<SeedColumn> shared = m_generator->generate(seeds, asked);
    for (std::size_t c = 0; c < shared.size(); ++c) {
        const SeedColumn& column = shared[c];
        QCOMPARE(column.words.count(), 5);
        QCOMPARE(column.routeStarts.size(), std::size_t(5));
        // Makes sure that the shared order really moved words. If the first five were unchanged,
        // starts left in their old places would pass the check below.
        QCOMPARE_NE(column.words.words(), met[c].words.words().mid(0, 5));
        // value() gives 0 for a word the first run lacked. Meanings are numbered from 1, so such a
        // word fails the comparison too.
        for (qsizetype w = 0; w < column.words.count(); ++w)
            QCOMPARE(column.routeStarts[std::size_t(w)], startOf[c].value(column.words.at(w)));
    }
}

void TestMeanings::meaningsOf_numbersEveryMeaningOfTheEntryUsed() {
    ColumnGenerator::Options asked;
    // The filter asks for verbs, but the noun meaning is still expected in the list. It is marked
    // as not taken, so the numbers stay those of the entry.
    asked.filter.kinds = WordKind::Verb;
    const SeedMeanings found = m_generator->meaningsOf(QStringLiteral("sparks"), asked);
    QCOMPARE(found.seed, QStringLiteral("sparks"));
    QCOMPARE(found.headword, std::optional<QString>(QStringLiteral("spark")));
    // Set because the seed "sparks" has no entry of its own here and is answered from "spark"
    // through its stem.
    QVERIFY(found.isFromOtherEntry);
    QCOMPARE(found.meanings.size(), std::size_t(2));
    const SeedMeaning& noun = found.meanings[0];
    QCOMPARE(noun.number, 1);
    QCOMPARE(noun.kinds, WordKinds(WordKind::Noun));
    QCOMPARE(noun.label, QStringLiteral("(noun)"));
    // The meanings hold word ids, and found turns them into text.
    const auto texts = [&](const SeedMeaning& meaning) {
        QStringList texts;
        for (const WordTable::Id word : meaning.words)
            texts.append(found.text(word));
        return texts;
    };
    QCOMPARE(texts(noun), words(QStringLiteral("wick rim rod ray")));
    QVERIFY(!noun.isTaken);
    const SeedMeaning& verb = found.meanings[1];
    QCOMPARE(verb.number, 2);
    QCOMPARE(verb.label, QStringLiteral("(verb)"));
    QCOMPARE(texts(verb), words(QStringLiteral("vex vow")));
    QVERIFY(verb.isTaken);

    // Neither this word nor a stem of it leads to an entry, which shows as a missing headword and
    // an empty list.
    const SeedMeanings none = m_generator->meaningsOf(QStringLiteral("sparkle"), asked);
    QVERIFY(!none.headword);
    QVERIFY(none.meanings.empty());
    // An exact lookup does not go through the stem, so the seed that was answered above now has no
    // headword.
    asked.exact = true;
    QVERIFY(!m_generator->meaningsOf(QStringLiteral("sparks"), asked).headword);
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestMeanings)
#include "TestMeanings.moc"
