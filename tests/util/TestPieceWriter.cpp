// SPDX-License-Identifier: MIT
#include "util/PieceWriter.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <csignal>
#include <optional>
#include <string>
#include <string_view>

#include <sys/resource.h>

namespace {

// What writes puts through a PieceWriter on a file of its own, and the
// failure that stopped it, if one did.
struct Written {
    QByteArray bytes;
    // Holds the errno value of the failed write, such as EFBIG; empty means that no WriteFailed
    // was thrown.
    std::optional<int> error;
};

// Runs `writes` on a temporary file, then reads back what reached it, whether or not a write
// failed. Callers flush inside `writes`, so that a failure there is caught here too.
template <typename Writes> Written writtenBy(Writes&& writes) {
    QTemporaryFile file;
    // QVERIFY returns without a value, so it can't be used in a function that returns Written.
    if (!file.open())
        qFatal("cannot make a test file");
    Written written;
    try {
        PieceWriter out(file.handle());
        writes(out);
    } catch (const PieceWriter::WriteFailed& failure) {
        written.error = failure.error();
    }
    QFile reread(file.fileName());
    // The "?" keeps a failed reread from passing for an empty file, which is the expected result
    // of the empty TSV row.
    written.bytes = reread.open(QIODevice::ReadOnly) ? reread.readAll() : QByteArray("?");
    return written;
}

// Records of sizes that fit a piece, fill several and outgrow the buffer.
QList<QByteArray> records() {
    QList<QByteArray> made;
    // Sizes count the line feed, so the record of size 1 is a bare '\n'. The records end at
    // offsets 10, 70010, 70015, 370015, 430015, 495551, 495552, 695552 and 695559; the limits in
    // the file size test are chosen against these.
    const int sizes[] = {10, 70000, 5, 300000, 60000, 65536, 1, 200000, 7};
    char fill = 'a';
    for (const int size : sizes)
        made.append(QByteArray(size - 1, fill++) + '\n');
    return made;
}

} // namespace

// Qt Test runs each test once per row of the `_data` slot with the same name. The JSON test
// encodes into memory; the others go through writtenBy and compare file contents.
class TestPieceWriter : public QObject {
    Q_OBJECT

private slots:
    void encodeJson_ofUtf8_isValidJsonOfItsText_data();
    void encodeJson_ofUtf8_isValidJsonOfItsText();
    void putTsv_escapesControlCharactersOnly_data();
    void putTsv_escapesControlCharactersOnly();
    void wholeRecords_allWrittenInOrder();
    void wholeRecords_fileAtItsLimitEndsWithARecord_data();
    void wholeRecords_fileAtItsLimitEndsWithARecord();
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
    // jsonBound gives the room to reserve before encoding. The text may come out shorter, so only
    // the bytes up to the returned end are compared.
    std::string out(PieceWriter::jsonBound(text), '\0');
    const char* end = PieceWriter::encodeJson(out.data(), text);
    QCOMPARE(QByteArray(out.data(), end - out.data()), json);
}

void TestPieceWriter::putTsv_escapesControlCharactersOnly_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("cell");
    QTest::newRow("ASCII") << QByteArray("dark horse") << QByteArray("dark horse");
    QTest::newRow("tab, line feed, carriage return, backslash")
        << QByteArray("a\tb\nc\rd\\e") << QByteArray("a\\tb\\nc\\rd\\\\e");
    QTest::newRow("escape sequence, DEL, NUL")
        << QByteArray("\x1b[2J\x7f\0", 6) << QByteArray("\\x1b[2J\\x7f\\x00");
    // Each two-byte sequence becomes one escape named after its code point: C2 85 is U+0085 and
    // gives \x85, with no trace of the C2.
    QTest::newRow("C1 controls") << QByteArray("\xC2\x80\xC2\x85\xC2\x9F")
                                 << QByteArray("\\x80\\x85\\x9f");
    // 0x85 and 0x9B also end the UTF-8 of letters such as U+0105 and U+011B.
    QTest::newRow("letters with bytes like C1 controls")
        << QByteArray("\xC4\x85\xC4\x9B\xC2\xA0\xC3\xA9")
        << QByteArray("\xC4\x85\xC4\x9B\xC2\xA0\xC3\xA9");
    // The bytes 9F, 98 and 80 lie in the C1 range but belong to one character, which is a
    // surrogate pair in a QString. The ESC after it must still be escaped.
    QTest::newRow("beyond the BMP")
        << QByteArray("\xF0\x9F\x98\x80\x1b") << QByteArray("\xF0\x9F\x98\x80\\x1b");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

// The cell is the same whether the word is held as UTF-8 or as a QString.
void TestPieceWriter::putTsv_escapesControlCharactersOnly() {
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, cell);
    const Written asUtf8 = writtenBy([&](PieceWriter& out) {
        out.putTsv(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        out.flush();
    });
    QCOMPARE(asUtf8.bytes, cell);
    const Written asText = writtenBy([&](PieceWriter& out) {
        out.putTsv(QString::fromUtf8(utf8));
        out.flush();
    });
    QCOMPARE(asText.bytes, cell);
}

void TestPieceWriter::wholeRecords_allWrittenInOrder() {
    const Written written = writtenBy([](PieceWriter& out) {
        out.keepRecordsWhole();
        for (const QByteArray& record : records()) {
            out.put(std::string_view(record.constData(), std::size_t(record.size())));
            out.endRecord();
        }
        // With whole records kept, text without an endRecord() stays out of the file even after a
        // flush, so the expected bytes lack it.
        out.put("not ended");
        out.flush();
    });
    QVERIFY(!written.error);
    QVERIFY(written.bytes == records().join());
}

void TestPieceWriter::wholeRecords_fileAtItsLimitEndsWithARecord_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("inside the first piece") << 1000;
    QTest::newRow("inside a record larger than the buffer") << 200000;
    // The fourth record ends at 370015, so one byte of the fifth would still fit and must not be
    // left behind.
    QTest::newRow("just after a record's end") << 370016;
}

// The limit makes writes fail as a full disk would, even for root.
void TestPieceWriter::wholeRecords_fileAtItsLimitEndsWithARecord() {
    QFETCH(int, limit);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, so this has
    // to come before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    // Only the soft limit changes; lowering the hard one could not be undone without privileges.
    small.rlim_cur = rlim_t(limit);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Written written = writtenBy([](PieceWriter& out) {
        out.keepRecordsWhole();
        for (const QByteArray& record : records()) {
            out.put(std::string_view(record.constData(), std::size_t(record.size())));
            out.endRecord();
        }
        out.flush();
    });
    // Both settings apply to the whole process, so they are restored before the checks, which
    // return early on failure. The limit goes first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(written.error, std::optional<int>(EFBIG));
    QVERIFY(written.bytes.size() <= limit);
    QVERIFY(records().join().startsWith(written.bytes));
    // Line feeds occur only at record ends, so a prefix of the records that ends in one holds
    // whole records. With a limit of 200000 that is at most 70015 bytes.
    QVERIFY(written.bytes.isEmpty() || written.bytes.endsWith('\n'));
}

QTEST_GUILESS_MAIN(TestPieceWriter)
#include "TestPieceWriter.moc"
