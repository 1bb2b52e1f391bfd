// SPDX-License-Identifier: MIT
// The memory of the growing tables: blocks on either side of the mapping
// threshold, blocks kept for reuse that must never be handed out twice, and
// blocks asking for huge pages.

#include "util/HugePages.h"
#include "util/TableAllocator.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

class TestTableAllocator : public QObject {
    Q_OBJECT

private slots:
    void blocksAcrossTheThresholds_data();
    void blocksAcrossTheThresholds();
    void liveBlocksNeverShareMemory();
};

void TestTableAllocator::blocksAcrossTheThresholds_data() {
    QTest::addColumn<qulonglong>("bytes");
    for (const std::size_t bytes : {std::size_t(0), std::size_t(1), HugePages::mapFrom - 1,
                                    HugePages::mapFrom, HugePages::hugeFrom, HugePages::pieceBytes,
                                    HugePages::pieceBytes + 1, 3 * HugePages::pieceBytes})
        QTest::addRow("%zu bytes", bytes) << qulonglong(bytes);
}

void TestTableAllocator::blocksAcrossTheThresholds() {
    QFETCH(qulonglong, bytes);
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
    allocator.deallocate(block, bytes);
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

QTEST_GUILESS_MAIN(TestTableAllocator)
#include "TestTableAllocator.moc"
