// SPDX-License-Identifier: MIT
// The window while its thesaurus files are truncated or replaced under it:
// Generate, tick, Save, Copy, Clean and close go on, and nothing ticked or
// saved is lost. A lookup the running server cannot answer is retried on a
// fresh connection, which reads the files as they are then.

#include "tests/TestFiles.h"
#include "tests/app/window/ColumnWords.h"
#include "tests/app/window/ScriptedModalBoxes.h"

#include "app/window/MainForm.h"

#include "controls/ColorCheckListBox.h"

#include "thesaurus/automation/MyThesServer.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

using Entries = std::map<QByteArray, QList<QByteArray>>; // headword -> meaning lines

// A UTF-8 thesaurus; its index lists the headwords in byte order.
void writeThesaurus(const QString& datPath, const Entries& entries) {
    QByteArray dat("UTF-8\n");
    QByteArray idx = "UTF-8\n" + QByteArray::number(qsizetype(entries.size())) + '\n';
    for (const auto& [headword, meanings] : entries) {
        idx += headword + '|' + QByteArray::number(dat.size()) + '\n';
        dat += headword + '|' + QByteArray::number(meanings.size()) + '\n';
        for (const QByteArray& meaning : meanings)
            dat += meaning + '\n';
    }
    QString idxPath = datPath;
    idxPath.replace(QStringLiteral(".dat"), QStringLiteral(".idx"));
    // Each file is swapped in whole, as a package upgrade does.
    for (const auto& [path, content] : {std::pair{datPath, dat}, std::pair{idxPath, idx}}) {
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        QVERIFY(file.commit());
    }
}

// "dark" reads as a headword in the index, but its entry is broken (see
// init()), which the reader finds only when the word is looked up.
const Entries firstEdition{
    {"bright", {"(adj)|brilliant|vivid (similar term)|dull (antonym)", "(adj)|clever|smart"}},
    {"caf\xc3\xa9", {"(noun)|bistro|coffee shop"}},
    {"dark", {"(adj)|dim|gloomy"}},
};
const Entries secondEdition{
    {"bright", {"(adj)|shining|radiant"}},
    {"caf\xc3\xa9", {"(noun)|bistro|coffee shop"}},
    {"dark", {"(adj)|dim|murky"}},
};

} // namespace

class TestThesaurusFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replacedWhileRunning_retryAnswersFromTheNewFiles();
    void truncatedWhileRunning_reportedThenRecoveredOnGoodFiles();

private:
    void generate(const QString& text);
    void tick(int column, const QStringList& wordsToTick);
    void verifyColumns(const QList<QStringList>& expected);
    void verifySaveAndCopy(const QByteArray& saved, const QString& copied);
    void clean();
    void close();

    QString m_datPath;
    std::unique_ptr<MyThesServer> m_server;
    ScriptedModalBoxes* m_boxes = nullptr;
    std::unique_ptr<TfrmMain> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestThesaurusFaults::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_datPath = m_dir->filePath(QStringLiteral("th_test.dat"));
    writeThesaurus(m_datPath, firstEdition);
    // The entry of "dark" announces no number of meanings.
    QByteArray dat = readFile(m_datPath);
    QVERIFY(dat.contains("\ndark|1\n"));
    writeFile(m_datPath, dat.replace("\ndark|1\n", "\ndark|x\n"));
    m_server = std::make_unique<MyThesServer>(m_datPath);

    auto boxes = std::make_unique<ScriptedModalBoxes>();
    m_boxes = boxes.get();
    MainFormStart start;
    start.thesaurus = m_server.get();
    m_window = std::make_unique<TfrmMain>(std::move(boxes), nullptr, start);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestThesaurusFaults::cleanup() {
    m_window.reset();
    m_server.reset();
    m_dir.reset();
}

void TestThesaurusFaults::generate(const QString& text) {
    m_window->findChild<QLineEdit*>(QStringLiteral("edWords"))->setText(text);
    m_window->findChild<QComboBox*>(QStringLiteral("cbLevel"))->setCurrentIndex(0);
    m_window->findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
}

void TestThesaurusFaults::tick(int column, const QStringList& wordsToTick) {
    TColorCheckListBox* list = m_window->ColumnTable[column];
    for (const QString& word : wordsToTick) {
        const int row = int(columnWords(list).indexOf(word));
        QVERIFY2(row >= 0, qPrintable(word));
        list->setChecked(row, true);
    }
}

void TestThesaurusFaults::verifyColumns(const QList<QStringList>& expected) {
    for (int k = 1; k <= expected.size(); ++k) {
        QVERIFY(m_window->ColumnTable[k]->isVisible());
        QCOMPARE(columnWords(m_window->ColumnTable[k]), expected.at(k - 1));
    }
}

