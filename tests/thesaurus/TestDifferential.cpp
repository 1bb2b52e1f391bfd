// SPDX-License-Identifier: MIT
// Every headword of the installed English thesaurus, looked up through the
// server and through libmythes: the synonym lists must agree.

#include "thesaurus/automation/AutomationInterfaces.h"
#include "thesaurus/automation/ThesaurusServer.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QFile>
#include <QTest>

#include <mythes.hxx>

#include <cstring>
#include <memory>

namespace {

// libmythes's raw fields after the same normalisation as the reader's.
QStringList normalised(const mentry& meaning) {
    QStringList terms;
    for (int i = 0; i < meaning.count; ++i) {
        QByteArray term(meaning.psyns[i]);
        // Antonyms are left out altogether, while the annotations below lose only their suffix:
        // "large (similar term)" becomes "large".
        if (term.endsWith(" (antonym)"))
            continue;
        for (const char* annotation : {" (generic term)", " (similar term)", " (related term)"}) {
            if (term.endsWith(annotation)) {
                term.chop(qsizetype(std::strlen(annotation)));
                break;
            }
        }
        if (!term.isEmpty())
            terms.append(QString::fromUtf8(term));
    }
    return terms;
}

// Entries libmythes cannot read faithfully: it splits lines of MAX_LN_LEN
// bytes or more and turns an empty field into garbage.
bool beyondLibmythes(const std::vector<QByteArray>& lines) {
    for (const QByteArray& line : lines) {
        if (line.size() >= MAX_LN_LEN - 1)
            return true;
        if (line.contains("||") || line.endsWith('|'))
            return true;
    }
    return false;
}

} // namespace

// Walks the headwords of the server's own reader and asks both sides for each one that they can be
// compared on. The meanings and their terms must agree in number, order and spelling. Headwords
// left out are counted by reason, and the totals are printed at the end.
class TestDifferential : public QObject {
    Q_OBJECT

private slots:
    void everyHeadword_matchesLibmythes();
};

void TestDifferential::everyHeadword_matchesLibmythes() {
    const std::optional<ThesaurusFiles> files =
        ThesaurusLocator::find({QStringLiteral("/usr/share/mythes")});
    if (!files || files->idxPath.isEmpty() || !files->datPath.endsWith(QStringLiteral("_v2.dat")))
        QSKIP("th_en_US_v2.dat and .idx are not installed in /usr/share/mythes (mythes-en-us)");

    ThesaurusServer server(files->datPath, files->idxPath, WordServerIdentity::ClassId);
    MyThesReader& reader = server.reader();
    // The keys are sent to libmythes as UTF-8 and its terms are read back as UTF-8, so the
    // comparison holds only for a thesaurus in that encoding.
    QVERIFY(reader.encoding().isUtf8());
    MyThes oracle(QFile::encodeName(files->idxPath).constData(),
                  QFile::encodeName(files->datPath).constData());
    const QVariant english = QVariant::fromValue<qint32>(LanguageUsEnglish);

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
        const int count = oracle.Lookup(key.constData(), int(key.size()), &meanings);
        QList<QStringList> expected;
        for (int m = 0; m < count; ++m)
            expected.append(normalised(meanings[m]));
        // This releases what Lookup allocated, so the terms have to be copied into expected before
        // it.
        oracle.CleanUpAfterLookup(&meanings, count);

        const std::shared_ptr<ISynonymInfo> info = server.SynonymInfo(headword, english);
        // The server numbers meanings from 1, while the libmythes array starts at 0. A word
        // without meanings gives an empty list on both sides.
        QList<QStringList> actual;
        for (int m = 1; m <= info->MeaningCount(); ++m)
            actual.append(info->SynonymList(QVariant(qint32(m))).toStringList());
        // Stops at the first difference and shows both lists, as one mismatch is enough to fail.
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("'%1': server %2, libmythes %3")
                                 .arg(headword, QString::fromUtf8(QTest::toString(actual)),
                                      QString::fromUtf8(QTest::toString(expected)))));
        ++compared;
    }
    qInfo("%d headwords compared; skipped %d with lines libmythes splits or empty fields, "
          "%d not in lower case",
          compared, skippedQuirks, skippedCase);
    // Without a lower limit the test would also pass if the reader gave few headwords or nearly
    // all of them were skipped.
    QVERIFY(compared > 100000);
}

QTEST_GUILESS_MAIN(TestDifferential)
#include "TestDifferential.moc"
