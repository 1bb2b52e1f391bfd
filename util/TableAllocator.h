// SPDX-License-Identifier: MIT
#pragma once

#include "util/HugePages.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

/**
 * Memory for the tables that grow with what an open thesaurus has met: an
 * allocator for their vectors and hash sets, and chunks for the arenas that
 * hold their text. A block of HugePages::mapFrom or more is a HugePages
 * block, in 2 MB pieces the system may back with huge pages; smaller ones
 * come from malloc.
 *
 * A run that meets much of a thesaurus then takes few page faults: against
 * a build whose TableAllocator takes every block from malloc, batch (a)
 * 1,020 instead of 2,460, and 6,100 instead of 10,700 from the text
 * (`/usr/bin/time -f %R`). A huge page is whole in memory once touched: (a)
 * from the text peaks at 69 MB instead of 60. In time, against that same
 * malloc build, W took 0.965 of the CPU time (quartiles 0.898 to 1.043, 300
 * pairs of `script/bench --before`), batch (a) 0.994 (0.942 to 1.059) and
 * (b) 0.992 (0.940 to 1.042), 150 pairs of `script/bench --batch --before`.
 */
template <typename T> class TableAllocator {
public:
    using value_type = T;

    TableAllocator() = default;
    template <typename U> TableAllocator(const TableAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count >
            (std::numeric_limits<std::size_t>::max() - 2 * HugePages::pieceBytes) / sizeof(T))
            throw std::bad_alloc();
        const std::size_t bytes = count * sizeof(T);
        void* memory =
            bytes < HugePages::mapFrom ? std::malloc(bytes > 0 ? bytes : 1) : HugePages::map(bytes);
        if (!memory)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    void deallocate(T* data, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePages::mapFrom)
            std::free(data);
        else
            HugePages::unmap(data, bytes);
    }

    template <typename U> bool operator==(const TableAllocator<U>&) const noexcept { return true; }

    /** Elements in one 2 MB piece. */
    static constexpr std::size_t perPiece = HugePages::pieceBytes / sizeof(T);

    /** Gives a chunk back with the size it was made with. */
    struct ChunkRelease {
        std::size_t size = 0;
        void operator()(T* data) const { TableAllocator().deallocate(data, size); }
    };
    /** An arena's chunk: elements that never move while it lives. */
    using Chunk = std::unique_ptr<T[], ChunkRelease>;

    /**
     * size elements or, when they will lie on huge pages (HugePages::hugeFrom),
     * as many as fill their pieces: a huge page is whole in memory once
     * touched, and the rest of it would serve nothing.
     */
    static std::size_t chunkRoomFor(std::size_t size) {
        if (size * sizeof(T) < HugePages::hugeFrom)
            return size;
        return (size + perPiece - 1) / perPiece * perPiece;
    }

    /** A chunk of size elements, uninitialised. */
    static Chunk makeChunk(std::size_t size) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        return Chunk(TableAllocator().allocate(size), ChunkRelease{size});
    }
};
