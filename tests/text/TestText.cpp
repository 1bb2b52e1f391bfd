// SPDX-License-Identifier: MIT
#include "text/FailureText.h"
#include "text/MeaningMerger.h"
#include "text/NonspacingMarks.h"
#include "text/SelectionRows.h"
#include "text/SplitFns.h"
#include "text/TextCodec.h"
#include "text/WordList.h"
#include "text/WordTable.h"

#include <QTest>

#include <algorithm>

// Checks the text helpers: splitting seeds into words, word lists and the table that stores their
// words, merging, writing a selection out as text, error wording, character encodings and the
// stripping of marks. Many tests come in pairs: a _data function adds named columns and rows, and
// Qt Test runs the slot of the same name once for each row, where QFETCH reads the columns by
// name. The class has no fields, so the tests pass nothing to one another through it, and the
// lists and tables they use are built inside them.
class TestText : public QObject {
    Q_OBJECT

private slots:
    void splitWords_data();
    void splitWords();
    void seedWords_trimBlanksThenSplitAtSpaces();
    void breaksToSpaces_makesEveryLineOfAPasteASeed_data();
    void breaksToSpaces_makesEveryLineOfAPasteASeed();
    void extractToken_data();
    void extractToken();
    void wordList_findIgnoresCase_data();
    void wordList_findIgnoresCase();
    void wordList_findKeepsFirstPositionAcrossDuplicatesAndClear();
    void wordList_appendIfAbsentKeepsFormFirstMet();
    void wordList_mergeMatchesPlainModel_data();
    void wordList_mergeMatchesPlainModel();
    void meaningMerger_mergesEachListAfresh();
    void selectionRows_data();
    void selectionRows();
    void selectionTable_data();
    void selectionTable();
    void selectionList_eachWordOnceInColumnOrder();
    void errorReportText_addsFullStopAfterLaterCharacters_data();
    void errorReportText_addsFullStopAfterLaterCharacters();
    void textCodec_convertsBothWays_data();
    void textCodec_convertsBothWays();
    void textCodec_refusesWhatItCannotRead_data();
    void textCodec_refusesWhatItCannotRead();
    void textCodec_badBytesAndMissingCharacters();
    void wordTable_keepsEveryWordAsItGrows();
    void nonspacingMarks_comeOffWhereNoLetterTakesThem_data();
    void nonspacingMarks_comeOffWhereNoLetterTakesThem();
};

void TestText::splitWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");

    const QString tab = QStringLiteral("\t");
    QTest::newRow("two words") << QStringLiteral("good big")
                               << QStringList{QStringLiteral("good"), QStringLiteral("big")};
    QTest::newRow("repeated delimiters")
        << QStringLiteral("good   big")
        << QStringList{QStringLiteral("good"), QStringLiteral("big")};
    QTest::newRow("leading delimiters")
        << QStringLiteral("   good big")
        << QStringList{QStringLiteral("good"), QStringLiteral("big")};
    QTest::newRow("one trailing delimiter")
        << QStringLiteral("good big ")
        << QStringList{QStringLiteral("good"), QStringLiteral("big")};
    // One delimiter after "big" ends the token and leaves nothing behind. A second one leaves text
    // that holds no token, which counts as one empty token, however many delimiters follow.
    QTest::newRow("two trailing delimiters give one empty token")
        << QStringLiteral("good big  ")
        << QStringList{QStringLiteral("good"), QStringLiteral("big"), QString()};
    QTest::newRow("many trailing delimiters give one empty token")
        << QStringLiteral("good     ") << QStringList{QStringLiteral("good"), QString()};
    // Empty text gives no token at all, unlike the next row, where delimiters alone give an empty
    // one.
    QTest::newRow("empty text") << QString() << QStringList{};
    QTest::newRow("only delimiters") << QStringLiteral("   ") << QStringList{QString()};
    QTest::newRow("tab stays inside a token")
        << (QStringLiteral("good") + tab + QStringLiteral("big"))
        << QStringList{QStringLiteral("good") + tab + QStringLiteral("big")};
    QTest::newRow("one character") << QStringLiteral("a") << QStringList{QStringLiteral("a")};
    QTest::newRow("non-latin words")
        << QStringLiteral("grün ÉTÉ") << QStringList{QStringLiteral("grün"), QStringLiteral("ÉTÉ")};
}

