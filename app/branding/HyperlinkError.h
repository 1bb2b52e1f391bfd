// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

// A refused or unreachable link address. The message is UTF-8 text.
class EHyperlinkError : public std::runtime_error {
public:
    explicit EHyperlinkError(const QString& message);

    static EHyperlinkError protocolNotRecognised(const QString& url);
    static EHyperlinkError cannotAccess(const QString& url);
};
