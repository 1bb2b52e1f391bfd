// SPDX-License-Identifier: MIT
// The MyThes reader on small fixture thesauri.

#include "tests/TestFiles.h"
#include "tests/Thrown.h"
#include "thesaurus/mythes/FileEncoding.h"
#include "thesaurus/mythes/MeaningTerms.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "thesaurus/mythes/ThesaurusFileError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using Meanings = QList<QStringList>;

namespace {

// Copies the reader's vector into the list type the data tables use. A ThesaurusFileError passes
// through to the caller, which the tests of changed files rely on.
Meanings meaningsOf(MyThesReader& reader, const QString& word) {
    const std::vector<QStringList> found = reader.lookup(word);
    return Meanings(found.begin(), found.end());
}

} // namespace

// The tests go from correct files, through files that are malformed when opened or looked up, to
// files changed under an open reader. In the last two groups ThesaurusFileError is the one
// accepted way to fail, and where its text is checked it must name the file at fault.
class TestThesaurusReader : public QObject {
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void otherEncodingsAndIndexShapes_data();
    void otherEncodingsAndIndexShapes();
    void repeatedAndCapitalisedHeadwords_answerAsOneWord();
    void notes_data();
    void notes();
    void headwords_followIndex();
    void headwordOf_spellsAsTheThesaurus_data();
    void headwordOf_spellsAsTheThesaurus();
    void terms_areIndependentTerminatedStrings();
    void openMalformed_namesFileAndLine_data();
    void openMalformed_namesFileAndLine();
    void lookupMalformedEntry_namesFileAndLine_data();
    void lookupMalformedEntry_namesFileAndLine();
    void truncatedAnywhere_failsCleanlyOrAnswers();
    void filesChangedAfterOpening_neverCrash_data();
    void indexRewrittenInPlace_failsCleanlyOrAnswers_data();
    void indexRewrittenInPlace_failsCleanlyOrAnswers();
    void filesChangedAfterOpening_neverCrash();
};

// Seven lookups for two encodings, each with and without an index, make 28 rows. The expected
// answer depends on the word alone, so encoding and index must leave no trace in it.
void TestThesaurusReader::lookup_data() {
    QTest::addColumn<QString>("dat");
    QTest::addColumn<bool>("withIndex");
    QTest::addColumn<QString>("word");
    QTest::addColumn<Meanings>("meanings");

    // "brilliant" stands in both meanings: lookup keeps the meanings apart and drops no word
    // because an earlier one had it. "Smart" keeps its capital, as only the word looked up is
    // matched without regard to case.
    const Meanings bright{
        {QStringLiteral("brilliant"), QStringLiteral("vivid"), QStringLiteral("luminous")},
        {QStringLiteral("Smart"), QStringLiteral("clever"), QStringLiteral("brilliant")}};
    const Meanings cafe{
        {QStringLiteral("coffee shop"), QStringLiteral("bistro"), QStringLiteral("crème")}};
    for (const char* encoding : {"utf8", "latin1"}) {
        const QString dat = QStringLiteral("th_fixture_%1.dat").arg(QLatin1String(encoding));
        for (bool withIndex : {true, false}) {
            const QByteArray variant = QByteArray(encoding) + (withIndex ? " idx" : " no idx");
            QTest::addRow("%s: annotations removed, antonym and empty term dropped", variant.data())
                << dat << withIndex << QStringLiteral("bright") << bright;
            QTest::addRow("%s: looked up lower-cased", variant.data())
                << dat << withIndex << QStringLiteral("BRIGHT") << bright;
            QTest::addRow("%s: non-ASCII headword and term", variant.data())
                << dat << withIndex << QStringLiteral("CAFÉ") << cafe;
            QTest::addRow("%s: only an antonym", variant.data())
                << dat << withIndex << QStringLiteral("dark") << Meanings{{QStringLiteral("dim")}};
            // The headword exists but its answer is as empty as that of an unknown word; only
            // headwords and headwordOf tell the two apart.
            QTest::addRow("%s: headword without meanings", variant.data())
                << dat << withIndex << QStringLiteral("none") << Meanings{};
            // The beginning of a headword must not match it.
            QTest::addRow("%s: not a headword", variant.data())
                << dat << withIndex << QStringLiteral("brigh") << Meanings{};
            // The word cannot be written in the Latin-1 file's encoding, which means that it is
            // not there, not that the lookup failed.
            QTest::addRow("%s: word outside Latin-1", variant.data())
                << dat << withIndex << QStringLiteral("日本") << Meanings{};
        }
    }
}

