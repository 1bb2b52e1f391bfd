// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

/**
 * Blocks mapped on their own, in whole 2 MB pieces aligned so that the system
 * may back each with one huge page, for the tables that grow with what an
 * open thesaurus has met (see TableAllocator).
 *
 * A table grows by doubling, and each step would be a fresh mapping whose
 * pages the system faults in and zeroes again; so a few freed blocks are kept
 * and handed to the next table of their size.
 */
class HugePages {
public:
    /** Blocks from this size on are mapped on their own. */
    static constexpr std::size_t mapFrom = std::size_t(256) << 10;
    static constexpr std::size_t pieceBytes = std::size_t(2) << 20;
    /** Freed blocks kept for reuse, at most. */
    static constexpr std::size_t keptBytes = std::size_t(8) << 20;
    /** The step the C library's heap grows by after useEverywhere(). */
    static constexpr std::size_t heapStep = std::size_t(32) << 20;

    /**
     * For the whole process, from now on, for a run that will meet most of a
     * thesaurus and then end, to which its memory is cheaper than its page
     * faults: every mapped block asks for huge pages (hugeFrom() is mapFrom),
     * and the C library's heap grows in steps of heapStep, serves blocks up
     * to heapStep as well, and has the step it takes now lie on huge pages.
     * The heap's part only where the C library is glibc.
     */
    static void useEverywhere();

    /** Mapped blocks from this size on ask for huge pages: a megabyte unless set. */
    static std::size_t hugeFrom();
    /** For the whole process; useEverywhere() sets mapFrom, tests set it for a while. */
    static void setHugeFrom(std::size_t bytes);

    /** A block of at least bytes (at least mapFrom), aligned to a piece; nullptr when none. */
    static void* map(std::size_t bytes);
    /** Gives back a block map(bytes) made. */
    static void unmap(void* block, std::size_t bytes) noexcept;

private:
    static void putHeapOnHugePages();
    static std::size_t wholePieces(std::size_t bytes) {
        return (bytes + pieceBytes - 1) / pieceBytes * pieceBytes;
    }
};
