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
 * A run that meets much of a thesaurus then takes few page faults: batch (a)
 * 790 instead of 1,891 against a build whose TableAllocator takes every block
 * from malloc (measured with a batch's heap on huge pages in both).
 * A huge page is whole in memory once touched: (b) peaks at 60 MB instead of
 * 48. Paired against that build, W ran at 1.016 of its CPU time (quartiles
 * 0.929 to 1.110, 150 pairs, `script/bench --before` that build), batch (a)
 * at 1.025 (0.935 to 1.097) and (b) at 1.006 (0.954 to 1.049), 100 pairs
 * (`script/bench --batch --before` that build).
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