void TestText::splitWords() {
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);

    WordList list;
    // The word put in first shows that SplitWords appends to the list it is given and does not
    // clear it.
    list.append(QStringLiteral("kept"));
    SplitWords(text, u' ', list);
    QCOMPARE(list.words(), QStringList{QStringLiteral("kept")} + tokens);
}

void TestText::seedWords_trimBlanksThenSplitAtSpaces() {
    // Trimming first means trailing blanks never give an empty last word.
    const QString text = QStringLiteral("\t good  big \x01\r\n   ");
    // The double space inside the text survives trimBlanks, and it is the split that treats it as
    // one gap. At the ends, tabs, line breaks and the control character \x01 go as well as spaces.
    QCOMPARE(seedWords(text).words(), (QStringList{QStringLiteral("good"), QStringLiteral("big")}));
    QCOMPARE(trimBlanks(text), QStringLiteral("good  big"));
    // Blank text is trimmed to nothing before the split, so the list is empty; SplitWords alone
    // would give one empty word for three spaces.
    QVERIFY(seedWords(QStringLiteral(" \t ")).isEmpty());
}

void TestText::breaksToSpaces_makesEveryLineOfAPasteASeed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spaced");

    QTest::newRow("LF lines") << QStringLiteral("happy\ncar\nlight")
                              << QStringLiteral("happy car light");
    // Only CR followed by LF is taken as a pair. The break at the end becomes a space too, and is
    // not trimmed here.
    QTest::newRow("CR LF is one space")
        << QStringLiteral("happy\r\ncar\r\n") << QStringLiteral("happy car ");
    // LF followed by CR is not a pair, so it gives two spaces between b and c.
    QTest::newRow("lone CR, then LF CR") << QStringLiteral("a\rb\n\rc") << QStringLiteral("a b  c");
    // A tab gives a space of its own, so a tab followed by CR LF becomes two spaces. The split
    // later takes such a run as one gap, except at the end of the text, where seedWords trims it
    // first.
    QTest::newRow("tab-separated copy")
        << QStringLiteral("happy\tcar\t\r\nglad\t\r\n") << QStringLiteral("happy car  glad  ");
    QTest::newRow("other breaks") << QStringLiteral("a\vb\fc\u0085d\u2028e\u2029f")
                                  << QStringLiteral("a b c d e f");
    QTest::newRow("other control characters stay")
        << QStringLiteral("a\x01b\u00a0c") << QStringLiteral("a\x01b\u00a0c");
    QTest::newRow("empty") << QString() << QString();
}

void TestText::breaksToSpaces_makesEveryLineOfAPasteASeed() {
    QFETCH(QString, text);
    QFETCH(QString, spaced);

    QCOMPARE(breaksToSpaces(text), spaced);
    // The splitter's own rules are untouched: a tab still joins two words.
    WordList joined;
    SplitWords(QStringLiteral("a\tb"), u' ', joined);
    QCOMPARE(joined.words(), QStringList{QStringLiteral("a\tb")});
}

void TestText::extractToken_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("posIn");
    QTest::addColumn<QString>("token");
    QTest::addColumn<qsizetype>("posOut");

    // Positions count from 1. The token takes 1 and 2, the delimiter at 3 is passed as well, and
    // the next search starts at 4.
    QTest::newRow("first token") << QStringLiteral("ab cd") << qsizetype(1) << QStringLiteral("ab")
                                 << qsizetype(4);
    // The text is 5 long and the token takes 4 and 5. The position still moves on as if a
    // delimiter stood at 6, which gives 7.
    QTest::newRow("last token runs to the end")
        << QStringLiteral("ab cd") << qsizetype(4) << QStringLiteral("cd") << qsizetype(7);
    // Delimiters at 3 to 5 are skipped, the token takes 6 and 7, and the position ends two past
    // the last character, at 9.
    QTest::newRow("skips delimiters first")
        << QStringLiteral("ab   cd") << qsizetype(3) << QStringLiteral("cd") << qsizetype(9);
    // With no token left the position stops just past the end, at 4 + 1 = 5, not two past it as
    // after a last token. Either way it is greater than the length, which is how a caller can tell
    // that the text is used up.
    QTest::newRow("only delimiters left: empty, pos past the end")
        << QStringLiteral("ab  ") << qsizetype(3) << QString() << qsizetype(5);
    QTest::newRow("already past the end")
        << QStringLiteral("ab") << qsizetype(3) << QString() << qsizetype(3);
}

