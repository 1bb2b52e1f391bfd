// SPDX-License-Identifier: MIT
// The label and note tables: what a meaning's label says of its kinds of
// word, what labels and notes say of relations, and which table a thesaurus
// is read with.

#include "thesaurus/mythes/LabelTable.h"

#include <QTest>

Q_DECLARE_METATYPE(WordKinds)

namespace {

// Gives a reading's relation as a word, and an empty string for none, so that the tables can state
// the expected relation as plain text and a failure prints it readably.
QString relationOf(const LabelTable::Reading& reading) {
    return reading.relation ? WordSense::relationName(*reading.relation) : QString();
}

} // namespace

// Each test runs from its _data table. Labels are checked for kinds and relation, notes for their
// relation alone, and the last pair checks which table is chosen before any label is read.
class TestLabelTable : public QObject {
    Q_OBJECT

private slots:
    void label_namesKindsAndRelations_data();
    void label_namesKindsAndRelations();
    void note_namesRelation_data();
    void note_namesRelation();
    void table_followsLanguageThenFileNameThenUnion_data();
    void table_followsLanguageThenFileNameThenUnion();
};

// Kinds are expected by name and in a fixed order, not in that of the label: the French "(Adjectif
// Nom)" must give noun, then adjective.
void TestLabelTable::label_namesKindsAndRelations_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label"); // as written
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("relation"); // empty: names none

    // The relation may be left out, since most labels name a kind of word and no relation.
    const auto row = [](const char* name, const char* language, const QString& label,
                        const QStringList& kinds, const QString& relation = QString()) {
        QTest::newRow(name) << QString::fromLatin1(language) << label << kinds << relation;
    };
    const QString noun = QStringLiteral("noun");
    const QString verb = QStringLiteral("verb");
    const QString adjective = QStringLiteral("adjective");
    const QString adverb = QStringLiteral("adverb");
    row("English noun", "en_US", QStringLiteral("(noun)"), {noun});
    row("English adj", "en_US", QStringLiteral("(adj)"), {adjective});
    row("English adv", "en_US", QStringLiteral("(adv)"), {adverb});
    row("French two kinds", "fr_FR", QStringLiteral("(Adjectif Nom)"), {noun, adjective});
    row("French three kinds, lower case", "fr_FR", QStringLiteral("(adjectif nom verbe)"),
        {noun, verb, adjective});
    // A label that says nothing of the kind gives an empty list and is no error; the German dash
    // and the Hungarian name day below are held to the same.
    row("French ? names none", "fr_FR", QStringLiteral("(?)"), {});
    row("Italian noun", "it_IT", QStringLiteral("(s.m.)"), {noun});
    // Only the abbreviation at the start decides: "agg." makes an adjective and the gloss after it
    // is passed over, whatever words it holds.
    row("Italian glossed, by its lead", "it_IT", QStringLiteral("(agg. Piacevole)"), {adjective});
    row("Italian glossed verb", "it_IT", QStringLiteral("(v. Erbo transitivo?)"), {verb});
    row("Czech noun", "cs_CZ", QStringLiteral("(podst. jm.)"), {noun});
    row("Czech verb", "cs_CZ", QStringLiteral("(slov.)"), {verb});
    // A meaning may have no label at all, which must read as no kind and no relation.
    row("Czech empty", "cs_CZ", QString(), {});
    row("Indonesian in brackets", "id_ID", QStringLiteral("[v]"), {verb});
    row("Indonesian in capitals", "id_ID", QStringLiteral("[N]"), {noun});
    // Names a relation but no kind. It applies to a whole meaning, where a note applies to a
    // single term.
    row("Indonesian antonym", "id_ID", QStringLiteral("[ant]"), {}, QStringLiteral("antonym"));
    row("Russian synonym", "ru_RU", QStringLiteral("(синоним)"), {}, QStringLiteral("synonym"));
    row("Russian similar", "ru_RU", QStringLiteral("(сходный термин)"), {},
        QStringLiteral("similar"));
    row("Russian antonym", "ru_RU", QStringLiteral("(антоним)"), {}, QStringLiteral("antonym"));
    row("German dash", "de_DE", QStringLiteral("-"), {});
    // Spaces outside the brackets must not hide the label, nor those after an unbracketed one in
    // the next row.
    row("Portuguese with spaces around", "pt_PT", QStringLiteral("   (s.) "), {noun});
    row("Romanian without brackets, by its lead", "ro_RO", QStringLiteral("s    "), {noun});
    row("Hungarian name day", "hu_HU", QStringLiteral("(névnap)"), {});
}

void TestLabelTable::label_namesKindsAndRelations() {
    QFETCH(QString, language);
    QFETCH(QString, label);
    QFETCH(QStringList, kinds);
    QFETCH(QString, relation);

    // The table is used without a test for null, so each language in the rows must have one.
    const LabelTable::Reading reading = LabelTable::forLanguage(language)->label(label);
    QCOMPARE(WordSense::kindNames(reading.kinds), kinds);
    QCOMPARE(relationOf(reading), relation);
}

