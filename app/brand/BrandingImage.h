// SPDX-License-Identifier: MIT
// verbaloom-brand: shows or changes the footer link in a built program.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A program file's bytes with the branding block found in them. The block is
// recognised by its whole structure (markers, reference counts, character
// counts and terminators), not by its marker text alone.
class BrandingImage {
public:
    explicit BrandingImage(QByteArray bytes);

    // File offsets of every complete block, in file order.
    const QList<qsizetype>& blockOffsets() const { return m_blockOffsets; }

    // The link address; throws std::runtime_error unless there is exactly one block.
    QString link() const;
    // Writes the address into the link field (value, NUL, spaces). Throws
    // std::runtime_error unless there is exactly one block, the address passes
    // the link label's check, fits the field and reads back unchanged.
    void setLink(const QString& url);

    const QByteArray& bytes() const { return m_bytes; }

    static bool isBlockAt(QByteArrayView bytes, qsizetype offset);

private:
    qsizetype onlyBlock() const;

    QByteArray m_bytes;
    QList<qsizetype> m_blockOffsets;
};
