// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// Ten controls addressed 1 to 10; a number out of range throws
// std::out_of_range rather than reaching past the table.
template <typename Control> class ControlTable {
public:
    static constexpr int Size = 10;

    Control*& operator[](int number) { return m_controls.at(std::size_t(number - 1)); }
    Control* operator[](int number) const { return m_controls.at(std::size_t(number - 1)); }

private:
    std::array<Control*, Size> m_controls{};
};
