// SPDX-License-Identifier: MIT
// Every headword of every installed thesaurus, looked up through the reader
// and through libmythes: the synonym lists must agree. English, through the
// server, is held to libmythes's terms with antonyms left out and three notes
// taken off; every language, through the reader, to libmythes's terms under
// the reader's note rule.

#include "thesaurus/MessageNotifier.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/automation/MyThesServer.h"
#include "thesaurus/mythes/DebianPackages.h"
#include "thesaurus/mythes/LabelTable.h"
#include "thesaurus/mythes/MeaningTerms.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QFile>
#include <QSet>
#include <QTest>

#include <mythes.hxx>

#include <cstring>
#include <map>
#include <memory>

namespace {

// Keeps what the client would show to a user, so that the noun and antonym test can demand at its
// end that nothing was reported. It is declared before the client there and so outlives it.
class RecordingNotifier : public MessageNotifier {
public:
    void showMessage(const QString& text, const QString& caption) override {
        // Caption and text are joined as "caption: text", one list item for each call.
        messages.append(caption + QStringLiteral(": ") + text);
    }
    // In the order of the calls; empty as long as nothing was reported.
    QStringList messages;
};

// libmythes's raw fields after the same normalisation as the reader's.
QStringList normalised(const mentry& meaning) {
    QStringList terms;
    for (int i = 0; i < meaning.count; ++i) {
        QByteArray term(meaning.psyns[i]);
        // Antonyms go first: the notes below do not include this one, so such a term would
        // otherwise stay in the list with its note attached.
        if (term.endsWith(" (antonym)"))
            continue;
        for (const char* annotation : {" (generic term)", " (similar term)", " (related term)"}) {
            if (term.endsWith(annotation)) {
                // " (generic term)" is 15 bytes with its leading space, so the 19 bytes of "auto
                // (generic term)" shrink to the 4 of "auto". At most one note comes off a term.
                term.chop(qsizetype(std::strlen(annotation)));
                break;
            }
        }
        // A field that was nothing but a note is empty by now, and the list it is compared with
        // holds no empty terms.
        if (!term.isEmpty())
            terms.append(QString::fromUtf8(term));
    }
    return terms;
}

// Entries libmythes cannot read faithfully: it splits lines of MAX_LN_LEN
// bytes or more and turns an empty field into garbage.
bool beyondLibmythes(const std::vector<QByteArray>& lines) {
    for (const QByteArray& line : lines) {
        // The bound lies one below MAX_LN_LEN, so a line of exactly MAX_LN_LEN - 1 bytes is
        // already skipped.
        if (line.size() >= MAX_LN_LEN - 1)
            return true;
        // "(noun)||auto" has its empty field inside, "(noun)|auto|" at the end; either one rules
        // out the whole headword, not just that meaning.
        if (line.contains("||") || line.endsWith('|'))
            return true;
    }
    return false;
}

// libmythes gives a meaning's label and its first term as one: "(noun) auto".
std::string labelOf(const mentry& meaning) {
    // A std::string must not be built from a null pointer, so a missing definition becomes an
    // empty label.
    std::string label = meaning.defn ? meaning.defn : "";
    if (meaning.count > 0) {
        const std::string first = meaning.psyns[0];
        // The first term is cut only where it really ends the definition: "(noun) auto" is 11
        // bytes, its last 4 are "auto", and "(noun) " remains. The size is compared first because
        // the unsigned subtraction would wrap around for a term longer than the definition.
        if (label.size() >= first.size() &&
            label.compare(label.size() - first.size(), first.size(), first) == 0)
            label.resize(label.size() - first.size());
        // Takes off the single space that joined label and term, so "(noun) " ends as "(noun)".
        // Further spaces belong to the label and stay.
        if (!label.empty() && label.back() == ' ')
            label.pop_back();
    }
    return label;
}

// libmythes's raw terms through the reader's note rule and the language's
// label table, decoded and trimmed, antonyms left out; terms that decode to
// nothing or a lone byte-order mark are no words.
QStringList withoutNotes(const mentry& meaning, const FileEncoding& encoding,
                         const LabelTable& labels) {
    QStringList terms;
    // Read once for each meaning, as the default for terms whose own notes name no relation. A
    // label such as the Indonesian "[ant]" thus makes antonyms of all of them.
    const std::optional<Relation> labelRelation =
        labels.label(encoding.decode(labelOf(meaning))).relation;
    // Declared outside the loop because the term and notes that clean returns are views, which may
    // point into these buffers. They hold until the next term is cleaned.
    std::string scratch;
    std::string noteScratch;
    for (int i = 0; i < meaning.count; ++i) {
        const std::string_view raw(meaning.psyns[i]);
        std::string_view term = MeaningTerms::trimmed(raw);
        std::string_view notes;
        // A term without an opening parenthesis is only trimmed. Otherwise clean starts from the
        // first parenthesis and returns false when nothing but notes was there, as in
        // "(Jahreszahl)"; such a term is skipped.
        if (term.empty() ||
            (raw.find('(') != std::string_view::npos &&
             !MeaningTerms::clean(raw, raw.find('('), scratch, noteScratch, term, notes)))
            continue;
        std::optional<Relation> relation;
        // The notes arrive in one string separated by bars. The first that names a relation
        // decides: in German "ugs.|Oberbegriff" the register note names none, so the second makes
        // the term a broader one.
        for (const QString& note : encoding.decode(notes).split(u'|', Qt::SkipEmptyParts)) {
            if (!relation)
                relation = labels.note(note).relation;
        }
        // A term's own note outranks the meaning's label, and with neither the term counts as a
        // synonym. A term noted as similar is therefore kept even under an antonym label.
        if (relation.value_or(labelRelation.value_or(Relation::Synonym)) == Relation::Antonym)
            continue;
        // Trimming the decoded text also removes white space beyond ASCII, such as a no-break
        // space.
        const QString text = encoding.decode(term).trimmed();
        if (!text.isEmpty() && text != u"\uFEFF")
            terms.append(text);
    }
    return terms;
}

} // namespace

