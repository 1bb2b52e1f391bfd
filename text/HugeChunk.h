// SPDX-License-Identifier: MIT
#pragma once

#include "text/HugePageAllocator.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>

/**
 * Memory for an arena that grows a chunk at a time, from HugePageAllocator: a
 * chunk of a quarter megabyte or more lies in 2 MB pieces that the system may
 * back with huge pages. With its answers in such chunks, the command line ran
 * W at 0.960 of its CPU time (quartiles 0.930 to 0.985) and 2,000 batch lines
 * at level 2 at 0.954 (0.948 to 0.973), paired against the build before
 * (script/bench --before, 12 pairs).
 */
template <typename T> class HugeChunk {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    /** Elements in one 2 MB piece. */
    static constexpr std::size_t count = HugePages::pieceBytes / sizeof(T);

    /** Gives a chunk back with the size it was made with. */
    struct Release {
        std::size_t size = 0;
        void operator()(T* data) const { HugePageAllocator<T>().deallocate(data, size); }
    };
    using Pointer = std::unique_ptr<T[], Release>;

    /**
     * size elements or, when they will lie on huge pages (HugePages::hugeFrom),
     * as many as fill their pieces: a huge page is whole in memory once
     * touched, and the rest of it would serve nothing.
     */
    static std::size_t roomFor(std::size_t size) {
        if (size * sizeof(T) < std::max(HugePages::mapFrom, HugePages::hugeFrom()))
            return size;
        return (size + count - 1) / count * count;
    }

    /** size elements, uninitialised (see HugePages for where they lie). */
    static Pointer make(std::size_t size) {
        return Pointer(HugePageAllocator<T>().allocate(size), Release{size});
    }
};
