// SPDX-License-Identifier: MIT
#include "app/branding/HyperlinkError.h"

// what() holds plain bytes, so the text is stored as UTF-8 and must be decoded as such.
EHyperlinkError::EHyperlinkError(const QString& message)
    : std::runtime_error(message.toUtf8().toStdString()) {}

EHyperlinkError EHyperlinkError::protocolNotRecognised(const QString& url) {
    return EHyperlinkError(QStringLiteral("Protocol not recognised for URL \"%1\"").arg(url));
}

// Thrown by openLink() when the desktop does not open the address.
EHyperlinkError EHyperlinkError::cannotAccess(const QString& url) {
    return EHyperlinkError(QStringLiteral("Can't access URL \"%1\"").arg(url));
}