void TestText::extractToken() {
    QFETCH(QString, text);
    QFETCH(qsizetype, posIn);
    QFETCH(QString, token);
    QFETCH(qsizetype, posOut);

    qsizetype pos = posIn;
    QCOMPARE(ExtractToken(text, u' ', pos), token);
    QCOMPARE(pos, posOut);
}

void TestText::wordList_findIgnoresCase_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<qsizetype>("position");

    QTest::newRow("same case") << QStringLiteral("Good") << QStringLiteral("Good") << qsizetype(1);
    QTest::newRow("other case") << QStringLiteral("Good") << QStringLiteral("gOOD") << qsizetype(1);
    QTest::newRow("accented letters")
        << QStringLiteral("Été") << QStringLiteral("ÉTÉ") << qsizetype(1);
    // The sought word ends in ς, which is already lower case and which lower-casing leaves
    // different from σ. Case folding turns Σ, σ and ς all into σ, so the two words match.
    QTest::newRow("case folding, not just lower-casing")
        << QStringLiteral("ΚΟΣΜΟΣ") << QStringLiteral("κοσμος") << qsizetype(1);
    // The held word is a prefix of the sought one, which is not enough for a match.
    QTest::newRow("absent") << QStringLiteral("Good") << QStringLiteral("goods") << qsizetype(-1);
    // An empty word is an entry like any other and can be found.
    QTest::newRow("empty word") << QString() << QString() << qsizetype(1);
}

void TestText::wordList_findIgnoresCase() {
    QFETCH(QString, held);
    QFETCH(QString, sought);
    QFETCH(qsizetype, position);

    // The words on both sides put the held word at 1, so an answer of 0 or 2 would show a wrong
    // position and not pass by chance.
    WordList list{QStringLiteral("first"), held, QStringLiteral("last")};
    QCOMPARE(list.indexOf(sought), position);
}

void TestText::wordList_findKeepsFirstPositionAcrossDuplicatesAndClear() {
    WordList list;
    list.append(QStringLiteral("run"));
    list.append(QStringLiteral("go"));
    // append keeps duplicates: this word gets its own place at 2, while a search in any letter
    // case goes on answering 0, the place of the first.
    list.append(QStringLiteral("RUN"));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.indexOf(QStringLiteral("Run")), 0);
    QCOMPARE(list.at(2), QStringLiteral("RUN"));

    list.clear();
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.indexOf(QStringLiteral("run")), -1);
    // Before the clear this word stood at 1. A position remembered from then would give 1 below
    // instead of 0.
    list.append(QStringLiteral("go"));
    QCOMPARE(list.indexOf(QStringLiteral("GO")), 0);
}

void TestText::wordList_appendIfAbsentKeepsFormFirstMet() {
    WordList list;
    QVERIFY(list.appendIfAbsent(QStringLiteral("Light")));
    // The result tells whether the word was added. A refused word does not replace the form
    // already held, so "Light" keeps its capital.
    QVERIFY(!list.appendIfAbsent(QStringLiteral("light")));
    QVERIFY(list.appendIfAbsent(QStringLiteral("lite")));
    QCOMPARE(list.words(), (QStringList{QStringLiteral("Light"), QStringLiteral("lite")}));
}

void TestText::wordList_mergeMatchesPlainModel_data() {
    QTest::addColumn<bool>("sharedTable");
    // Long enough that the lists index their words instead of scanning them.
    QTest::newRow("lists on one table") << true;
    // An id has a meaning only within its own table, so here equal words cannot be recognised by
    // comparing the ids of the two lists.
    QTest::newRow("lists on two tables") << false;
}