void TestThesaurusReader::lookup() {
    QFETCH(QString, dat);
    QFETCH(bool, withIndex);
    QFETCH(QString, word);
    QFETCH(Meanings, meanings);

    QString idx = fixture(dat);
    idx.replace(QStringLiteral(".dat"), QStringLiteral(".idx"));
    // An empty index path makes the reader find the entries in the .dat by itself.
    MyThesReader reader(fixture(dat), withIndex ? idx : QString());
    QCOMPARE(meaningsOf(reader, word), meanings);
}

void TestThesaurusReader::otherEncodingsAndIndexShapes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    QTest::addColumn<Meanings>("meanings");

    // The fixture's name is both the start of the row's name and the value from which the test
    // builds the file's path.
    const auto rows = [](const char* name, const char* what, const QString& word,
                         const Meanings& meanings) {
        QTest::addRow("%s: %s", name, what) << QString::fromLatin1(name) << word << meanings;
    };
    rows("iso8859_2", "decoded", QStringLiteral("żółw"),
         {{QStringLiteral("gad"), QStringLiteral("skorupiak")}});
    rows("iso8859_2", "any case", QStringLiteral("ŻÓŁW"),
         {{QStringLiteral("gad"), QStringLiteral("skorupiak")}});
    // The headword is capitalised in the file and the word asked for is not, so both sides have to
    // be folded, beyond ASCII too.
    rows("iso8859_2", "capitalised headword", QStringLiteral("łódź"),
         {{QStringLiteral("miasto"), QStringLiteral("łódka")}});
    rows("iso8859_2", "word outside the encoding", QStringLiteral("日本"), {});
    rows("koi8r", "decoded, antonym left out", QStringLiteral("ДОМ"),
         {{QStringLiteral("здание"), QStringLiteral("жилище"), QStringLiteral("хижина")}});
    rows("bom", "byte-order mark before the encoding", QStringLiteral("bright"),
         {{QStringLiteral("brilliant"), QStringLiteral("vivid")}});
    rows("lowercase", "utf-8 in lower case", QStringLiteral("ÉTÉ"),
         {{QStringLiteral("saison"), QStringLiteral("chaleur")}});
    // Four meanings come back from the several entries as one answer. "erledigen" appears in two
    // of them and stays in both, as merging is left to the answer's merged list.
    rows("shapes", "every entry of a repeated headword, in file order",
         QStringLiteral("abarbeiten"),
         {{QStringLiteral("erledigen"), QStringLiteral("abtragen")},
          {QStringLiteral("abmühen"), QStringLiteral("erledigen")},
          {QStringLiteral("ausführen")},
          {QStringLiteral("Abarbeiten"), QStringLiteral("verarbeiten")}});
    // Headwords that differ only in case answer together, whichever case was asked for.
    rows("shapes", "headwords in two cases, in file order", QStringLiteral("CAIRO"),
         {{QStringLiteral("Káhira")}, {QStringLiteral("city")}});
    rows("shapes", "capitalised non-ASCII headword", QStringLiteral("zürich"),
         {{QStringLiteral("Stadt")}});
    // The fixture holds a line with an empty headword, so an empty word would find an entry if
    // such lines were not passed over.
    rows("shapes", "the empty headword is no word", QString(), {});
    rows("shapes", "a meaning line without a bar is one term, as libmythes reads it",
         QStringLiteral("archivo"), {{QStringLiteral("ñongatuha")}});
}

void TestThesaurusReader::otherEncodingsAndIndexShapes() {
    QFETCH(QString, name);
    QFETCH(QString, word);
    QFETCH(Meanings, meanings);

    const QString dat = fixture(QStringLiteral("th_fixture_%1.dat").arg(name));
    QString idx = dat;
    idx.replace(QStringLiteral(".dat"), QStringLiteral(".idx"));
    // Both ways of finding entries must give the same meanings in the same order, so that a
    // missing index changes no answer.
    for (const bool withIndex : {true, false}) {
        MyThesReader reader(dat, withIndex ? idx : QString());
        QCOMPARE(meaningsOf(reader, word), meanings);
    }
}

// Looks at the same fixture through the reader's other methods, which must treat repeated and
// capitalised headwords as lookup does.
void TestThesaurusReader::repeatedAndCapitalisedHeadwords_answerAsOneWord() {
    for (const bool withIndex : {true, false}) {
        MyThesReader reader(fixture(QStringLiteral("th_fixture_shapes.dat")),
                            withIndex ? fixture(QStringLiteral("th_fixture_shapes.idx"))
                                      : QString());
        QCOMPARE(reader.entryCount(), 7); // the empty headword's line is skipped
        QVERIFY(!reader.headwords().contains(QString()));
        // The thesaurus's own spelling comes back, not the one asked for.
        QCOMPARE(reader.headwordOf(QStringLiteral("CAIRO")),
                 std::optional(QStringLiteral("Cairo")));
        QCOMPARE(reader.headwordOf(QStringLiteral("ZÜRICH")),
                 std::optional(QStringLiteral("Zürich")));
        // The answer holds words as ids into its own table, so their text has to be fetched
        // through that table.
        const std::shared_ptr<const SynonymAnswer> answer =
            reader.answer(QStringLiteral("Abarbeiten"));
        QStringList merged;
        for (const WordTable::Id id : answer->merged())
            merged.append(answer->table()->text(id));
        // Seven terms in four meanings merge to six: the second "erledigen" goes and the first
        // keeps its place. "Abarbeiten", the very word asked for, is not removed.
        QCOMPARE(merged,
                 (QStringList{QStringLiteral("erledigen"), QStringLiteral("abtragen"),
                              QStringLiteral("abmühen"), QStringLiteral("ausführen"),
                              QStringLiteral("Abarbeiten"), QStringLiteral("verarbeiten")}));
    }
}

