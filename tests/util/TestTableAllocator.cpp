// SPDX-License-Identifier: MIT
// The memory of the growing tables: blocks on either side of the mapping
// threshold, blocks kept for reuse that must never be handed out twice, and
// the heap a batch puts on huge pages.

#include "util/HugePages.h"
#include "util/TableAllocator.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

class TestTableAllocator : public QObject {
    Q_OBJECT

private slots:
    void blocksAcrossTheThresholds_data();
    void blocksAcrossTheThresholds();
    void liveBlocksNeverShareMemory();
    void useEverywhere_heapGrowsOnHugePages();
};

void TestTableAllocator::blocksAcrossTheThresholds_data() {
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<bool>("hugeFromMapped"); // as a batch sets it, between making and freeing

    for (const bool batch : {false, true}) {
        const char* how = batch ? "threshold lowered" : "threshold kept";
        for (const std::size_t bytes :
             {std::size_t(0), std::size_t(1), HugePages::mapFrom - 1, HugePages::mapFrom,
              HugePages::pieceBytes, HugePages::pieceBytes + 1, 3 * HugePages::pieceBytes})
            QTest::addRow("%zu bytes, %s", bytes, how) << qulonglong(bytes) << batch;
    }
}

void TestTableAllocator::blocksAcrossTheThresholds() {
    QFETCH(qulonglong, bytes);
    QFETCH(bool, hugeFromMapped);
    const std::size_t hugeFrom = HugePages::hugeFrom();
    TableAllocator<char> allocator;
    char* block = allocator.allocate(bytes);
    QVERIFY(block);
    if (bytes >= HugePages::mapFrom)
        QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % HugePages::pieceBytes, 0u);
    for (std::size_t i = 0; i < bytes; ++i)
        block[i] = char(i * 7);
    bool intact = true;
    for (std::size_t i = 0; i < bytes; ++i)
        intact &= block[i] == char(i * 7);
    QVERIFY(intact);
    // Freed the way it was made, whatever the threshold is by then.
    if (hugeFromMapped)
        HugePages::setHugeFrom(HugePages::mapFrom);
    allocator.deallocate(block, bytes);
    HugePages::setHugeFrom(hugeFrom);
}

void TestTableAllocator::liveBlocksNeverShareMemory() {
    // Blocks freed and kept for reuse, made again in other sizes: each live
    // one must still hold what was written into it.
    struct Live {
        char* block;
        std::size_t bytes;
        char fill;
    };
    const std::size_t sizes[] = {HugePages::mapFrom,    2 * HugePages::mapFrom,        1u << 20,
                                 HugePages::pieceBytes, 2 * HugePages::pieceBytes + 1, 300'000};
    TableAllocator<char> allocator;
    std::vector<Live> live;
    const auto holds = [](const Live& each) {
        return std::all_of(each.block, each.block + each.bytes,
                           [&](char c) { return c == each.fill; });
    };
    for (int step = 0; step < 60; ++step) {
        const std::size_t bytes = sizes[(step * 5) % std::size(sizes)];
        live.push_back({allocator.allocate(bytes), bytes, char(step + 1)});
        std::memset(live.back().block, live.back().fill, bytes);
        if (step % 3 == 2) { // free one from the middle, as a table that grew
            const Live freed = live[live.size() / 2];
            QVERIFY(holds(freed));
            allocator.deallocate(freed.block, freed.bytes);
            live.erase(live.begin() + qsizetype(live.size() / 2));
        }
    }
    for (const Live& each : live) {
        QVERIFY(holds(each));
        allocator.deallocate(each.block, each.bytes);
    }
}

void TestTableAllocator::useEverywhere_heapGrowsOnHugePages() {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    QSKIP("the heap is left as it is where glibc's allocator does not serve blocks");
#endif
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.exists() || !QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage")))
        QSKIP("no huge pages, or no /proc/self/smaps to read a mapping's flags from");
    const std::size_t hugeFrom = HugePages::hugeFrom();
    HugePages::useEverywhere();
    QCOMPARE(HugePages::hugeFrom(), HugePages::mapFrom);
    HugePages::setHugeFrom(hugeFrom);
    // A megabyte, which the C library would otherwise map on its own.
    constexpr std::size_t bytes = std::size_t(1) << 20;
    char* const block = static_cast<char*>(std::malloc(bytes));
    QVERIFY(block);
    std::memset(block, 1, bytes);

    struct Mapping {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        bool heap = false;
        bool advised = false; // for huge pages
    };
    std::vector<Mapping> mappings;
    QVERIFY(smaps.open(QIODevice::ReadOnly));
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.first() == "VmFlags:" && !mappings.empty()) {
            mappings.back().advised = fields.contains("hg");
            continue;
        }
        const QList<QByteArray> range = fields.first().split('-');
        bool begun = false, ended = false;
        Mapping mapping{range.first().toULongLong(&begun, 16),
                        range.size() == 2 ? range.last().toULongLong(&ended, 16) : 0,
                        fields.last() == "[heap]"};
        if (range.size() == 2 && begun && ended)
            mappings.push_back(mapping);
    }
    // The advice splits the heap into mappings side by side.
    std::uintptr_t heapBegin = UINTPTR_MAX, heapEnd = 0;
    std::size_t advisedHeap = 0;
    for (const Mapping& mapping : mappings) {
        if (!mapping.heap)
            continue;
        heapBegin = std::min(heapBegin, mapping.begin);
        heapEnd = std::max(heapEnd, mapping.end);
        advisedHeap += mapping.advised ? mapping.end - mapping.begin : 0;
    }
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const bool blockInHeap = heapBegin <= at && at + bytes <= heapEnd;
    std::free(block);
    QVERIFY2(blockInHeap, "a megabyte was mapped on its own, not taken from the heap");
    // Most of a step: not the pieces at its ends that are not whole.
    QVERIFY(advisedHeap >= HugePages::heapStep / 2);
}

QTEST_GUILESS_MAIN(TestTableAllocator)
#include "TestTableAllocator.moc"
