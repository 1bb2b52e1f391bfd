// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Puts the main window at its designed outer bounds, frame included, on its
// screen, and keeps those bounds and the size limit outer sizes: a window
// manager tells the frame only after the window is mapped, and may change it
// later, so both follow the frame.
class WindowPlacement {
public:
    static constexpr QRect DesignedBounds{159, 153, 949, 598};
    // The smallest outer size: both more than 700 by 300. Qt has no veto on a
    // resize request; the minimum size goes to the window manager as a hint,
    // and resize() holds to it too.
    static constexpr QSize MinimumOuterSize{701, 301};

    explicit WindowPlacement(QWidget* window)
        : m_window(window) {}

    // Where the window goes on a screen whose free area is `available`: the
    // designed outer bounds when they lie wholly on it, otherwise moved onto
    // it and, where they are larger, shrunk to it, but never below `minimum`.
    static QRect placement(const QRect& designed, const QRect& available, const QSize& minimum);

    // The designed bounds and size limit before the frame is known; fitOuterSize()
    // takes the frame off, and the first show moves the window onto a screen
    // too small for them.
    void applyDesignedBounds();
    // From the window's show event.
    void windowShown();
    // From the window's move and resize events: takes a new frame off the
    // size limit and, once, off the placed size.
    void fitOuterSize();

private:
    void placeOnScreen();

    QWidget* m_window;
    QSize m_frameSize{0, 0};
    bool m_placed = false;
    bool m_placedWithFrame = false;
    QSize m_placedSize;
};