// Qt Test runs each private slot as a test of its own and feeds the one with a matching _data slot
// row by row. The tests read whatever thesauri the machine has and skip where one is missing, so a
// pass can rest on fewer languages than are listed.
class TestDifferential : public QObject {
    Q_OBJECT

private slots:
    void everyHeadword_matchesLibmythes();
    void nounsAndAntonyms_matchLibmythes();
    void everyLanguage_matchesLibmythesWithoutNotes_data();
    void everyLanguage_matchesLibmythesWithoutNotes();
};

// Three readers share the same pair of files: the reader supplies headwords and raw lines,
// libmythes the expected terms and the server the answer under test. Meanings and terms must agree
// in order and number, duplicates included.
void TestDifferential::everyHeadword_matchesLibmythes() {
    const std::optional<ThesaurusFiles> files =
        ThesaurusLocator::find({QStringLiteral("/usr/share/mythes")}, QStringLiteral("en_US"));
    // The test for a result comes first because the others dereference it. An index is required
    // since libmythes is opened with one.
    if (!files || files->idxPath.isEmpty() || !files->datPath.endsWith(QStringLiteral("_v2.dat")))
        QSKIP("th_en_US_v2.dat and .idx are not installed in /usr/share/mythes (mythes-en-us)");

    MyThesServer server(files->datPath);
    MyThesReader reader(files->datPath, files->idxPath);
    // The headwords are passed to libmythes as UTF-8 and normalised decodes its terms as UTF-8, so
    // any other encoding would make the comparison meaningless.
    QVERIFY(reader.encoding().isUtf8());
    // libmythes takes the index path first and the data path second, the reverse of MyThesReader.
    MyThes oracle(QFile::encodeName(files->idxPath).constData(),
                  QFile::encodeName(files->datPath).constData());
    const ThesaurusLanguage english;
    const std::shared_ptr<IWordApplication> application = server.open(english);

    int compared = 0;
    int skippedQuirks = 0;
    int skippedCase = 0;
    for (const QString& headword : reader.headwords()) {
        if (headword != headword.toLower()) {
            ++skippedCase; // looked up by its lower-cased form, which is another headword
            continue;
        }
        if (beyondLibmythes(reader.meaningLines(headword))) {
            ++skippedQuirks;
            continue;
        }
        const QByteArray key = headword.toUtf8();
        mentry* meanings = nullptr;
        // The meanings are allocated by libmythes and stay its property, to be handed back with
        // the same count once their terms are copied.
        const int count = oracle.Lookup(key.constData(), int(key.size()), &meanings);
        QList<QStringList> expected;
        for (int m = 0; m < count; ++m)
            expected.append(normalised(meanings[m]));
        // Comes after the terms were copied into expected; the meanings must not be touched from
        // here on.
        oracle.CleanUpAfterLookup(&meanings, count);

        const std::shared_ptr<ISynonymInfo> info = application->SynonymInfo(headword, english);
        QList<QStringList> actual;
        // The server's interface numbers meanings from 1 and libmythes from 0, so SynonymList(1)
        // is held against the first expected list.
        for (int m = 1; m <= info->MeaningCount(); ++m)
            actual.append(info->SynonymList(m));
        // The failure quotes both lists and the headword, and ends the test at the first
        // difference.
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("'%1': server %2, libmythes %3")
                                 .arg(headword, QString::fromUtf8(QTest::toString(actual)),
                                      QString::fromUtf8(QTest::toString(expected)))));
        ++compared;
    }
    qInfo("%d headwords compared; skipped %d with lines libmythes splits or empty fields, "
          "%d not in lower case",
          compared, skippedQuirks, skippedCase);
    // Guards against a pass that compared almost nothing, for instance because a file was cut
    // short or nearly every headword was skipped.
    QVERIFY(compared > 100000);
}

