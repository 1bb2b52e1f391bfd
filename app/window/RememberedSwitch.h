// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QSettings;

// A yes-or-no choice of the window kept from one run to the next under a
// key of its own, as the language is; off when nothing is kept.
class RememberedSwitch {
public:
    explicit RememberedSwitch(QString key)
        : m_key(std::move(key)) {}

    // What settings keep; off without settings.
    bool isOn(const QSettings* settings) const;
    // Kept in settings, when there are any.
    void remember(QSettings* settings, bool on) const;

private:
    QString m_key;
};
