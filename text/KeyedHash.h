// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <string_view>

#define XXH_INLINE_ALL
#include <xxhash.h>

/**
 * XXH3 of a key's bytes under a seed drawn once per process: which keys
 * collide cannot be known outside the process, so no file can aim its words
 * at one slot of a table.
 */
class KeyedHash {
public:
    KeyedHash()
        : m_seed(processSeed()) {}

    quint64 operator()(const void* data, std::size_t size) const {
        return XXH3_64bits_withSeed(data, size, m_seed);
    }
    quint64 operator()(std::string_view bytes) const { return (*this)(bytes.data(), bytes.size()); }

    static quint64 processSeed();

private:
    quint64 m_seed;
};
