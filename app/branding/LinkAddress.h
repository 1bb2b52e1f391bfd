// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

// Whether a link address may be used: empty, or starting (ignoring case) with
// "http://", "https://", "mailto", "file:" or "ftp://".
bool isAcceptedLinkAddress(const QString& url);

// Throws EHyperlinkError ("Protocol not recognised...") unless the address is accepted.
void checkLinkAddress(const QString& url);

// The address held in a fixed-width link field: every leading and trailing
// byte of code 32 or below removed, then cut at the first NUL that remains.
// The field's bytes are UTF-8.
QString linkAddressFromField(QByteArrayView field);