// The expected term is null when clean must report that no word is left. That differs from an
// empty string, and the test relies on the difference.
void TestThesaurusReader::notes_data() {
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("cleaned"); // null: nothing left
    QTest::addColumn<QString>("notes");   // joined by '|'

    // Most rows are in UTF-8, so only those in another encoding name theirs.
    const auto row = [](const char* name, const QString& term, const QString& cleaned,
                        const QString& notes, const char* encoding = "UTF-8") {
        QTest::newRow(name) << QString::fromLatin1(encoding) << term << cleaned << notes;
    };
    row("note at the end", QStringLiteral("pistola (fig.)"), QStringLiteral("pistola"),
        QStringLiteral("fig."));
    row("note at the start", QStringLiteral("(reg.) moș-cu-trei-ghimpi"),
        QStringLiteral("moș-cu-trei-ghimpi"), QStringLiteral("reg."));
    // Taking the note out leaves a space on either side of the gap, and these must become one.
    row("note inside, spaces squeezed", QStringLiteral("a (se) recomanda"),
        QStringLiteral("a recomanda"), QStringLiteral("se"));
    row("two notes, one with spaces", QStringLiteral("im Jahre (...) (feierlich, ironisch)"),
        QStringLiteral("im Jahre"), QStringLiteral("...|feierlich, ironisch"));
    // The outermost pair bounds the note; the inner parentheses are part of its text.
    row("nested parentheses", QStringLiteral("(a (nested) note) word"), QStringLiteral("word"),
        QStringLiteral("a (nested) note"));
    row("English annotation", QStringLiteral("word (generic term)"), QStringLiteral("word"),
        QStringLiteral("generic term"));
    // Once a note is taken out, runs of spaces anywhere in the term are squeezed, here between two
    // words far from the note.
    row("squeezed after a note", QStringLiteral("two  words (note)"), QStringLiteral("two words"),
        QStringLiteral("note"));
    // A parenthesis counts as a note only when it stands apart from the word. Here letters touch
    // it on both sides, so the term stays as written.
    row("parentheses inside a word", QStringLiteral("be(i)nt fram"), QStringLiteral("be(i)nt fram"),
        QString());
    row("parentheses inside a word, non-ASCII", QStringLiteral("høy(vel)båren"),
        QStringLiteral("høy(vel)båren"), QString());
    // A space before the opening is not enough: the closing one must stand apart too.
    row("closing glued to a word", QStringLiteral("x (note)y"), QStringLiteral("x (note)y"),
        QString());
    // Without a closing parenthesis there is no note, and the text after the opening is kept as
    // part of the term.
    row("never closed", QStringLiteral("open (note"), QStringLiteral("open (note"), QString());
    row("no note, spaces at the ends trimmed", QStringLiteral(" a (b "), QStringLiteral("a (b"),
        QString());
    row("nothing left", QStringLiteral("(Jahreszahl)"), QString(), QStringLiteral("Jahreszahl"));
    // clean takes the note off but does not drop the term. Leaving antonyms out is up to the
    // caller, who must look at the notes it gets back.
    row("antonym kept with its note", QStringLiteral("gamall (antonym)"), QStringLiteral("gamall"),
        QStringLiteral("antonym"));
    row("a relation and a register", QStringLiteral("ojczulek (pot.) (pojęcie nadrzędne)"),
        QStringLiteral("ojczulek"), QStringLiteral("pot.|pojęcie nadrzędne"));
    // The term is cut while still in the file's own bytes and decoded afterwards, so a single-byte
    // encoding must work as UTF-8 does.
    row("антоним first, in KOI8-R", QStringLiteral("(АНТОНИМ) старый"), QStringLiteral("старый"),
        QStringLiteral("АНТОНИМ"), "KOI8-R");
    row("note in KOI8-R", QStringLiteral("дом (разг.)"), QStringLiteral("дом"),
        QStringLiteral("разг."), "KOI8-R");
}

