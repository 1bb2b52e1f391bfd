// SPDX-License-Identifier: MIT
#include "util/HugePages.h"

#include <array>
#include <cstdint>
#include <mutex>

#include <sys/mman.h>

namespace {

struct KeptBlock {
    void* block = nullptr;
    // The size from wholePieces(), not the size asked for; takeKept() matches on it.
    std::size_t whole = 0;
};

// Freed blocks, the last freed first.
struct Kept {
    // Guards the other members. The first count entries of blocks are in use, and bytes is the sum
    // of their sizes.
    std::mutex lock;
    std::array<KeptBlock, HugePages::keptBytes / HugePages::pieceBytes> blocks;
    std::size_t count = 0;
    std::size_t bytes = 0;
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
    // Newest entries are tried first. Only an equal size will do: unmap() works the size out from
    // the caller's bytes, so a larger block would lose track of its tail.
    for (std::size_t i = pool.count; i-- > 0;) {
        if (pool.blocks[i].whole != whole)
            continue;
        void* block = pool.blocks[i].block;
        // The last entry fills the gap, which keeps the used entries together.
        pool.blocks[i] = pool.blocks[--pool.count];
        pool.bytes -= whole;
        return block;
    }
    return nullptr;
}

bool keep(void* block, std::size_t whole) {
    Kept& pool = kept();
    const std::lock_guard<std::mutex> hold(pool.lock);
    // On false the block still belongs to the caller, which has to unmap it.
    if (pool.count == pool.blocks.size() || pool.bytes + whole > HugePages::keptBytes)
        return false;
    pool.blocks[pool.count++] = {block, whole};
    pool.bytes += whole;
    return true;
}

} // namespace

void* HugePages::map(std::size_t bytes) {
    const std::size_t whole = wholePieces(bytes);
    // A kept block comes back with its old contents, whereas a fresh mapping reads as zeros.
    void* block = takeKept(whole);
    if (!block) {
        // Mapped a piece larger, then cut to the aligned part.
        void* mapped = mmap(nullptr, whole + pieceBytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        // Rounds up to a piece boundary. If a piece were 100, with start 230 and whole 300, the
        // mapping would end at 630: aligned is 300, the first 70 go, after is 30, and 300 to 600
        // remains.
        const std::uintptr_t aligned = (start + pieceBytes - 1) / pieceBytes * pieceBytes;
        if (aligned > start)
            munmap(mapped, aligned - start);
        if (const std::size_t after = start + pieceBytes - aligned; after > 0)
            munmap(reinterpret_cast<void*>(aligned + whole), after);
        block = reinterpret_cast<void*>(aligned);
    }
#ifdef MADV_HUGEPAGE
    // Asked for on reused blocks too, since an earlier use of the same whole size may have been
    // below hugeFrom.
    if (bytes >= hugeFrom)
        madvise(block, whole, MADV_HUGEPAGE); // a hint; without it, 4 KB pages serve
#endif
    return block;
}

void HugePages::unmap(void* block, std::size_t bytes) noexcept {
    // bytes must round to the same whole size as in map(), or the wrong length is kept or
    // unmapped.
    const std::size_t whole = wholePieces(bytes);
    if (!keep(block, whole))
        munmap(block, whole);
}
