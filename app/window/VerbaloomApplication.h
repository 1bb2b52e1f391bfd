// SPDX-License-Identifier: MIT
#pragma once

#include "app/window/ModalBoxes.h"

#include <QApplication>

// The application object; no failure thrown from an event handler gets past
// it into the event loop.
class VerbaloomApplication : public QApplication {
    Q_OBJECT
public:
    VerbaloomApplication(int& argc, char** argv);
    ~VerbaloomApplication() override;

    // Where escaped failures are reported; the real message boxes when null.
    void setReportBoxes(ModalBoxes* boxes) { m_reportBoxes = boxes; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    ModalBoxes m_realBoxes;
    ModalBoxes* m_reportBoxes = nullptr;
};