void TestThesaurusReader::notes() {
    QFETCH(QString, encoding);
    QFETCH(QString, term);
    QFETCH(QString, cleaned);
    QFETCH(QString, notes);

    // The encoding is read from its name just as from the first line of a data file.
    const std::optional<FileEncoding> file = FileEncoding::fromLine(encoding.toStdString());
    QVERIFY(file);
    const std::optional<std::string> bytes = file->codec().encode(term);
    QVERIFY(bytes);
    // These must outlive the two views below, which may point into them.
    std::string scratch;
    std::string noteScratch;
    std::string_view result;
    std::string_view resultNotes;
    // clean is given the place of the first opening parenthesis, so each term in the table must
    // contain one.
    const bool kept =
        MeaningTerms::clean(*bytes, bytes->find('('), scratch, noteScratch, result, resultNotes);
    QCOMPARE(kept, !cleaned.isNull());
    if (kept)
        QCOMPARE(file->decode(result), cleaned);
    // Notes are compared even if no word is left, as long as some came back: "(Jahreszahl)" is no
    // term but has a note.
    if (kept || !resultNotes.empty())
        QCOMPARE(file->decode(resultNotes), notes);
}

// An index read from a file and one built from the .dat must list the same words in the same
// order, here from fixtures in two encodings.
void TestThesaurusReader::headwords_followIndex() {
    const QStringList expected{QStringLiteral("bright"), QStringLiteral("café"),
                               QStringLiteral("dark"), QStringLiteral("none")};
    const MyThesReader indexed(fixture(QStringLiteral("th_fixture_latin1.dat")),
                               fixture(QStringLiteral("th_fixture_latin1.idx")));
    QCOMPARE(indexed.headwords(), expected);
    const MyThesReader built(fixture(QStringLiteral("th_fixture_utf8.dat")), QString());
    QCOMPARE(built.headwords(), expected);
}

// Two encodings, each with and without an index, make four rows. The words are the same in all and
// so stand in the test itself.
void TestThesaurusReader::headwordOf_spellsAsTheThesaurus_data() {
    QTest::addColumn<QString>("dat");
    QTest::addColumn<bool>("withIndex");

    for (const char* encoding : {"utf8", "latin1"}) {
        for (bool withIndex : {true, false})
            QTest::addRow("%s, %s", encoding, withIndex ? "indexed" : "no index")
                << QStringLiteral("th_fixture_%1.dat").arg(QLatin1String(encoding)) << withIndex;
    }
}

void TestThesaurusReader::headwordOf_spellsAsTheThesaurus() {
    QFETCH(QString, dat);
    QFETCH(bool, withIndex);

    QString idx = fixture(dat);
    idx.replace(QStringLiteral(".dat"), QStringLiteral(".idx"));
    MyThesReader reader(fixture(dat), withIndex ? idx : QString());
    QCOMPARE(reader.headwordOf(QStringLiteral("BRIGHT")), std::optional(QStringLiteral("bright")));
    QCOMPARE(reader.headwordOf(QStringLiteral("Café")), std::optional(QStringLiteral("café")));
    // The beginning of a headword and a word outside the encoding both give no headword rather
    // than an error.
    QCOMPARE(reader.headwordOf(QStringLiteral("brigh")), std::nullopt);
    QCOMPARE(reader.headwordOf(QStringLiteral("日本")), std::nullopt);

    // What a headword's search found serves the answer of that word only.
    MyThesReader fresh(fixture(dat), withIndex ? idx : QString());
    // The reader has just found "café" when it is asked for another word. An answer that took over
    // the last search without comparing words would return café's meanings for "BRIGHT".
    QVERIFY(reader.headwordOf(QStringLiteral("café")));
    QCOMPARE(reader.lookup(QStringLiteral("BRIGHT")), fresh.lookup(QStringLiteral("bright")));
    // Now the same word follows in another case, where the earlier search may be used, and must
    // give what the fresh reader finds unaided.
    QVERIFY(reader.headwordOf(QStringLiteral("Café")));
    QCOMPARE(reader.lookup(QStringLiteral("CAFÉ")), fresh.lookup(QStringLiteral("café")));
    // Two empty answers would also have been equal, so this shows that the comparison above had
    // something to compare.
    QVERIFY(!fresh.lookup(QStringLiteral("café")).empty());
}

