// SPDX-License-Identifier: MIT
// The link field's reading rules and the address check on any bytes.

#include "app/branding/HyperlinkError.h"
#include "app/branding/LinkAddress.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString address =
        linkAddressFromField(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (address.contains(QChar(0)))
        std::abort();
    // Blanks before the NUL may end it: it is cut after the trimming.
    if (!address.isEmpty() && address.front().unicode() <= 32)
        std::abort();

    // The check that throws and the one that answers must agree.
    const bool accepted = isAcceptedLinkAddress(address);
    try {
        checkLinkAddress(address);
        if (!accepted)
            std::abort();
    } catch (const EHyperlinkError&) {
        if (accepted)
            std::abort();
    }
    return 0;
}
