// SPDX-License-Identifier: MIT
#include "tests/programs/window/XScreenReader.h"

#include <QtGlobal>

// After every Qt header: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

namespace {
// Copies part of the X root window into a QImage and asks which window has the keyboard focus. One
// connection, opened by the constructor and closed by the destructor, serves both queries, so
// isOpen() must hold before either is made. The header keeps it as a void pointer; this cast gives
// it back its Xlib type.
Display* display(void* handle) {
    return static_cast<Display*>(handle);
}

// The 8-bit value of one colour channel of a pixel.
int channel(unsigned long pixel, unsigned long mask) {
    // Without this, a zero mask would lead to a division by zero below.
    if (mask == 0)
        return 0;
    // For a mask of 0xF800 the shift is 11 and the maximum 31, so a field of 31 gives 255 and one
    // of 16 gives 4080 / 31 = 131.
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    return int(((pixel & mask) >> shift) * 255 / maximum);
}
} // namespace

XScreenReader::XScreenReader()
    : m_display(XOpenDisplay(nullptr)) {}

XScreenReader::~XScreenReader() {
    if (m_display)
        XCloseDisplay(display(m_display));
}

QImage XScreenReader::grab(const QRect& area) const {
    Display* d = display(m_display);
    XImage* pixels = XGetImage(d, DefaultRootWindow(d), area.x(), area.y(), unsigned(area.width()),
                               unsigned(area.height()), AllPlanes, ZPixmap);
    if (!pixels)
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(pixels, x, y);
            image.setPixel(x, y,
                           qRgb(channel(pixel, pixels->red_mask),
                                channel(pixel, pixels->green_mask),
                                channel(pixel, pixels->blue_mask)));
        }
    }
    XDestroyImage(pixels);
    return image;
}

unsigned long XScreenReader::inputFocus() const {
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display(m_display), &focus, &revertTo);
    return focus;
}