void TestThesaurusReader::terms_areIndependentTerminatedStrings() {
    // Terms of one meaning share one buffer: each must still end in a null
    // and change alone.
    MyThesReader reader(fixture(QStringLiteral("th_fixture_utf8.dat")),
                        fixture(QStringLiteral("th_fixture_utf8.idx")));
    // The list is copied out of a temporary vector, so the terms must keep their shared buffer
    // alive after the vector is gone.
    QStringList terms = reader.lookup(QStringLiteral("bright")).front();
    QCOMPARE(terms.size(), 3);
    // utf16() promises a terminated string, and the unit just past each term's end must be that
    // null and not the first letter of the next term.
    for (const QString& term : terms)
        QCOMPARE(term.utf16()[term.size()], ushort(0));
    // No length is passed, so the copy runs to the first null. The middle term has a neighbour on
    // either side and would drag in the next one if its own null were missing.
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(terms.at(1).utf16())),
             QStringLiteral("vivid"));
    // One term grows at its end, one changes in place and one grows at its front. Each change must
    // give its term a buffer of its own, or the neighbours would change as well.
    terms[0].append(QStringLiteral("XYZ"));
    terms[1].replace(0, 1, u'V');
    terms[2].prepend(u'-');
    QCOMPARE(terms, (QStringList{QStringLiteral("brilliantXYZ"), QStringLiteral("Vivid"),
                                 QStringLiteral("-luminous")}));
    // With the others gone, the last holder may grow in place.
    QString last = terms.takeLast();
    // After this "last" alone may still hold text from the shared buffer, and growing it must not
    // go wrong for that.
    terms.clear();
    last += QStringLiteral(" and more");
    QCOMPARE(last, QStringLiteral("-luminous and more"));
}

void TestThesaurusReader::openMalformed_namesFileAndLine_data() {
    QTest::addColumn<QByteArray>("dat");
    QTest::addColumn<QByteArray>("idx"); // null: no index file
    QTest::addColumn<QString>("file");   // "dat" or "idx"
    QTest::addColumn<QString>("expected");

    // Each broken file is a correct fixture with one change, so the message can only stem from
    // that change.
    const QByteArray dat = readFile(fixture(QStringLiteral("th_fixture_utf8.dat")));
    const QByteArray idx = readFile(fixture(QStringLiteral("th_fixture_utf8.idx")));
    QTest::newRow("unsupported encoding")
        << QByteArray(dat).replace("UTF-8", "NO-SUCH-8") << idx << QStringLiteral("dat")
        << QStringLiteral(", line 1: unsupported encoding 'NO-SUCH-8'");
    // The null index means that no index file is written and the reader gets an empty path.
    QTest::newRow("empty dat") << QByteArray() << QByteArray() << QStringLiteral("dat")
                               << QStringLiteral(", line 1: the file is empty");
    // The index must name the same encoding as the .dat, since its headwords are compared as bytes
    // of that encoding.
    QTest::newRow("index encoding differs")
        << dat << QByteArray(idx).replace("UTF-8", "ISO8859-1") << QStringLiteral("idx")
        << QStringLiteral(", line 1: encoding 'ISO8859-1' differs");
    QTest::newRow("index count not a number")
        << dat << QByteArray(idx).replace("\n4\n", "\nfour\n") << QStringLiteral("idx")
        << QStringLiteral(", line 2: the entry count is missing");
    QTest::newRow("index line without offset")
        << dat << QByteArray(idx).replace("dark|192", "dark") << QStringLiteral("idx")
        << QStringLiteral(", line 5: expected headword|offset, found 'dark'");
    // The message must not carry an escape character into a terminal or a log, so it is quoted as
    // U+FFFD while the printable rest stays.
    QTest::newRow("control characters quoted as replacement characters")
        << dat << QByteArray(idx).replace("dark|192", "\x1b[2Jdark") << QStringLiteral("idx")
        << QStringLiteral(", line 5: expected headword|offset, found '\uFFFD[2Jdark'");
    QTest::newRow("offset past the end")
        << dat << QByteArray(idx).replace("dark|192", "dark|99999") << QStringLiteral("idx")
        << QStringLiteral(", line 5: offset 99999 of 'dark' lies outside");
    // The cut leaves "bright" and "café", two entries where the count says 4. The line named is
    // the last one present.
    QTest::newRow("truncated index")
        << dat << idx.left(idx.indexOf("dark")) << QStringLiteral("idx")
        << QStringLiteral(", line 4: the index announces 4 entries but holds 2");
    // Without an index the whole .dat is read on opening, so a broken entry shows up here. With an
    // index the same fault appears only when the word is looked up, which the next test covers.
    QTest::newRow("truncated dat, no index")
        << dat.left(dat.indexOf("(adj)|Smart")) << QByteArray() << QStringLiteral("dat")
        << QStringLiteral(
               ", line 2: entry 'bright' announces 2 meanings but the file ends after 1");
    QTest::newRow("bad meaning count, no index")
        << QByteArray(dat).replace("dark|1", "dark|x") << QByteArray() << QStringLiteral("dat")
        << QStringLiteral(", line 7: expected headword|meaning count, found 'dark|x'");
    // The limit is checked on the announced number itself, before the meanings are read.
    QTest::newRow("meaning count over the limit, no index")
        << QByteArray(dat).replace("dark|1", "dark|100001") << QByteArray() << QStringLiteral("dat")
        << QStringLiteral(", line 7: entry 'dark' announces more than 100,000 meanings (100001)");
    // 100,000 itself is allowed, so this count passes the limit and fails for the next reason, the
    // end of the file.
    QTest::newRow("meaning count at the limit, no index")
        << QByteArray(dat).replace("dark|1", "dark|100000") << QByteArray() << QStringLiteral("dat")
        << QStringLiteral(", line 7: entry 'dark' announces 100000 meanings but the file ends");
}