void TestThesaurusFaults::verifySaveAndCopy(const QByteArray& saved, const QString& copied) {
    const QString path = m_dir->filePath(QStringLiteral("words.txt"));
    m_boxes->answerSaveDialog(path);
    m_window->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    QCOMPARE(readFile(path), saved);
    m_window->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestThesaurusFaults::clean() {
    m_boxes->answer(QMessageBox::Yes);
    m_window->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    for (int k = 1; k <= 10; ++k) {
        for (int row = 0; row < m_window->ColumnTable[k]->count(); ++row)
            QVERIFY(!m_window->ColumnTable[k]->isChecked(row));
    }
}

void TestThesaurusFaults::close() {
    QVERIFY(m_window->close());
    QCOMPARE(m_boxes->unusedAnswers(), 0);
}

void TestThesaurusFaults::replacedWhileRunning_retryAnswersFromTheNewFiles() {
    generate(QStringLiteral("bright café"));
    verifyColumns({{QStringLiteral("brilliant"), QStringLiteral("vivid"), QStringLiteral("clever"),
                    QStringLiteral("smart")},
                   {QStringLiteral("bistro"), QStringLiteral("coffee shop")}});

    writeThesaurus(m_datPath, secondEdition);
    // The running server answers from the files as it read them.
    generate(QStringLiteral("bright café"));
    verifyColumns({{QStringLiteral("brilliant"), QStringLiteral("vivid"), QStringLiteral("clever"),
                    QStringLiteral("smart")},
                   {QStringLiteral("bistro"), QStringLiteral("coffee shop")}});
    tick(1, {QStringLiteral("vivid")});
    tick(2, {QStringLiteral("bistro")});
    verifySaveAndCopy("vivid,bistro,\r\n\r\n", QStringLiteral("vivid\tbistro\t\r\n\r\n"));

    // Its broken entry makes it give up; the retry starts on the new files.
    generate(QStringLiteral("dark café"));
    QVERIFY(m_boxes->boxes().size() == 1 && m_boxes->boxes().first().isSaveDialog);
    verifyColumns({{QStringLiteral("dim"), QStringLiteral("murky")},
                   {QStringLiteral("bistro"), QStringLiteral("coffee shop")}});
    generate(QStringLiteral("bright"));
    verifyColumns({{QStringLiteral("shining"), QStringLiteral("radiant")}});

    // café's column, hidden now, holds bistro ticked again since "dark café".
    tick(1, {QStringLiteral("radiant")});
    verifySaveAndCopy("radiant,bistro,\r\n\r\n", QStringLiteral("radiant\tbistro\t\r\n\r\n"));
    clean();
    close();
    QCOMPARE(m_boxes->boxes().size(), 3); // two save dialogs, the clean question
}

void TestThesaurusFaults::truncatedWhileRunning_reportedThenRecoveredOnGoodFiles() {
    generate(QStringLiteral("bright café"));
    tick(1, {QStringLiteral("vivid"), QStringLiteral("smart")});
    tick(2, {QStringLiteral("coffee shop")});

    // Cut short mid-copy: both files end half-way through a line.
    QString idxPath = m_datPath;
    idxPath.replace(QStringLiteral(".dat"), QStringLiteral(".idx"));
    for (const QString& path : {m_datPath, idxPath}) {
        QFile file(path);
        QVERIFY(file.resize(file.size() / 2));
    }
    verifySaveAndCopy("vivid,coffee shop,\r\nsmart,\r\n\r\n",
                      QStringLiteral("vivid\tcoffee shop\t\r\nsmart\t\r\n\r\n"));
    // The running server answers from the files as it read them.
    generate(QStringLiteral("bright café"));
    QCOMPARE(m_boxes->boxes().size(), 1);
    verifyColumns({{QStringLiteral("brilliant"), QStringLiteral("vivid"), QStringLiteral("clever"),
                    QStringLiteral("smart")},
                   {QStringLiteral("bistro"), QStringLiteral("coffee shop")}});

    // A word not asked before meets the cut index: the server gives up, and
    // no new one can start on the cut files. The word's lookup reports that,
    // naming the file, and ends the Generate there.
    m_boxes->answer(QMessageBox::Ok);
    generate(QStringLiteral("dark café"));
    QCOMPARE(m_boxes->boxes().size(), 2);
    QVERIFY2(m_boxes->boxes().at(1).text.contains(idxPath),
             qPrintable(m_boxes->boxes().at(1).text));
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("words.txt"))),
             QByteArray("vivid,coffee shop,\r\nsmart,\r\n\r\n"));

    // Good files again: the next Generate starts a server on them.
    writeThesaurus(m_datPath, secondEdition);
    generate(QStringLiteral("dark café"));
    QCOMPARE(m_boxes->boxes().size(), 2);
    verifyColumns({{QStringLiteral("dim"), QStringLiteral("murky")},
                   {QStringLiteral("bistro"), QStringLiteral("coffee shop")}});
    tick(1, {QStringLiteral("murky")});
    tick(2, {QStringLiteral("bistro"), QStringLiteral("coffee shop")});
    verifySaveAndCopy("murky,bistro,\r\ncoffee shop,\r\n\r\n",
                      QStringLiteral("murky\tbistro\t\r\ncoffee shop\t\r\n\r\n"));
    clean();
    close();
    QCOMPARE(m_boxes->boxes().size(), 4);
}

QTEST_MAIN(TestThesaurusFaults)
#include "TestThesaurusFaults.moc"
