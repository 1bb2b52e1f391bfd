/*
 * Loads the built-in pictures from the program's resources: the logos are JPEG data passed through
 * decodeJpeg(), the icon and glyphs are PNG files read by Qt. For a ratio above 1, logos and
 * glyphs come from the double-size file.
 */
#include "app/Pictures.h"

#include "app/JpegImage.h"

#include <QFile>

#include <stdexcept>

namespace {
QByteArray resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Missing resource " + path.toStdString());
    return file.readAll();
}

// Qt's naming: "name@2x.ext" holds "name.ext" at twice the resolution.
QString picturePath(const QString& name, const QString& extension, qreal ratio) {
    return ratio > 1 ? QStringLiteral(":/verbaloom/%1@2x.%2").arg(name, extension)
                     : QStringLiteral(":/verbaloom/%1.%2").arg(name, extension);
}

QImage logo(const QString& name, qreal ratio) {
    QImage image = decodeJpeg(resource(picturePath(name, QStringLiteral("jpg"), ratio)));
    // Follows the file picked, not the ratio asked for: 1.5 also loads the @2x file, so 2 is set
    // and a 390-pixel-wide picture still lays out 195 wide.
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
