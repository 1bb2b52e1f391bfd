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
    /** Mapped blocks from this size on ask for huge pages. */
    static constexpr std::size_t hugeFrom = std::size_t(1) << 20;

    /** A block of at least bytes (at least mapFrom), aligned to a piece; nullptr when none. */
    static void* map(std::size_t bytes);
    /** Gives back a block map(bytes) made. */
    static void unmap(void* block, std::size_t bytes) noexcept;

private:
    static std::size_t wholePieces(std::size_t bytes) {
        return (bytes + pieceBytes - 1) / pieceBytes * pieceBytes;
    }
};