void TestThesaurusReader::openMalformed_namesFileAndLine() {
    QFETCH(QByteArray, dat);
    QFETCH(QByteArray, idx);
    QFETCH(QString, file);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    const QString idxPath = idx.isNull() ? QString() : dir.filePath(QStringLiteral("th.idx"));
    writeFile(datPath, dat);
    if (!idx.isNull())
        writeFile(idxPath, idx);

    // The constructor alone must throw, without any lookup.
    const auto failure = thrown<ThesaurusFileError>([&] { MyThesReader reader(datPath, idxPath); });
    QVERIFY(failure);
    const QString named = file == QStringLiteral("dat") ? datPath : idxPath;
    // Only the start is compared, so a message may go on with further detail.
    QVERIFY2(failure->message().startsWith(named + expected), failure->what());
}

// Opening must succeed in these rows, so each index has to be sound in itself: count, form of its
// lines and offsets within the .dat.
void TestThesaurusReader::lookupMalformedEntry_namesFileAndLine_data() {
    QTest::addColumn<QByteArray>("dat");
    QTest::addColumn<QByteArray>("idx");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");

    const QByteArray dat = readFile(fixture(QStringLiteral("th_fixture_utf8.dat")));
    const QByteArray idx = readFile(fixture(QStringLiteral("th_fixture_utf8.idx")));
    // The index is cut down to "bright" and its count changed from 4 to 1 to match, so that the
    // fault lies in the .dat alone.
    QTest::newRow("dat truncated inside an entry")
        << dat.left(dat.indexOf("(adj)|Smart"))
        << idx.left(idx.indexOf("café")).replace("\n4\n", "\n1\n") << QStringLiteral("bright")
        << QStringLiteral(
               ".dat, line 2: entry 'bright' announces 2 meanings but the file ends after 1");
    // The entry of "dark" starts at 192, so 193 lands on its second letter and reads "ark|1". The
    // message names both files, since either may be the wrong one.
    QTest::newRow("offset inside a line")
        << dat << QByteArray(idx).replace("dark|192", "dark|193") << QStringLiteral("dark")
        << QStringLiteral(".dat, line 7: expected the entry of 'dark' (headword|meaning count) at "
                          "offset 193 given by %IDX%, line 5, found 'ark|1'");
    // Offset 226 leads to a correct entry, but of another word. Only comparing the headword found
    // there reveals it.
    QTest::newRow("offset of another entry")
        << dat << QByteArray(idx).replace("dark|192", "dark|226") << QStringLiteral("dark")
        << QStringLiteral(".dat, line 9: expected the entry of 'dark'");
    QTest::newRow("meaning count not a number")
        << QByteArray(dat).replace("dark|1", "dark|x") << idx << QStringLiteral("dark")
        << QStringLiteral(".dat, line 7: expected the entry of 'dark' (headword|meaning count)");
    QTest::newRow("meaning count over the limit")
        << QByteArray(dat).replace("dark|1", "dark|100001") << idx << QStringLiteral("dark")
        << QStringLiteral(".dat, line 7: entry 'dark' announces more than 100,000 meanings "
                          "(100001)");
}

void TestThesaurusReader::lookupMalformedEntry_namesFileAndLine() {
    QFETCH(QByteArray, dat);
    QFETCH(QByteArray, idx);
    QFETCH(QString, word);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    const QString idxPath = dir.filePath(QStringLiteral("th.idx"));
    writeFile(datPath, dat);
    writeFile(idxPath, idx);
    // The folder exists only once the test runs, so the table leaves a mark where the path of the
    // index belongs.
    expected.replace(QStringLiteral("%IDX%"), idxPath);

    // Reading the entry and mapping it must fail with the same message.
    for (const auto access :
         {MyThesReader::EntryAccess::Reads, MyThesReader::EntryAccess::Mapping}) {
        MyThesReader reader(datPath, idxPath, access); // the structure is sound
        const auto failure = thrown<ThesaurusFileError>([&] { reader.lookup(word); });
        QVERIFY(failure);
        QVERIFY2(failure->message().startsWith(dir.path() + QStringLiteral("/th") + expected),
                 failure->what());
    }
}

