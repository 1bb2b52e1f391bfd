// SPDX-License-Identifier: MIT
#include "util/PieceWriter.h"

#include <QTest>

#include <string>
#include <string_view>

// Checks that PieceWriter turns raw UTF-8 bytes into one quoted JSON string, with damaged bytes
// replaced; each data row pairs an input with the exact bytes expected.
class TestPieceWriter : public QObject {
    Q_OBJECT

private slots:
    void encodeJson_ofUtf8_isValidJsonOfItsText_data();
    void encodeJson_ofUtf8_isValidJsonOfItsText();
};

void TestPieceWriter::encodeJson_ofUtf8_isValidJsonOfItsText_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("ASCII") << QByteArray("dark") << QByteArray("\"dark\"");
    QTest::newRow("escapes") << QByteArray("a\"b\\c\td") << QByteArray("\"a\\\"b\\\\c\\td\"");
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9") << QByteArray("\"caf\xC3\xA9\"");
    // A damaged compiled file's words: replacement characters, never bad UTF-8.
    QTest::newRow("cut short") << QByteArray("caf\xC3") << QByteArray("\"caf\xEF\xBF\xBD\"");
    QTest::newRow("a stray byte") << QByteArray("\xFF dark") << QByteArray("\"\xEF\xBF\xBD dark\"");
    QTest::newRow("empty") << QByteArray() << QByteArray("\"\"");
}

void TestPieceWriter::encodeJson_ofUtf8_isValidJsonOfItsText() {
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, json);
    const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
    // encodeJson writes through a bare pointer, so the buffer is made beforehand and jsonBound
    // must cover the longest output.
    std::string out(PieceWriter::jsonBound(text), '\0');
    const char* end = PieceWriter::encodeJson(out.data(), text);
    // The length comes from the returned end, since the string may still hold an unused rest of
    // the bound; empty input gives 2, the two quotes.
    QCOMPARE(QByteArray(out.data(), end - out.data()), json);
}

QTEST_GUILESS_MAIN(TestPieceWriter)
#include "TestPieceWriter.moc"