void TestText::wordList_mergeMatchesPlainModel() {
    QFETCH(bool, sharedTable);

    // Every third word comes back in other letter cases, later.
    QStringList incoming;
    for (int i = 0; i < 60; ++i) {
        incoming.append(QStringLiteral("Word%1").arg(i));
        // The extra word repeats an earlier one in capitals: i = 9 adds WORD4, long after Word4.
        // As i / 2 is never above i, its first form is already in the list, so a correct merge
        // takes none of these 20 extras.
        if (i % 3 == 0)
            incoming.append(QStringLiteral("WORD%1").arg(i / 2));
    }
    WordList source;
    for (const QString& word : incoming)
        source.append(word);
    // The target starts with word0, word5 and so on up to word95. Those up to word55, 12 in all,
    // also occur among the incoming words and must keep their lower-case form; the merge should
    // therefore end with 20 + 60 - 12 = 68 words.
    WordList target = sharedTable ? WordList(source.table()) : WordList();
    for (int i = 0; i < 20; ++i)
        target.append(QStringLiteral("word%1").arg(i * 5));

    // This is the rule written as a plain scan: a word is added only if nothing held so far folds
    // to the same text. Order and letter case must agree with it too, since whole lists are
    // compared.
    QStringList expected = target.words();
    for (const QString& word : incoming) {
        const bool held = std::any_of(expected.begin(), expected.end(), [&](const QString& w) {
            return w.toCaseFolded() == word.toCaseFolded();
        });
        if (!held)
            expected.append(word);
    }
    for (qsizetype i = 0; i < source.count(); ++i)
        target.appendIfAbsent(source, i);
    QCOMPARE(target.words(), expected);
    QCOMPARE(target.indexOf(QStringLiteral("wOrD59")), expected.indexOf(QStringLiteral("Word59")));
    // The target's own words stop at word95 and the incoming ones at Word59, so this one must be
    // missing.
    QCOMPARE(target.indexOf(QStringLiteral("word100")), qsizetype(-1));
}

void TestText::meaningMerger_mergesEachListAfresh() {
    // Lists one after another on a table that grows between them: what one
    // list merged is merged again in the next, whatever its case.
    WordTable table;
    MeaningMerger merger;
    std::vector<WordTable::Id> merged;
    for (int list = 0; list < 4; ++list) {
        std::vector<WordTable::Id> ids;
        QStringList expected;
        // The step grows with the limit, so each list has 150 words in three forms each, 450 ids.
        // The second list takes 0, 2, 4 up to 298: the words below 150 are in the table from the
        // first list, and the others are new to it.
        for (int i = 0; i < 150 * (list + 1); i += list + 1) {
            const QString word = QStringLiteral("Word%1").arg(i);
            for (const QString& form : {word, word.toUpper(), word}) {
                ids.push_back(table.intern(form));
                if (!expected.contains(form, Qt::CaseInsensitive))
                    expected.append(form);
            }
        }
        // The merger and the output vector are used again for each list. Marks left from the list
        // before would drop words such as Word0, which occurs in all four, and results left in the
        // vector would appear as extra words.
        merger.merge(table, ids, merged);
        QStringList got;
        for (const WordTable::Id id : merged)
            got.append(table.text(id));
        QCOMPARE(got, expected);
    }
}

