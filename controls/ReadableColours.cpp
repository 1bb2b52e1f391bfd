// SPDX-License-Identifier: MIT
#include "controls/ReadableColours.h"

#include <algorithm>
#include <cmath>

namespace ReadableColours {

namespace {
// Judges two colours by the ratio of their luminances and, where that is too low, shifts one of
// them towards black or white. Each sRGB channel, 0 to 1, is first made linear, because the
// weighted sum that gives luminance holds only for linear light. The functions keep no state, so
// they can be called in any order.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The larger goes on top, so the order of arguments does not matter; 0.05 keeps the divisor
    // above zero, and black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mix(const QColor& from, const QColor& to, double amount) {
    const QColor f = from.toRgb();
    const QColor t = to.toRgb();
    const auto channel = [amount](double a, double b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(float(channel(f.redF(), t.redF())),
                            float(channel(f.greenF(), t.greenF())),
                            float(channel(f.blueF(), t.blueF())));
}

QColor readableOn(const QColor& colour, const QColor& background) {
    if (contrastRatio(colour, background) >= MinimumContrast)
        return colour.toRgb();
    // Whichever end of the scale lies further from the background can reach
    // the needed contrast; the smallest step that does keeps the hue.
    const QColor end = contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background)
                           ? QColor(Qt::white)
                           : QColor(Qt::black);
    // Each step mixes afresh from the original colour, 5% further. Mid-grey 0.5 on white has about
    // 3.98; 0.475 gives 4.35, and 0.45 gives 4.76 and is returned.
    for (int step = 1; step <= 20; ++step) {
        const QColor shade = mix(colour, end, step / 20.0);
        if (contrastRatio(shade, background) >= MinimumContrast)
            return shade;
    }
    return end;
}

} // namespace ReadableColours
