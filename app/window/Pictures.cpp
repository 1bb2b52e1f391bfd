// SPDX-License-Identifier: MIT
#include "app/window/Pictures.h"

#include <QImageReader>

#include <stdexcept>

namespace {

// Qt's naming: "name@2x.ext" holds "name.ext" at twice the resolution.
QString picturePath(const QString& name, const QString& extension, qreal ratio) {
    return ratio > 1 ? QStringLiteral(":/verbaloom/%1@2x.%2").arg(name, extension)
                     : QStringLiteral(":/verbaloom/%1.%2").arg(name, extension);
}

// Through Qt's JPEG plugin (part of libqt6gui6); a null picture would leave
// the toolbar blank without a word, so a missing plugin or resource throws.
QImage logo(const QString& name, qreal ratio) {
    QImageReader reader(picturePath(name, QStringLiteral("jpg"), ratio), "jpeg");
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(QStringLiteral("Cannot read the picture %1: %2")
                                     .arg(reader.fileName(), reader.errorString())
                                     .toStdString());
    image.setDevicePixelRatio(ratio > 1 ? 2 : 1);
    return image;
}
} // namespace

QIcon Pictures::productIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/verbaloom/icon%1.png").arg(size), QSize(size, size));
    return icon;
}

QImage Pictures::smallLogo(qreal ratio) {
    return logo(QStringLiteral("logo-small"), ratio);
}

QImage Pictures::largeLogo(qreal ratio) {
    return logo(QStringLiteral("logo-large"), ratio);
}

QPixmap Pictures::glyph(const QString& name, qreal ratio) {
    QPixmap pixmap(picturePath(name, QStringLiteral("png"), ratio));
    pixmap.setDevicePixelRatio(ratio > 1 ? 2 : 1);
    return pixmap;
}
