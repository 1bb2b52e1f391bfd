/*
 * Runs the delivery of each event inside runGuarded(), which gets m_reportBoxes when set and
 * otherwise a local ModalBoxes.
 */
#include "app/VerbaloomApplication.h"

#include "app/HandlerGuard.h"
#include "app/ModalBoxes.h"

VerbaloomApplication::VerbaloomApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

VerbaloomApplication::~VerbaloomApplication() = default;

bool VerbaloomApplication::notify(QObject* receiver, QEvent* event) {
    // Stays false when notify() throws before returning.
    bool handled = false;
    ModalBoxes realBoxes;
    runGuarded(m_reportBoxes ? *m_reportBoxes : realBoxes,
               [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
