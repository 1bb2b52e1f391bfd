// SPDX-License-Identifier: MIT
#include "app/window/RememberedSwitch.h"

#include <QSettings>

// Reads and writes one boolean under m_key; without settings it reads as off and remembering does
// nothing.
bool RememberedSwitch::isOn(const QSettings* settings) const {
    return settings && settings->value(m_key, false).toBool();
}

void RememberedSwitch::remember(QSettings* settings, bool on) const {
    if (settings)
        settings->setValue(m_key, on);
}
