// SPDX-License-Identifier: MIT
#include "app/brand/BrandingImage.h"

#include "app/branding/BrandingBlockLayout.h"
#include "app/branding/LinkAddress.h"

#include <stdexcept>

namespace {

using namespace BrandingBlockLayout;

// What a constant string looks like up to its characters.
QByteArray stringHeader(std::uint32_t count) {
    // The reference count of -1 is four 0xFF bytes; the character count follows, lowest byte
    // first, so 255 gives FF 00 00 00.
    QByteArray header(4, '\xFF');
    for (int i = 0; i < 4; ++i)
        header.append(static_cast<char>((count >> (8 * i)) & 0xFF));
    return header;
}

// A marker string as a whole: header, text, NUL, alignment.
QByteArray markerString() {
    QByteArray bytes = stringHeader(static_cast<std::uint32_t>(Marker.size()));
    bytes.append(Marker.data(), static_cast<qsizetype>(Marker.size()));
    bytes.append('\0');
    // The 9-character marker takes 8 + 9 + 1 = 18 bytes and is padded to 20. The next string's
    // header fills 20 to 27, which puts the reserved field at 28.
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
    return bytes;
}

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toUtf8().toStdString());
}

} // namespace

BrandingImage::BrandingImage(QByteArray bytes)
    : m_bytes(std::move(bytes)) {
    const QByteArray marker = markerString();
    // The search also lands on a block's tail marker, which isBlockAt() turns down unless a whole
    // block starts there too.
    for (qsizetype at = m_bytes.indexOf(marker); at >= 0; at = m_bytes.indexOf(marker, at + 1)) {
        if (isBlockAt(m_bytes, at))
            m_blockOffsets.append(at);
    }
}

bool BrandingImage::isBlockAt(QByteArrayView bytes, qsizetype offset) {
    // Subtracting a non-negative offset from the size cannot overflow, and this check keeps the
    // slices below within the bytes.
    if (offset < 0 || bytes.size() - offset < static_cast<qsizetype>(Size))
        return false;
    const QByteArrayView block = bytes.sliced(offset, Size);
    const QByteArray marker = markerString();
    const QByteArray fieldHeader = stringHeader(FieldSize);
    const auto fieldEnd = [](std::size_t fieldOffset) {
        return static_cast<qsizetype>(fieldOffset + FieldSize);
    };
    // A field's header lies in the 8 bytes before its characters and its NUL just after them, at
    // 28 + 255 = 283 and 292 + 255 = 547. The fields' contents are not compared, so a block is
    // found whatever link it holds.
    return block.startsWith(marker) && block.sliced(TailMarkerOffset).startsWith(marker) &&
           block.sliced(ReservedFieldOffset - 8).startsWith(fieldHeader) &&
           block.sliced(LinkFieldOffset - 8).startsWith(fieldHeader) &&
           block[fieldEnd(ReservedFieldOffset)] == '\0' && block[fieldEnd(LinkFieldOffset)] == '\0';
}

qsizetype BrandingImage::onlyBlock() const {
    if (m_blockOffsets.isEmpty())
        fail(QStringLiteral("no branding block found"));
    if (m_blockOffsets.size() > 1)
        fail(QStringLiteral("%1 branding blocks found, expected exactly one")
                 .arg(m_blockOffsets.size()));
    return m_blockOffsets.first();
}

QString BrandingImage::link() const {
    const qsizetype block = onlyBlock();
    return linkAddressFromField(
        QByteArrayView(m_bytes).sliced(block + static_cast<qsizetype>(LinkFieldOffset), FieldSize));
}

// Every check comes before the bytes are touched, so a throw leaves the image as it was.
void BrandingImage::setLink(const QString& url) {
    const qsizetype block = onlyBlock();
    if (!isAcceptedLinkAddress(url))
        fail(QStringLiteral("Protocol not recognised for URL \"%1\" (use http://, https://, "
                            "mailto, file: or ftp://, or an empty address)")
                 .arg(url));
    const QByteArray value = url.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 200 letters "é" take 400 bytes and are
    // refused.
    if (value.size() > static_cast<qsizetype>(MaxValueSize))
        fail(QStringLiteral("the address is %1 bytes long; the link field holds at most %2")
                 .arg(value.size())
                 .arg(MaxValueSize));
    const auto chars = fieldChars(std::string_view(value.constData(), value.size()));
    // Reads the field back the way linkAddressFromField() does, since that trims blanks at both
    // ends.
    if (linkAddressFromField(QByteArrayView(chars.data(), FieldSize)) != url)
        fail(QStringLiteral("the address \"%1\" ends in blanks or control characters, which "
                            "the program would drop")
                 .arg(url));
    // Exactly FieldSize bytes replace as many, so the file keeps its length and the stored block
    // offsets stay valid.
    m_bytes.replace(block + static_cast<qsizetype>(LinkFieldOffset), FieldSize,
                    QByteArray(chars.data(), FieldSize));
}
