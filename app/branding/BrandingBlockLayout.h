// SPDX-License-Identifier: MIT
// The branding block's layout and the link address it holds: the one piece
// the window and verbaloom-brand share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

// The branding block: four constant strings back to back, each a 4-byte
// reference count of -1, a 4-byte little-endian character count, the
// characters, a NUL and zero bytes up to the next multiple of 4. Two
// 255-character fields (reserved, link) sit between two marker strings, so
// that a finished program can be found and re-branded in place.
namespace BrandingBlockLayout {

inline constexpr std::size_t Size = 568;
inline constexpr std::size_t FieldSize = 255;
// Longest value a field takes: its NUL must fit too.
inline constexpr std::size_t MaxValueSize = FieldSize - 1;
inline constexpr std::size_t ReservedFieldOffset = 28;
inline constexpr std::size_t LinkFieldOffset = 292;
inline constexpr std::size_t TailMarkerOffset = 548;
inline constexpr std::string_view Marker = "#$%?delim";

using Bytes = std::array<unsigned char, Size>;

// A field's characters: the value, a NUL, then spaces. A value longer than
// MaxValueSize throws std::length_error (a compile error in a constant).
constexpr std::array<char, FieldSize> fieldChars(std::string_view value) {
    if (value.size() > MaxValueSize)
        throw std::length_error("branding field value too long");
    std::array<char, FieldSize> chars{};
    std::size_t at = 0;
    for (; at < value.size(); ++at)
        chars[at] = value[at];
    chars[at++] = '\0';
    for (; at < FieldSize; ++at)
        chars[at] = ' ';
    return chars;
}

constexpr void putConstantString(Bytes& block, std::size_t& at, std::string_view chars) {
    for (int i = 0; i < 4; ++i)
        block[at++] = 0xFF;
    const auto count = static_cast<std::uint32_t>(chars.size());
    for (int i = 0; i < 4; ++i)
        block[at++] = static_cast<unsigned char>(count >> (8 * i));
    for (const char c : chars)
        block[at++] = static_cast<unsigned char>(c);
    block[at++] = 0;
    while (at % 4 != 0)
        block[at++] = 0;
}

// The whole block with the given field values.
constexpr Bytes makeBlock(std::string_view link, std::string_view reserved = {}) {
    Bytes block{};
    std::size_t at = 0;
    const auto reservedChars = fieldChars(reserved);
    const auto linkChars = fieldChars(link);
    putConstantString(block, at, Marker);
    putConstantString(block, at, std::string_view(reservedChars.data(), FieldSize));
    putConstantString(block, at, std::string_view(linkChars.data(), FieldSize));
    putConstantString(block, at, Marker);
    return block;
}

static_assert(makeBlock({}).size() == Size);
static_assert(makeBlock({})[LinkFieldOffset - 4] == FieldSize);
static_assert(makeBlock({})[TailMarkerOffset + 8] == '#');

} // namespace BrandingBlockLayout
