// SPDX-License-Identifier: MIT
// The branding-block scanner on any file content, and re-branding what it finds.

#include "app/brand/BrandingImage.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BrandingImage image(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const qsizetype offset : image.blockOffsets()) {
        if (!BrandingImage::isBlockAt(image.bytes(), offset))
            std::abort();
    }
    try {
        image.link();
    } catch (const std::runtime_error&) {
    }

    // A link that was set reads back from a fresh scan of the new bytes.
    const QString url = QStringLiteral("https://reseller.example/");
    try {
        image.setLink(url);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const BrandingImage again(image.bytes());
    if (again.blockOffsets() != image.blockOffsets() || again.link() != url)
        std::abort();
    return 0;
}
