// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QTimer>

// A short note under a button, drawn like a tooltip, saying what its command
// did; it goes by itself after a few seconds. Screen readers get it as an
// alert as it shows.
class ButtonNote : public QLabel {
    Q_OBJECT
public:
    static constexpr int ShownForMs = 3000;

    // A note in `window`, hidden until shown.
    explicit ButtonNote(QWidget* window);

    // Shows `text` under `button`, inside the window, for ShownForMs; a
    // text wider than the window is cut in its middle, as a long file name.
    void showFor(const QString& text, const QWidget* button);
    // The note whole, as screen readers read it.
    QString said() const { return m_said; }

    const QTimer& timer() const { return m_timer; }

private:
    QTimer m_timer;
    QString m_said;
};
