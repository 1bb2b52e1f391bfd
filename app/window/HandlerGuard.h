// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <utility>

class ModalBoxes;
class QWidget;

// Shows a failure that escaped a handler as the standard error report. Never
// throws; `failure` is null for a throw of something not a std::exception.
void reportEscapedFailure(ModalBoxes& boxes, const std::exception* failure,
                          QWidget* parent = nullptr) noexcept;

// Runs an event handler so that no failure escapes into the event loop: what
// escapes becomes the standard error report and the loop goes on.
template <typename Handler>
void runGuarded(ModalBoxes& boxes, Handler&& handler, QWidget* parent = nullptr) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        reportEscapedFailure(boxes, &failure, parent);
    } catch (...) {
        reportEscapedFailure(boxes, nullptr, parent);
    }
}
