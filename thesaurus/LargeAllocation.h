#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

/**
 * Memory for large, long-lived tables and file snapshots: where the system
 * offers them, backed by huge pages, since faulting in and walking tens of
 * megabytes 4 KB at a time costs more than the work done on them.
 * Release with std::free (LargeFree).
 */
void* allocateLarge(std::size_t size);

struct LargeFree {
    void operator()(void* p) const { std::free(p); }
};
