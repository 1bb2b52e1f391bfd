// SPDX-License-Identifier: MIT
#include "util/HugePages.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
// mallinfo2() tells what is left at the heap's top. A sanitizer's allocator
// serves blocks from mappings of its own.
#if __GLIBC_PREREQ(2, 33) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
#define HEAP_ON_HUGE_PAGES 1
#endif
#endif

namespace {

std::atomic<std::size_t> hugePagesFrom{std::size_t(1) << 20};

struct KeptBlock {
    void* block = nullptr;
    std::size_t whole = 0;
};

// Freed blocks, the last freed first.
struct Kept {
    std::mutex lock;
    std::array<KeptBlock, HugePages::keptBytes / HugePages::pieceBytes> blocks;
    std::size_t count = 0;
    std::size_t bytes = 0;
    void* filler = nullptr; // the part of the heap's top below its advised pieces
};

// Never destroyed: tables held by other statics give their blocks back while
// the process ends.
Kept& kept() {
    static Kept* const blocks = new Kept;
    return *blocks;
}

void* takeKept(std::size_t whole) {
    Kept& pool = kept();
    const std::lock_guard<std::mutex> hold(pool.lock);
    for (std::size_t i = pool.count; i-- > 0;) {
        if (pool.blocks[i].whole != whole)
            continue;
        void* block = pool.blocks[i].block;
        pool.blocks[i] = pool.blocks[--pool.count];
        pool.bytes -= whole;
        return block;
    }
    return nullptr;
}

bool keep(void* block, std::size_t whole) {
    Kept& pool = kept();
    const std::lock_guard<std::mutex> hold(pool.lock);
    if (pool.count == pool.blocks.size() || pool.bytes + whole > HugePages::keptBytes)
        return false;
    pool.blocks[pool.count++] = {block, whole};
    pool.bytes += whole;
    return true;
}

} // namespace

std::size_t HugePages::hugeFrom() {
    return hugePagesFrom.load(std::memory_order_relaxed);
}

void HugePages::setHugeFrom(std::size_t bytes) {
    hugePagesFrom.store(bytes, std::memory_order_relaxed);
}

void HugePages::useEverywhere() {
    setHugeFrom(mapFrom);
    putHeapOnHugePages();
}

void HugePages::putHeapOnHugePages() {
#ifdef HEAP_ON_HUGE_PAGES
    static std::once_flag once;
    std::call_once(once, [] {
        // Blocks of up to a step come from the heap, where freed ones are
        // used again, instead of each being mapped and faulted in afresh.
        mallopt(M_MMAP_THRESHOLD, int(heapStep));
        // The heap grows by a step now, for a block larger than what is left
        // at its top (and under the mapping threshold). Unpadded, the top's
        // new header lands in the last page, outside the advised pieces: a
        // piece with a page written before the advice stays on 4 KB pages.
        mallopt(M_TOP_PAD, 0);
        const std::size_t left = mallinfo2().keepcost;
        const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0)) - left;
        void* volatile probe = // volatile: not optimised away
            left < pieceBytes ? std::malloc(left + heapStep - pieceBytes) : nullptr;
        const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
        // Padded again before the block is freed, or the heap would shrink back.
        mallopt(M_TOP_PAD, int(heapStep));
        const std::uintptr_t from = (top + pieceBytes - 1) / pieceBytes * pieceBytes;
        const std::uintptr_t to = end / pieceBytes * pieceBytes;
        if (to > from)
            madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // a hint, as in map()
        std::free(probe);
        if (to <= from)
            return;
        // The top's part below the first piece would serve the next blocks
        // on 4 KB pages. When no free block elsewhere is as large, a block
        // taken now comes from there; it is kept, and its pages never
        // touched. With its size word, and rounded, its chunk is the part.
        const struct mallinfo2 heap = mallinfo2();
        const std::size_t below = from - top;
        if (below >= 4 * sizeof(std::size_t) && heap.fordblks - heap.keepcost < below)
            kept().filler = std::malloc(below - 2 * sizeof(std::size_t));
    });
#endif
}

void* HugePages::map(std::size_t bytes) {
    const std::size_t whole = wholePieces(bytes);
    void* block = takeKept(whole);
    if (!block) {
        // Mapped a piece larger, then cut to the aligned part.
        void* mapped = mmap(nullptr, whole + pieceBytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + pieceBytes - 1) / pieceBytes * pieceBytes;
        if (aligned > start)
            munmap(mapped, aligned - start);
        if (const std::size_t after = start + pieceBytes - aligned; after > 0)
            munmap(reinterpret_cast<void*>(aligned + whole), after);
        block = reinterpret_cast<void*>(aligned);
    }
#ifdef MADV_HUGEPAGE
    if (bytes >= hugeFrom())
        madvise(block, whole, MADV_HUGEPAGE); // a hint; without it, 4 KB pages serve
#endif
    return block;
}

void HugePages::unmap(void* block, std::size_t bytes) noexcept {
    const std::size_t whole = wholePieces(bytes);
    if (!keep(block, whole))
        munmap(block, whole);
}
