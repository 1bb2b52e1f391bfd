// SPDX-License-Identifier: MIT
#include "app/window/VerbaloomApplication.h"

#include "app/window/HandlerGuard.h"

// Passes each event delivery through runGuarded, with the report boxes chosen anew each time.
VerbaloomApplication::VerbaloomApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

VerbaloomApplication::~VerbaloomApplication() = default;

bool VerbaloomApplication::notify(QObject* receiver, QEvent* event) {
    // Stays false when a handler throws, as the assignment is then never reached.
    bool handled = false;
    runGuarded(m_reportBoxes ? *m_reportBoxes : m_realBoxes,
               [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
