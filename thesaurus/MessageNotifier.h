// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

/**
 * Where the engine shows its modal messages. The window answers with a
 * message box; the command line writes to standard error; tests record.
 */
class MessageNotifier {
public:
    virtual ~MessageNotifier() = default;
    /** A modal message with only an OK button and no icon. */
    virtual void showMessage(const QString& text, const QString& caption) = 0;
};
