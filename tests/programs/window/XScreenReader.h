// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>

// Reads what an X display shows and where its keyboard input goes. Opening
// one makes X errors about windows that have just gone harmless to the
// process, for every connection it has.
class XScreenReader {
public:
    XScreenReader(); // the display in $DISPLAY
    ~XScreenReader();
    XScreenReader(const XScreenReader&) = delete;
    XScreenReader& operator=(const XScreenReader&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    // The pixels of a rectangle of the screen; a null image when it cannot be read.
    QImage grab(const QRect& area) const;
    // The window that has the keyboard focus; 0 when none, 1 when it follows the pointer.
    unsigned long inputFocus() const;

private:
    void* m_display = nullptr;
};
