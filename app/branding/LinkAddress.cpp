// SPDX-License-Identifier: MIT
#include "app/branding/LinkAddress.h"

#include "app/branding/HyperlinkError.h"

#include <array>

bool isAcceptedLinkAddress(const QString& url) {
    static const std::array<QLatin1StringView, 5> schemes = {
        QLatin1StringView("http://"), QLatin1StringView("https://"), QLatin1StringView("mailto"),
        QLatin1StringView("file:"), QLatin1StringView("ftp://")};
    if (url.isEmpty())
        return true;
    for (const QLatin1StringView scheme : schemes) {
        // Only the start is compared; the rest of the address is not examined.
        if (url.startsWith(scheme, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void checkLinkAddress(const QString& url) {
    if (!isAcceptedLinkAddress(url))
        throw EHyperlinkError::protocolNotRecognised(url);
}

QString linkAddressFromField(QByteArrayView field) {
    // The cast matters where char is signed: the UTF-8 byte 0xC3 would be negative and count as
    // blank, but is 195 here.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && isBlank(field[begin]))
        ++begin;
    while (end > begin && isBlank(field[end - 1]))
        --end;
    QByteArrayView value = field.sliced(begin, end - begin);
    // The trim has already removed a NUL followed only by spaces. One that remains has text after
    // it, so "a", NUL, "b" gives "a".
    const qsizetype nul = value.indexOf('\0');
    if (nul >= 0)
        value = value.first(nul);
    return QString::fromUtf8(value);
}
