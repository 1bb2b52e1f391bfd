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
} // namespace

QIcon Pictures::productIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/verbaloom/icon%1.png").arg(size), QSize(size, size));
    return icon;
}

QImage Pictures::smallLogo() {
    return decodeJpeg(resource(QStringLiteral(":/verbaloom/logo-small.jpg")));
}

QImage Pictures::largeLogo() {
    return decodeJpeg(resource(QStringLiteral(":/verbaloom/logo-large.jpg")));
}

QPixmap Pictures::glyph(const QString& name) {
    return QPixmap(QStringLiteral(":/verbaloom/%1.png").arg(name));
}
