// SPDX-License-Identifier: MIT
#include "app/window/BrandingBlock.h"

#include "app/branding/BrandingBlockLayout.h"
#include "app/branding/LinkAddress.h"

#include <QByteArray>

namespace {

struct BlockImage {
    unsigned char bytes[BrandingBlockLayout::Size];
};

constexpr BlockImage makeImage(std::string_view link) {
    BlockImage image{};
    const auto bytes = BrandingBlockLayout::makeBlock(link);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image.bytes[i] = bytes[i];
    return image;
}

// Volatile so that every read goes to the image and the compiler can neither
// fold the address into the code nor drop or split the object; `used` keeps it
// even if nothing referenced it.
alignas(4) [[gnu::used]] const
    volatile BlockImage brandingBlock = makeImage("https://verbaloom.app/");

static_assert(sizeof(BlockImage) == BrandingBlockLayout::Size);

} // namespace

QString LinkAddress() {
    using namespace BrandingBlockLayout;
    QByteArray field(FieldSize, Qt::Uninitialized);
    for (std::size_t i = 0; i < FieldSize; ++i)
        field[i] = static_cast<char>(brandingBlock.bytes[LinkFieldOffset + i]);
    return linkAddressFromField(field);
}
