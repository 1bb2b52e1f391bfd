// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

// Texts of failures that the window and the command line both show.

/** The message of any failure, as the user sees it: its what(), read as UTF-8. */
inline QString failureMessage(const std::exception& failure) {
    return QString::fromUtf8(failure.what());
}

/**
 * The text of the standard error report for a failure's message: the message
 * with a full stop appended when it is not empty and its last character sorts
 * after the full stop ("Disk full." but "Stop!" and "Why?.").
 */
inline QString errorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
