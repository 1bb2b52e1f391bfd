// SPDX-License-Identifier: MIT
#include "app/window/HandlerGuard.h"

#include "app/window/StandardErrorReport.h"

#include "text/FailureText.h"

#include <QtGlobal>

// Builds a message from the failure and shows it in the standard report; since it is noexcept and
// an escaping exception would end the program, a failure while reporting is caught and goes to the
// log.
void reportEscapedFailure(ModalBoxes& boxes, const std::exception* failure,
                          QWidget* parent) noexcept {
    try {
        const QString message =
            failure ? failureMessage(*failure) : QStringLiteral("Unknown failure");
        showStandardErrorReport(boxes, message, parent);
    } catch (const std::exception& reportFailure) {
        // Nothing is left to show it with.
        qCritical("Cannot report a failure: %s", reportFailure.what());
    } catch (...) {
        qCritical("Cannot report a failure");
    }
}