void TestText::selectionRows_data() {
    QTest::addColumn<QList<QStringList>>("columns");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");

    // Lets a row name only its first columns; the others up to ten are empty.
    const auto ten = [](QList<QStringList> columns) {
        columns.resize(10);
        return columns;
    };
    const QStringList a_b{QStringLiteral("A"), QStringLiteral("B")};
    const QStringList c{QStringLiteral("C")};

    // A separator follows each word, even the last of a line, and a column that has no word for a
    // line leaves no gap. An empty line closes the text.
    QTest::newRow("gap column, commas")
        << ten({a_b, {}, c}) << QChar(u',') << QStringLiteral("A,C,\r\nB,\r\n\r\n");
    QTest::newRow("gap column, tabs")
        << ten({a_b, {}, c}) << QChar(u'\t') << QStringLiteral("A\tC\t\r\nB\t\r\n\r\n");
    // With no words at all only that closing empty line remains.
    QTest::newRow("nothing ticked") << ten({}) << QChar(u',') << QStringLiteral("\r\n");
    // The first column has one word, the second three and the tenth two. On the second line the
    // first column has run out, so y moves to the front and B follows it; the third line has only
    // z. A word's place in a line therefore does not tell its column.
    QTest::newRow("later columns move left when earlier ones run out")
        << ten({c,
                {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")},
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                a_b})
        << QChar(u',') << QStringLiteral("C,x,A,\r\ny,B,\r\nz,\r\n\r\n");
    // Unlike selectionTableText, this format puts no quotes around a comma or a quote, so the
    // comma in "a,b" looks like a separator.
    QTest::newRow("words are written unquoted")
        << ten({{QStringLiteral("a,b"), QStringLiteral("naïve \"x\"")}}) << QChar(u',')
        << QStringLiteral("a,b,\r\nnaïve \"x\",\r\n\r\n");
}

void TestText::selectionRows() {
    QFETCH(QList<QStringList>, columns);
    QFETCH(QChar, separator);
    QFETCH(QString, text);

    QList<WordList> lists;
    for (const QStringList& column : columns) {
        WordList list;
        for (const QString& word : column)
            list.append(word);
        lists.append(list);
    }
    QCOMPARE(selectionRowsText(lists, separator), text);
}

namespace {
// The lists are built without a shared table, so a word has no common id across columns and must
// be compared by its text.
QList<WordList> wordLists(const QList<QStringList>& columns) {
    QList<WordList> lists;
    for (const QStringList& column : columns) {
        WordList list;
        for (const QString& word : column)
            list.append(word);
        lists.append(list);
    }
    return lists;
}
} // namespace

void TestText::selectionTable_data() {
    QTest::addColumn<QList<QStringList>>("columns");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("text");

    const QStringList seeds{QStringLiteral("good"), QStringLiteral("big"), QStringLiteral("café")};
    // A column without words disappears together with its heading, here "big". The remaining
    // columns keep their places: B is followed by a separator and an empty cell, and no separator
    // comes after the last cell.
    QTest::newRow("empty cells where a column has fewer, columns without words left out")
        << QList<QStringList>{{QStringLiteral("A"), QStringLiteral("B")}, {}, {QStringLiteral("C")}}
        << seeds << QStringLiteral("good,café\r\nA,C\r\nB,\r\n");
    // Commas, quotes, CR LF and a lone LF each call for quotes around the cell, and quotes inside
    // it are doubled. Headings follow the same rule, while spaces at the ends of a cell need no
    // quotes.
    QTest::newRow("quoted where needed")
        << QList<QStringList>{{QStringLiteral("a,b"), QStringLiteral("say \"x\""),
                               QStringLiteral("two\r\nlines"), QStringLiteral("line\nend"),
                               QStringLiteral(" plain ")}}
        << QStringList{QStringLiteral("he said \"so\"")}
        << QStringLiteral("\"he said \"\"so\"\"\"\r\n\"a,b\"\r\n\"say \"\"x\"\"\"\r\n"
                          "\"two\r\nlines\"\r\n\"line\nend\"\r\n plain \r\n");
    // Without words there is no heading line either; the text is empty.
    QTest::newRow("nothing ticked") << QList<QStringList>{{}, {}} << seeds << QString();
}

void TestText::selectionTable() {
    QFETCH(QList<QStringList>, columns);
    QFETCH(QStringList, headings);
    QFETCH(QString, text);

    QCOMPARE(selectionTableText(wordLists(columns), headings), text);
}

void TestText::selectionList_eachWordOnceInColumnOrder() {
    // FINE, the second nice and éCLAIR fold to words met earlier and are dropped, which leaves 5
    // of the 8 words in the form met first. "nice, kind" is a word of its own and is written
    // without quotes.
    const QList<WordList> columns =
        wordLists({{QStringLiteral("fine"), QStringLiteral("Nice")},
                   {},
                   {QStringLiteral("large"), QStringLiteral("FINE"), QStringLiteral("nice, kind")},
                   {QStringLiteral("nice"), QStringLiteral("Éclair"), QStringLiteral("éCLAIR")}});
    QCOMPARE(selectionListText(columns),
             QStringLiteral("fine\r\nNice\r\nlarge\r\nnice, kind\r\nÉclair\r\n"));
    QCOMPARE(selectionListCount(columns), 5);
    QCOMPARE(selectionListText(wordLists({{}, {}})), QString());
}

// The rule is a comparison of the last character with the full stop, U+002E, and not a test for
// punctuation. The question mark, U+003F, sorts after it and gets a full stop, while the
// exclamation mark, U+0021, the quote, U+0022, and the comma, U+002C, sort before it and get none.
// An empty message stays empty.
void TestText::errorReportText_addsFullStopAfterLaterCharacters_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("letter") << QStringLiteral("Disk full") << QStringLiteral("Disk full.");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("full stop") << QStringLiteral("Done.") << QStringLiteral("Done.");
    QTest::newRow("question mark sorts after") << QStringLiteral("Why?") << QStringLiteral("Why?.");
    QTest::newRow("digit") << QStringLiteral("Error 5") << QStringLiteral("Error 5.");
    QTest::newRow("exclamation mark sorts before")
        << QStringLiteral("Stop!") << QStringLiteral("Stop!");
    QTest::newRow("closing quote sorts before")
        << QStringLiteral("URL \"x\"") << QStringLiteral("URL \"x\"");
    QTest::newRow("comma sorts before") << QStringLiteral("a,") << QStringLiteral("a,");
    QTest::newRow("non-ascii letter")
        << QStringLiteral("Fehler: Größe") << QStringLiteral("Fehler: Größe.");
}

