// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>

// Looks at the top-level windows of an X display, as a user's desktop would.
class XDisplayProbe {
public:
    XDisplayProbe(); // the display in $DISPLAY
    ~XDisplayProbe();
    XDisplayProbe(const XDisplayProbe&) = delete;
    XDisplayProbe& operator=(const XDisplayProbe&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    // A mapped top-level window with exactly this title, other than `except`;
    // 0 when there is none.
    unsigned long findMappedWindow(const QString& title, unsigned long except = 0) const;
    // Position on the screen and size.
    QRect geometry(unsigned long window) const;
    // Asks the window to close, as a window manager's close button does.
    void requestClose(unsigned long window) const;

private:
    QString title(unsigned long window) const;

    void* m_display = nullptr;
};