// For a sample of English headwords, the nouns at level 1 are the terms of
// the meanings libmythes labels "(noun)", and the opposites the terms it
// notes as antonyms, each without its note, merged ignoring case.
void TestDifferential::nounsAndAntonyms_matchLibmythes() {
    const std::optional<ThesaurusFiles> files =
        ThesaurusLocator::find({QStringLiteral("/usr/share/mythes")}, QStringLiteral("en_US"));
    if (!files || files->idxPath.isEmpty() || !files->datPath.endsWith(QStringLiteral("_v2.dat")))
        QSKIP("th_en_US_v2.dat and .idx are not installed in /usr/share/mythes (mythes-en-us)");

    MyThesServer server(files->datPath);
    RecordingNotifier notifier;
    ThesaurusClient client(nullptr, notifier, server);
    client.CreateWordApp();
    MyThes oracle(QFile::encodeName(files->idxPath).constData(),
                  QFile::encodeName(files->datPath).constData());
    // Each filter narrows one property and leaves the other at its default. The nouns are expected
    // without antonyms, as normalised drops those, so the default relations must leave antonyms
    // out too.
    MeaningFilter nouns;
    nouns.kinds = WordKind::Noun;
    MeaningFilter opposites;
    opposites.relations = Relation::Antonym;

    // Keeps the first spelling of a word and its place: "Auto", "car", "auto" become "Auto",
    // "car". The words expected from all meanings are joined before this, so a word repeated in a
    // later meaning is dropped as well.
    const auto merged = [](const QStringList& words) {
        QStringList once;
        QSet<QString> seen;
        for (const QString& word : words) {
            if (!seen.contains(word.toCaseFolded())) {
                seen.insert(word.toCaseFolded());
                once.append(word);
            }
        }
        return once;
    };
    const QStringList headwords = MyThesReader(files->datPath, files->idxPath).headwords();
    int compared = 0;
    int withAntonyms = 0;
    // Every 37th headword keeps the run short while spreading the sample over the whole list.
    for (qsizetype i = 0; i < headwords.size(); i += 37) {
        const QString& headword = headwords[i];
        if (headword != headword.toLower())
            continue;
        const QByteArray key = headword.toUtf8();
        mentry* meanings = nullptr;
        const int count = oracle.Lookup(key.constData(), int(key.size()), &meanings);
        QStringList expectedNouns;
        QStringList expectedAntonyms;
        for (int m = 0; m < count; ++m) {
            // Only the exact label counts. Antonyms inside a noun meaning are dropped here by
            // normalised and gathered by the loop below instead.
            if (labelOf(meanings[m]) == "(noun)")
                expectedNouns += normalised(meanings[m]);
            // Antonyms are taken from meanings of any label, since the filter for opposites names
            // no kind of word.
            for (int t = 0; t < meanings[m].count; ++t) {
                QByteArray term(meanings[m].psyns[t]);
                if (term.endsWith(" (antonym)")) {
                    // " (antonym)" is 10 bytes with its leading space, so "slow (antonym)" leaves
                    // "slow".
                    term.chop(10);
                    expectedAntonyms.append(QString::fromUtf8(term));
                }
            }
        }
        oracle.CleanUpAfterLookup(&meanings, count);

        QCOMPARE(client.LoadSynonyms(headword, nouns).words(), merged(expectedNouns));
        QCOMPARE(client.LoadSynonyms(headword, opposites).words(), merged(expectedAntonyms));
        ++compared;
        withAntonyms += expectedAntonyms.isEmpty() ? 0 : 1;
    }
    qInfo("%d headwords compared, %d with antonyms", compared, withAntonyms);
    // More than 2000 comparisons at steps of 37 need at least 74,001 headwords. The second bound
    // matters because most of the antonym check would be empty lists compared with empty lists if
    // the sample held hardly any.
    QVERIFY(compared > 2000 && withAntonyms > 100);
    QVERIFY(notifier.messages.isEmpty());
}