void TestThesaurusReader::truncatedAnywhere_failsCleanlyOrAnswers() {
    // Every cut of either file: opening and looking up every headword either
    // answers or throws ThesaurusFileError; nothing else (the sanitizer build
    // also checks that no byte outside the files is read).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    const QString idxPath = dir.filePath(QStringLiteral("th.idx"));
    const QByteArray dat = readFile(fixture(QStringLiteral("th_fixture_utf8.dat")));
    const QByteArray idx = readFile(fixture(QStringLiteral("th_fixture_utf8.idx")));
    const QStringList words{QStringLiteral("bright"), QStringLiteral("café"),
                            QStringLiteral("dark"), QStringLiteral("none")};
    int answered = 0;
    int failed = 0;
    // Three rounds: the .dat cut beside a whole index, the index cut beside a whole .dat, and the
    // .dat cut with no index passed to the reader.
    for (int file = 0; file < 3; ++file) {
        const QByteArray& whole = file == 1 ? idx : dat;
        // Starts with an empty file and stops one byte short of the whole.
        for (qsizetype cut = 0; cut < whole.size(); ++cut) {
            writeFile(datPath, file == 1 ? dat : dat.left(cut));
            writeFile(idxPath, file == 1 ? idx.left(cut) : idx);
            for (const auto access :
                 {MyThesReader::EntryAccess::Reads, MyThesReader::EntryAccess::Mapping}) {
                // The outer try covers opening and the inner one each lookup, so a broken entry
                // does not keep the other words from being tried. Any other type of exception
                // escapes both and fails the test.
                try {
                    MyThesReader reader(datPath, file == 2 ? QString() : idxPath, access);
                    for (const QString& word : words) {
                        try {
                            reader.lookup(word);
                            ++answered;
                        } catch (const ThesaurusFileError&) {
                            ++failed;
                        }
                    }
                } catch (const ThesaurusFileError&) {
                    ++failed;
                }
            }
        }
    }
    // Both outcomes must occur, or the cuts would have exercised only one side of the reader.
    QVERIFY(answered > 0);
    QVERIFY(failed > 0);
}

// Each kind of change runs under both ways of reaching entries, because a mapped page that lies
// past the new end of a file fails differently from a short read.
void TestThesaurusReader::filesChangedAfterOpening_neverCrash_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("answersNewWord");
    QTest::addColumn<MyThesReader::EntryAccess>("access");

    for (const auto access :
         {MyThesReader::EntryAccess::Reads, MyThesReader::EntryAccess::Mapping}) {
        const char* how = access == MyThesReader::EntryAccess::Reads ? "reads" : "mapping";
        // A package upgrade renames new files into place: the open files stay whole.
        QTest::addRow("%s: replaced", how) << QStringLiteral("replace") << true << access;
        QTest::addRow("%s: truncated in place", how)
            << QStringLiteral("truncate") << false << access;
        QTest::addRow("%s: emptied in place", how) << QStringLiteral("empty") << false << access;
        // The index still leads to the entry, in pages the .dat no longer has.
        QTest::addRow("%s: .dat emptied in place", how)
            << QStringLiteral("empty dat") << false << access;
    }
}

// Looks up one word before the change and another after it: the first must be remembered, the
// second has to go back to the files.
void TestThesaurusReader::filesChangedAfterOpening_neverCrash() {
    QFETCH(QString, change);
    QFETCH(bool, answersNewWord);
    QFETCH(MyThesReader::EntryAccess, access);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    const QString idxPath = dir.filePath(QStringLiteral("th.idx"));
    // The test works on copies, since it truncates and replaces the files.
    QVERIFY(QFile::copy(fixture(QStringLiteral("th_fixture_utf8.dat")), datPath));
    QVERIFY(QFile::copy(fixture(QStringLiteral("th_fixture_utf8.idx")), idxPath));

    MyThesReader reader(datPath, idxPath, access);
    const Meanings before = meaningsOf(reader, QStringLiteral("dark"));
    if (change == QStringLiteral("replace")) {
        // The new file is complete before it takes over the name. The reader still has the old
        // file open, whose contents live on without a name, so it can answer from them.
        const QString newDat = dir.filePath(QStringLiteral("new.dat"));
        writeFile(newDat, QByteArray("UTF-8\n"));
        QVERIFY(QFile::remove(datPath));
        QVERIFY(QFile::rename(newDat, datPath));
    } else if (change == QStringLiteral("truncate")) {
        // Same files, now shorter than the reader found them on opening; positions it learned then
        // may lie past the end.
        QVERIFY(QFile::resize(datPath, 20));
        QVERIFY(QFile::resize(idxPath, 3));
    } else {
        writeFile(datPath, QByteArray());
        if (change == QStringLiteral("empty"))
            writeFile(idxPath, QByteArray());
    }
    // An answer once given stays; a new lookup answers from the old file or fails cleanly.
    QCOMPARE(meaningsOf(reader, QStringLiteral("dark")), before);
    // "café" was not looked up before, so no remembered answer can serve it.
    const auto failure =
        thrown<ThesaurusFileError>([&] { meaningsOf(reader, QStringLiteral("café")); });
    QCOMPARE(!failure, answersNewWord);
    if (answersNewWord)
        QCOMPARE(meaningsOf(reader, QStringLiteral("café")).size(), 1);
    else
        QVERIFY2(failure->message().startsWith(dir.path()), failure->what());
}