void TestText::errorReportText_addsFullStopAfterLaterCharacters() {
    QFETCH(QString, message);
    QFETCH(QString, text);

    QCOMPARE(errorReportText(message), text);
}

QTEST_GUILESS_MAIN(TestText)
void TestText::textCodec_convertsBothWays_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("UTF-8 in lower case")
        << QByteArray("utf-8") << QStringLiteral("été") << QByteArray("\xC3\xA9t\xC3\xA9");
    QTest::newRow("ISO8859-1") << QByteArray("ISO8859-1") << QStringLiteral("été")
                               << QByteArray("\xE9t\xE9");
    QTest::newRow("ISO8859-2") << QByteArray("ISO8859-2") << QStringLiteral("żółw")
                               << QByteArray("\xBF\xF3\xB3w");
    QTest::newRow("KOI8-R") << QByteArray("KOI8-R") << QStringLiteral("дом")
                            << QByteArray("\xC4\xCF\xCD");
    // The literal is in two parts because a hex escape takes all the hex digits after it, and an
    // "a" right behind \xDC would become part of the number.
    QTest::newRow("EUC-JP, more than a byte a character")
        << QByteArray("EUC-JP") << QStringLiteral("日本a")
        << QByteArray("\xC6\xFC\xCB\xDC"
                      "a");
}

void TestText::textCodec_convertsBothWays() {
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    const std::shared_ptr<const TextCodec> codec = TextCodec::forName(name.toStdString());
    QVERIFY(codec);
    QCOMPARE(codec->decode(bytes.toStdString()), text);
    // encode gives an optional, so the expected bytes are wrapped in one; an empty result would
    // mean that the text cannot be written in this encoding.
    QCOMPARE(codec->encode(text), std::optional(bytes.toStdString()));
}

void TestText::textCodec_refusesWhatItCannotRead_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("unknown") << QByteArray("NO-SUCH-8");
    // To iconv this suffix means that characters it cannot convert are dropped silently, while
    // encode has to report them.
    QTest::newRow("a converter option") << QByteArray("UTF-8//IGNORE");
    QTest::newRow("a path") << QByteArray("../../tmp/x");
    // In UTF-16 even an ASCII letter takes two bytes, so bytes below 0x80 do not stand for
    // themselves.
    QTest::newRow("not ASCII where ASCII is") << QByteArray("UTF-16");
    QTest::newRow("empty") << QByteArray();
}

void TestText::textCodec_refusesWhatItCannotRead() {
    QFETCH(QByteArray, name);
    QVERIFY(!TextCodec::forName(name.toStdString()));
}

void TestText::textCodec_badBytesAndMissingCharacters() {
    const auto latin2 = TextCodec::forName("ISO_8859-2");
    QVERIFY(latin2 && latin2->isSingleByte());
    // sameAs looks past the spelling of the name: ISO_8859-2 and ISO8859-2 are one encoding.
    QVERIFY(latin2->sameAs(*TextCodec::forName("ISO8859-2")));
    QVERIFY(!latin2->sameAs(*TextCodec::forName("ISO8859-1")));
    // One character that the encoding lacks makes the whole conversion fail; no substitute is
    // written.
    QCOMPARE(latin2->encode(QStringLiteral("дом")), std::nullopt);

    const auto japanese = TextCodec::forName("EUC-JP");
    // EUC-JP writes 日 as C6 FC, so the C6 that ends the input below lacks its second byte. Each
    // bad byte becomes one U+FFFD, and the b after FF is still read.
    QVERIFY(japanese && !japanese->isSingleByte());
    // A byte that begins nothing, and a character cut short at the end.
    QCOMPARE(japanese->decode("a\xFF"
                              "b\xC6"),
             QStringLiteral("a\uFFFDb\uFFFD"));
    QCOMPARE(japanese->encode(QStringLiteral("क")), std::nullopt);
}

