// SPDX-License-Identifier: MIT
#include "app/window/WindowPlacement.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

QRect WindowPlacement::placement(const QRect& designed, const QRect& available,
                                 const QSize& minimum) {
    if (available.isEmpty() || available.contains(designed))
        return designed;
    const QSize size = designed.size().boundedTo(available.size()).expandedTo(minimum);
    const auto onto = [](int designedStart, int start, int length, int freeLength) {
        return std::max(start, std::min(designedStart, start + freeLength - length));
    };
    return QRect(onto(designed.left(), available.left(), size.width(), available.width()),
                 onto(designed.top(), available.top(), size.height(), available.height()),
                 size.width(), size.height());
}

void WindowPlacement::applyDesignedBounds() {
    m_window->setMinimumSize(MinimumOuterSize);
    m_window->move(DesignedBounds.topLeft());
    m_window->resize(DesignedBounds.size());
}

void WindowPlacement::windowShown() {
    // Sent before the window is mapped: placed here, it opens where it stays.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    // The frame is known once the window is on the screen.
    QTimer::singleShot(0, m_window, [this] { fitOuterSize(); });
}

// The designed bounds on the window's screen, moved and shrunk onto its free
// area when they do not fit there (a small screen, or a large scale factor).
void WindowPlacement::placeOnScreen() {
    const QScreen* target = m_window->screen();
    QRect available = target ? target->availableGeometry() : QRect();
    // At a fractional scale the last pixel may lie only half on the screen.
    if (target && target->devicePixelRatio() != std::floor(target->devicePixelRatio()))
        available.adjust(0, 0, -1, -1);
    const QRect outer = placement(DesignedBounds, available, MinimumOuterSize);
    m_placedSize = outer.size() - m_frameSize;
    m_window->resize(m_placedSize);
    m_window->move(outer.topLeft());
}

void WindowPlacement::fitOuterSize() {
    if (!m_window->isVisible())
        return;
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    if (frame == m_frameSize || frame.width() < 0 || frame.height() < 0)
        return;
    m_frameSize = frame;
    m_window->setMinimumSize(MinimumOuterSize - frame);
    // Once, and only while the user has not resized the window yet.
    if (!m_placedWithFrame && m_window->size() == m_placedSize) {
        m_placedWithFrame = true;
        placeOnScreen();
    }
}
