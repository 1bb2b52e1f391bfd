// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

#include <sys/mman.h>

// Shared by the allocators of every element type.
inline std::atomic<std::size_t> hugePageAllocatorHugeFrom{std::size_t(1) << 20};

/**
 * An allocator for the tables that grow with what an open thesaurus has met.
 * A block of a quarter megabyte or more is mapped on its own, in whole 2 MB
 * pieces aligned so that the system may back each with one huge page; from
 * hugeFrom() on it is asked to. Smaller blocks come from malloc.
 *
 * Where page faults are dear (a virtual machine), a run that meets much of a
 * thesaurus otherwise spends a good part of its time faulting in 4 KB pages:
 * 2,000 batch lines at level 2 ran at 0.84 of their CPU time with these
 * tables (quartiles 0.83 to 0.87, 12 pairs against the build before). A huge
 * page is whole in memory once touched, though, which a small run pays for:
 * with every mapped block on huge pages, W took 49 MB instead of 38.
 */
template <typename T> class HugePageAllocator {
public:
    using value_type = T;

    /** Blocks from this size on are mapped on their own. */
    static constexpr std::size_t mapFrom = std::size_t(256) << 10;
    static constexpr std::size_t pieceBytes = std::size_t(2) << 20;

    /** Mapped blocks from this size on ask for huge pages: a megabyte unless set. */
    static std::size_t hugeFrom() { return hugePagesFrom().load(std::memory_order_relaxed); }
    /**
     * For the whole process. A run that will meet most of a thesaurus and then
     * end sets mapFrom: its memory is cheaper to it than its faults.
     */
    static void setHugeFrom(std::size_t bytes) {
        hugePagesFrom().store(bytes, std::memory_order_relaxed);
    }

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > (std::numeric_limits<std::size_t>::max() - 2 * pieceBytes) / sizeof(T))
            throw std::bad_alloc();
        const std::size_t bytes = count * sizeof(T);
        if (bytes < mapFrom) {
            void* memory = std::malloc(bytes > 0 ? bytes : 1);
            if (!memory)
                throw std::bad_alloc();
            return static_cast<T*>(memory);
        }
        // Mapped a piece larger, then cut to the aligned part.
        const std::size_t whole = wholePieces(bytes);
        void* mapped = mmap(nullptr, whole + pieceBytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + pieceBytes - 1) / pieceBytes * pieceBytes;
        if (aligned > start)
            munmap(mapped, aligned - start);
        if (const std::size_t after = start + pieceBytes - aligned; after > 0)
            munmap(reinterpret_cast<void*>(aligned + whole), after);
        auto* memory = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
        if (bytes >= hugeFrom())
            madvise(memory, whole, MADV_HUGEPAGE); // a hint; without it, 4 KB pages serve
#endif
        return static_cast<T*>(memory);
    }

    void deallocate(T* data, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < mapFrom)
            std::free(data);
        else
            munmap(data, wholePieces(bytes));
    }

    template <typename U> bool operator==(const HugePageAllocator<U>&) const noexcept {
        return true;
    }

private:
    static std::size_t wholePieces(std::size_t bytes) {
        return (bytes + pieceBytes - 1) / pieceBytes * pieceBytes;
    }
    static std::atomic<std::size_t>& hugePagesFrom() {
        return hugePageAllocatorHugeFrom;
    }
};
