// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures built into the program. On a screen of more than one device
// pixel per pixel (`ratio` above 1) the logos and glyphs come from their
// twice-as-large "@2x" pictures, at the same size in pixels.
namespace Pictures {
QIcon productIcon();
QImage smallLogo(qreal ratio = 1); // 195 x 53
QImage largeLogo(qreal ratio = 1); // 442 x 120
QPixmap glyph(const QString& name, qreal ratio = 1);
} // namespace Pictures
