// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// Contrast as the web's accessibility guidelines measure it, and the small
// corrections that keep a text colour readable on its background.
namespace ReadableColours {

// The least contrast ordinary text needs.
constexpr double MinimumContrast = 4.5;

// 0 for black to 1 for white, from the sRGB channels.
double relativeLuminance(const QColor& colour);
// From 1 (the same luminance) to 21 (black on white), in either order.
double contrastRatio(const QColor& a, const QColor& b);
// `from` moved towards `to` by `amount` (0 to 1), channel by channel.
QColor mix(const QColor& from, const QColor& to, double amount);
// `colour` itself when it reads well on `background`; otherwise the nearest
// shade of it, towards black or white, that does.
QColor readableOn(const QColor& colour, const QColor& background);

} // namespace ReadableColours
