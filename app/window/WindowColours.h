// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QEvent;
class QWidget;

// The main window's colours where the design names Windows' system colours,
// taken from the palette in use and taken again when it changes.
class WindowColours {
public:
    // `panels` are the toolbar and the footer; the column headers are found
    // on `clientPanel` by their names.
    WindowColours(QWidget* window, QWidget* clientPanel, const QList<QWidget*>& panels);

    void apply();
    // From the window's change event: a new palette for the application
    // reaches the window as a change of its own.
    void windowChanged(const QEvent& event);

private:
    QWidget* m_window;
    QWidget* m_clientPanel;
    QList<QWidget*> m_panels;
    // Setting the colours changes the window's palette too.
    bool m_applying = false;
};
