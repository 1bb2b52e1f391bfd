// SPDX-License-Identifier: MIT
#pragma once

#include "text/HugePages.h"

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

/**
 * An allocator for the tables that grow with what an open thesaurus has met:
 * a block of HugePages::mapFrom or more is a HugePages block, smaller ones
 * come from malloc.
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

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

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

    template <typename U> bool operator==(const HugePageAllocator<U>&) const noexcept {
        return true;
    }
};