void TestThesaurusReader::indexRewrittenInPlace_failsCleanlyOrAnswers_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("digits become letters") << QStringLiteral("letters");
    QTest::newRow("lines in reverse order") << QStringLiteral("reverse");
    QTest::newRow("bytes scrambled") << QStringLiteral("scramble");
}

// Only the index changes and its size does not, so a comparison of sizes could not notice it. A
// lookup may still answer, from what was read before or by luck, but a failure must be a
// ThesaurusFileError and repeatable.
void TestThesaurusReader::indexRewrittenInPlace_failsCleanlyOrAnswers() {
    QFETCH(QString, change);
    // An index of many blocks, read one at a time as lookups reach them;
    // the file is rewritten at its size after the first lookup.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString datPath = dir.filePath(QStringLiteral("th.dat"));
    const QString idxPath = dir.filePath(QStringLiteral("th.idx"));
    constexpr int entries = 2000;
    QByteArray dat("UTF-8\n");
    QList<QByteArray> lines;
    QStringList words;
    // Each index line takes the .dat's size before its entry is added. The first offset is 6,
    // after "UTF-8" and its line end; an entry is 22 bytes long, so "w0001" stands at 28.
    for (int i = 0; i < entries; ++i) {
        // Padding to four digits keeps the words in sorted order, which plain numbers would not:
        // "w10" sorts before "w9".
        const QByteArray word = "w" + QByteArray::number(i).rightJustified(4, '0');
        words.append(QString::fromLatin1(word));
        lines.append(word + '|' + QByteArray::number(dat.size()));
        dat += word + "|1\n(noun)|s" + word + '\n';
    }
    writeFile(datPath, dat);
    writeFile(idxPath, "UTF-8\n" + QByteArray::number(entries) + '\n' + lines.join('\n') + '\n');
    MyThesReader reader(datPath, idxPath);
    // Makes the reader load a part of the index before the file changes.
    QCOMPARE(meaningsOf(reader, words.first()), Meanings{QStringList{QStringLiteral("sw0000")}});

    QByteArray body = lines.join('\n');
    if (change == QStringLiteral("letters")) {
        // Digits 0 to 9 become a to j, so "w0001|28" turns into "waaab|ci": the bar is still
        // there, but neither word nor offset fits.
        for (char& c : body)
            c = c >= '0' && c <= '9' ? char('a' + (c - '0')) : c;
    } else if (change == QStringLiteral("reverse")) {
        // Each line remains well formed with a correct offset, and only the order breaks. Joined
        // again they take up as many bytes as before.
        std::reverse(lines.begin(), lines.end());
        body = lines.join('\n');
    } else {
        // The values run from 1 to 251, so no null byte arises, but bars and line ends turn up in
        // arbitrary places.
        for (qsizetype i = 0; i < body.size(); ++i)
            body[i] = char((i * 7919) % 251 + 1);
    }
    QFile idx(idxPath);
    // ReadWrite leaves the contents in place; opening for writing alone would empty the file
    // first.
    QVERIFY(idx.open(QIODevice::ReadWrite));
    // The body ends one byte before the end of the file, at the last line end. This seeks to 11,
    // just past "UTF-8" and "2000" with their line ends, so encoding and count stay correct.
    QVERIFY(idx.seek(idx.size() - body.size() - 1));
    QCOMPARE(idx.write(body), body.size());
    idx.close();

    int failed = 0;
    for (const QString& word : words) {
        const auto failure = thrown<ThesaurusFileError>([&] { reader.lookup(word); });
        if (failure) {
            // The fault may be noticed in the index or at the place in the .dat it wrongly leads
            // to, so either file may be named.
            QVERIFY2(failure->message().startsWith(idxPath) ||
                         failure->message().startsWith(datPath),
                     failure->what());
            // Nothing found changed is kept: asked again, it fails again.
            const auto again = thrown<ThesaurusFileError>([&] { reader.lookup(word); });
            // A first failure must leave nothing behind that a second lookup could take for an
            // answer.
            QVERIFY(again);
            QCOMPARE(again->message(), failure->message());
            ++failed;
        }
    }
    // If each lookup answered, the rewritten lines would not have been read at all and the test
    // would show nothing.
    QVERIFY(failed > 0);
}

QTEST_GUILESS_MAIN(TestThesaurusReader)
#include "TestThesaurusReader.moc"
