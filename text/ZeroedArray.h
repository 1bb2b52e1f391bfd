// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

/**
 * A fixed-size array of a trivial type whose elements start as all-zero
 * bytes, taken from calloc: a large one comes as fresh pages the system
 * zeroes when first touched, so a hash table sized for a long run costs a
 * short run only the pages it uses.
 */
template <typename T> class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t size)
        : m_data(static_cast<T*>(std::calloc(size, sizeof(T))))
        , m_size(size) {
        if (size > 0 && !m_data)
            throw std::bad_alloc();
    }

    std::size_t size() const { return m_size; }
    T& operator[](std::size_t index) { return m_data.get()[index]; }
    const T& operator[](std::size_t index) const { return m_data.get()[index]; }
    T* begin() { return m_data.get(); }
    T* end() { return m_data.get() + m_size; }
    const T* begin() const { return m_data.get(); }
    const T* end() const { return m_data.get() + m_size; }

private:
    struct Free {
        void operator()(T* data) const { std::free(data); }
    };
    std::unique_ptr<T, Free> m_data;
    std::size_t m_size = 0;
};
