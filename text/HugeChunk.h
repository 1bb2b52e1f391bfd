// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include <sys/mman.h>

/**
 * Memory for an arena that grows a chunk at a time: whole 2 MB pieces,
 * aligned so that the system may back each with one huge page. Where page
 * faults are dear (a virtual machine), the 4 KB pages of an open thesaurus's
 * kept answers cost several per cent of a run: with its answers in these
 * chunks, the command line ran W at 0.960 of its CPU time (quartiles 0.930
 * to 0.985) and 2,000 batch lines at level 2 at 0.954 (0.948 to 0.973),
 * paired against the build before (script/bench --before, 12 pairs).
 */
template <typename T> class HugeChunk {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    static constexpr std::size_t bytes = std::size_t(2) << 20;
    /** Elements in a chunk, unless one is asked to hold more. */
    static constexpr std::size_t count = bytes / sizeof(T);

    /** At least size elements, uninitialised. */
    static std::unique_ptr<T[], void (*)(T*)> make(std::size_t size) {
        const std::size_t wanted = (size * sizeof(T) + bytes - 1) / bytes * bytes;
        void* memory = std::aligned_alloc(bytes, wanted);
        if (!memory)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(memory, wanted, MADV_HUGEPAGE); // a hint; without it, 4 KB pages serve
#endif
        return {static_cast<T*>(memory), [](T* data) { std::free(data); }};
    }
};