// Each row bears its language's name, and a language that is not installed skips its own row only.
void TestDifferential::everyLanguage_matchesLibmythesWithoutNotes_data() {
    QTest::addColumn<QString>("language");
    // The thesauri of Debian's mythes-* packages, one a file.
    for (const char* language :
         {"ar_EG", "bg_BG", "ca_ES", "cs_CZ", "da_DK",  "de_CH", "de_DE", "en_AU",
          "en_US", "es_ES", "fr_FR", "gl_ES", "gug_PY", "hu_HU", "id_ID", "is_IS",
          "it_IT", "lv_LV", "nb_NO", "ne_NP", "nn_NO",  "pl_PL", "pt_BR", "pt_PT",
          "ro_RO", "ru_RU", "sk_SK", "sl_SI", "sv_SE",  "uk_UA"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Same comparison as for English, but against the reader directly and with libmythes's terms
// passed through the language's own label table, as the notes differ from one thesaurus to the
// next.
void TestDifferential::everyLanguage_matchesLibmythesWithoutNotes() {
    QFETCH(QString, language);
    // Installed, or unpacked from its package without installing it (script/test
    // does that for mythes-pl, whose package depends on an office suite).
    const QString unpacked = QStringLiteral(VERBALOOM_UNPACKED_MYTHES);
    const std::optional<ThesaurusFiles> files =
        ThesaurusLocator::find({QStringLiteral("/usr/share/mythes"), unpacked}, language);
    // The data file's name is not tested here, unlike in the English tests, so a thesaurus without
    // "_v2" in its name is compared too.
    if (!files || files->idxPath.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no thesaurus for %1 in /usr/share/mythes or %2 (apt "
                                        "install %3)")
                             .arg(language, unpacked, DebianPackages::thesaurusPackage(language))));

    MyThesReader reader(files->datPath, files->idxPath);
    const FileEncoding& encoding = reader.encoding();
    MyThes oracle(QFile::encodeName(files->idxPath).constData(),
                  QFile::encodeName(files->datPath).constData());

    // libmythes answers a headword by its exact bytes and one entry at most:
    // headwords that share their folded form with another are the reader's
    // own, and its fixtures test them.
    const QStringList headwords = reader.headwords();
    // Counts headwords by folded form. "Cairo" and "CAIRO" both fold to "cairo", which reaches 2,
    // and both are then skipped.
    std::map<QString, int> folds;
    for (const QString& headword : headwords)
        ++folds[headword.toCaseFolded()];

    int compared = 0;
    int skipped = 0;
    for (const QString& headword : headwords) {
        const std::optional<std::string> key = encoding.codec().encode(headword);
        // The key must be the very bytes in the file, so a headword counts only if it can be
        // encoded and decodes back to itself. The test for a key precedes its use, and the entry's
        // lines, which must be fetched from the reader, are looked at last.
        if (folds[headword.toCaseFolded()] > 1 || !key || encoding.decode(*key) != headword ||
            beyondLibmythes(reader.meaningLines(headword))) {
            ++skipped;
            continue;
        }
        mentry* meanings = nullptr;
        const int count = oracle.Lookup(key->data(), int(key->size()), &meanings);
        QList<QStringList> expected;
        // A meaning whose terms are all left out still adds an empty list, so the reader has to
        // keep its place as well.
        for (int m = 0; m < count; ++m)
            expected.append(withoutNotes(meanings[m], encoding, reader.labelTable()));
        oracle.CleanUpAfterLookup(&meanings, count);

        std::vector<QStringList> found;
        // Caught here so that the failure names the language and the headword that caused it.
        try {
            found = reader.lookup(headword);
        } catch (const std::exception& failure) {
            QFAIL(qPrintable(QStringLiteral("%1 '%2': %3")
                                 .arg(language, headword, QString::fromUtf8(failure.what()))));
        }
        // Copied into a QList to have the same type as the expected meanings, for comparing and
        // for printing.
        const QList<QStringList> actual(found.begin(), found.end());
        if (actual != expected)
            QFAIL(
                qPrintable(QStringLiteral("%1 '%2': reader %3, libmythes %4")
                               .arg(language, headword, QString::fromUtf8(QTest::toString(actual)),
                                    QString::fromUtf8(QTest::toString(expected)))));
        ++compared;
    }
    qInfo("%s: %d headwords compared; %d skipped (sharing a folded form, lines libmythes "
          "splits or empty fields)",
          qPrintable(language), compared, skipped);
    // Thesauri differ widely in size, so one compared headword is all that can be asked of every
    // language.
    QVERIFY(compared > 0);
}

QTEST_GUILESS_MAIN(TestDifferential)
#include "TestDifferential.moc"
