/*
 * Takes small blocks from malloc and larger ones from 2 MB aligned memory that Linux is advised to
 * back with huge pages.
 */
#include "thesaurus/LargeAllocation.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t hugePage = std::size_t(2) << 20;
}

void* allocateLarge(std::size_t size) {
    if (size < hugePage)
        return std::malloc(size ? size : 1);
    // The size has to be a multiple of the alignment: 3 MB becomes 4 MB.
    const std::size_t rounded = (size + hugePage - 1) / hugePage * hugePage;
    void* data = std::aligned_alloc(hugePage, rounded);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (data)
        madvise(data, rounded, MADV_HUGEPAGE);
#endif
    return data;
}