// Relations are expected under their English names whatever the language of the note, and an empty
// name stands for a note that names none.
void TestLabelTable::note_namesRelation_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note"); // as written, without its parentheses
    QTest::addColumn<QString>("relation");

    const auto row = [](const char* name, const char* language, const QString& note,
                        const char* relation) {
        QTest::newRow(name) << QString::fromLatin1(language) << note
                            << QString::fromLatin1(relation);
    };
    row("English generic term", "en_US", QStringLiteral("generic term"), "broader");
    row("English similar term", "en_US", QStringLiteral("similar term"), "similar");
    row("English related term", "en_US", QStringLiteral("related term"), "related");
    row("English antonym", "en_US", QStringLiteral("antonym"), "antonym");
    row("German Oberbegriff", "de_DE", QStringLiteral("Oberbegriff"), "broader");
    // Notes of register, such as this and the Italian "fig.", describe a term without relating it
    // to the headword, so they must come out like an unknown note.
    row("German register", "de_DE", QStringLiteral("ugs."), "");
    row("Polish broader", "pl_PL", QStringLiteral("pojęcie nadrzędne"), "broader");
    row("Polish narrower", "pl_PL", QStringLiteral("pojęcie podrzędne"), "narrower");
    row("Polish antonim", "pl_PL", QStringLiteral("antonim"), "antonym");
    row("Danish narrower", "da_DK", QStringLiteral("underbegreb"), "narrower");
    row("Icelandic andheiti", "is_IS", QStringLiteral("andheiti"), "antonym");
    // The case of a note does not matter; the other antonym notes here are in lower case.
    row("Slovak antonym in capitals", "sk_SK", QStringLiteral("Antonym"), "antonym");
    row("Catalan antònim", "ca_ES", QStringLiteral("antònim"), "antonym");
    row("Spanish antónimo", "es_ES", QStringLiteral("antónimo"), "antonym");
    row("Russian антоним", "ru_RU", QStringLiteral("антоним"), "antonym");
    row("Slovene protipomenka", "sl_SI", QStringLiteral("protipomenka"), "antonym");
    row("Italian register", "it_IT", QStringLiteral("fig."), "");
    row("unknown note", "en_US", QStringLiteral("whatever"), "");
}

void TestLabelTable::note_namesRelation() {
    QFETCH(QString, language);
    QFETCH(QString, note);
    QFETCH(QString, relation);

    // An empty expected name matches a reading without a relation, since Qt compares a null and an
    // empty string as equal.
    QCOMPARE(relationOf(LabelTable::forLanguage(language)->note(note)), relation);
    // Read with the union of every table, when a file's language is unknown, alike.
    QCOMPARE(relationOf(LabelTable::forLanguage(QString())->note(note)), relation);
}

// The rows go down the order of choice: the language asked for, then the tag in the data file's
// name, then the union of all tables.
void TestLabelTable::table_followsLanguageThenFileNameThenUnion_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("datPath");
    QTest::addColumn<QString>("table"); // its language; empty: the union
    QTest::addColumn<bool>("hasKinds");

    // The two sources disagree on purpose, French asked for and German in the file's name, to show
    // which one wins.
    QTest::newRow("the language given wins")
        << QStringLiteral("fr_FR") << QStringLiteral("/x/th_de_DE_v2.dat") << QStringLiteral("fr")
        << true;
    // The German table is expected to have no kinds, the only such row, so a thesaurus read with
    // it cannot be filtered by kind of word through its labels.
    QTest::newRow("else the tag in the file's name")
        << QString() << QStringLiteral("/x/th_de_DE_v2.dat") << QStringLiteral("de") << false;
    // Neither a folder nor "_v2" is needed for the tag to be found.
    QTest::newRow("without a version")
        << QString() << QStringLiteral("th_cs_CZ.dat") << QStringLiteral("cs") << true;
    // The name does hold "fr", but not as a tag of language and country after "th_", so it must
    // not be taken for French.
    QTest::newRow("a name without a tag: the union")
        << QString() << QStringLiteral("/x/thes_fr.dat") << QString() << true;
    // An unknown language is no error and still yields a usable table.
    QTest::newRow("a language without a table: the union")
        << QStringLiteral("xx_XX") << QString() << QString() << true;
}

void TestLabelTable::table_followsLanguageThenFileNameThenUnion() {
    QFETCH(QString, language);
    QFETCH(QString, datPath);
    QFETCH(QString, table);
    QFETCH(bool, hasKinds);

    const std::shared_ptr<const LabelTable> found = LabelTable::forThesaurus(language, datPath);
    // A table goes by its language without the country, so "fr_FR" gives "fr"; the union's
    // language is empty.
    QCOMPARE(found->language(), table);
    QCOMPARE(found->hasKinds(), hasKinds);
}

QTEST_GUILESS_MAIN(TestLabelTable)
#include "TestLabelTable.moc"