void TestText::wordTable_keepsEveryWordAsItGrows() {
    // Far past the first text chunk, the reserved ids and the mapping threshold.
    constexpr int count = 300'000;
    // The number makes every word distinct, and the tail of 0 to 40 letters varies the length.
    // Every third word has a capital: 3 gives "Word3-xxx", 43 gives "word43-xx".
    const auto wordOf = [](int n) {
        return (n % 3 == 0 ? QStringLiteral("Word%1-%2") : QStringLiteral("word%1-%2"))
            .arg(n)
            .arg(QString(n % 41, QLatin1Char('x')));
    };
    {
        WordTable table(1024);
        for (int n = 0; n < count; ++n) {
            const WordTable::Id id = table.intern(wordOf(n));
            // A word that is its own folded form must be the newest entry. A capitalised one also
            // has an entry for its folded form, so its id need not be the last.
            if (n % 3 != 0)
                QCOMPARE(id, WordTable::Id(table.size() - 1));
        }
        bool same = true;
        // This second pass starts when all the words are in, so a text or id that was damaged
        // while the table grew shows up here.
        for (int n = 0; n < count; ++n) {
            const std::optional<WordTable::Id> id = table.find(wordOf(n));
            // The check of id comes first and stops the chain before a missing id is read. &=
            // keeps an earlier failure, so one QVERIFY after the loop covers all the words.
            same &= id && table.view(*id) == wordOf(n) &&
                    table.view(table.foldedId(*id)) == wordOf(n).toLower();
        }
        QVERIFY(same);
    }
}

void TestText::nonspacingMarks_comeOffWhereNoLetterTakesThem_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("stripped"); // null: none, the word has no mark

    QTest::newRow("vocalized Arabic") << QStringLiteral("عَقَّدَ") << QStringLiteral("عقد");
    QTest::newRow("a shadda alone") << QStringLiteral("سقّم") << QStringLiteral("سقم");
    // Alef with hamza is one letter in composed form and stays whole, although it can be
    // decomposed into a letter and a mark; only the vowel signs go.
    QTest::newRow("a letter with its hamza keeps it")
        << QStringLiteral("أَكَلَ") << QStringLiteral("أكل");
    QTest::newRow("Hebrew points") << QStringLiteral("שָׁלוֹם") << QStringLiteral("שלום");
    QTest::newRow("a composed accent") << QStringLiteral("Café") << QString();
    QTest::newRow("an umlaut, a letter of German's own") << QStringLiteral("Bär") << QString();
    // The loose accent counts as part of é because the two compose, so there is nothing to strip.
    // In the next row no composed letter exists for x, and the mark goes.
    QTest::newRow("a decomposed accent composes") << QStringLiteral("cafe\u0301") << QString();
    QTest::newRow("a mark that composes with no letter")
        << QStringLiteral("x\u0301y") << QStringLiteral("xy");
    QTest::newRow("two marks on one letter") << QStringLiteral("Việt") << QString();
    // This mark takes two UTF-16 units, which must go together; removing one would leave half a
    // character.
    QTest::newRow("a mark beyond the BMP") << QStringLiteral("a𝅧b") << QStringLiteral("ab");
    QTest::newRow("what is left is composed again") << QStringLiteral("কোঁ") << QStringLiteral("কো");
    QTest::newRow("ASCII") << QStringLiteral("car") << QString();
    QTest::newRow("bare Arabic") << QStringLiteral("عقد") << QString();
    QTest::newRow("letters that decompose to no mark") << QStringLiteral("ÆßøΩ") << QString();
    QTest::newRow("a spacing vowel sign") << QStringLiteral("কো") << QString();
    // Stripping would leave no letter at all, so the answer is none and not an empty word.
    QTest::newRow("marks only") << QStringLiteral("َّ") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestText::nonspacingMarks_comeOffWhereNoLetterTakesThem() {
    QFETCH(QString, word);
    QFETCH(QString, stripped);
    // A null column stands for "no stripped form", which the function reports as an empty
    // optional.
    const std::optional<QString> expected =
        stripped.isNull() ? std::nullopt : std::optional(stripped);
    QCOMPARE(NonspacingMarks::stripped(word), expected);
    WordTable table;
    // The overload that takes a table and an id must agree with the one that takes the text.
    QCOMPARE(NonspacingMarks::stripped(table, table.intern(word)), expected);
}

#include "TestText.moc"
