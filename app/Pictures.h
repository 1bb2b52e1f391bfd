#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures built into the program.
namespace Pictures {
QIcon productIcon();
QImage smallLogo(); // 195 x 53
QImage largeLogo(); // 442 x 120
QPixmap glyph(const QString& name);
} // namespace Pictures
