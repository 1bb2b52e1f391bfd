// SPDX-License-Identifier: MIT
#include "thesaurus/automation/OleErrors.h"

namespace {

// Trailing characters of code 32 or below and full stops are dropped.
QString trimTrailing(const QString& text) {
    // Only the end is cut: "Not found. \r\n" becomes "Not found", while stops and blanks inside
    // the text stay. A text of nothing but such characters, such as "...", comes out empty, which
    // messageFor() takes as having no description.
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1).unicode() <= 32 || text.at(end - 1) == u'.'))
        --end;
    return text.left(end);
}

} // namespace

// The text is kept as UTF-8 in the base class, which is why message() decodes what() with
// fromUtf8().
EOleSysError::EOleSysError(const QString& message, std::uint32_t errorCode)
    : std::runtime_error(message.toStdString())
    , m_errorCode(errorCode) {}

QString EOleSysError::systemMessage(std::uint32_t errorCode) {
    switch (errorCode) {
    case OleError::InvalidArgument:
        return QStringLiteral("The parameter is incorrect.");
    case OleError::Fail:
        return QStringLiteral("Unspecified error");
    case OleError::Disconnected:
        return QStringLiteral("The object invoked has disconnected from its clients.");
    case OleError::TypeMismatch:
        return QStringLiteral("Type mismatch.");
    case OleError::ServerStartFailed:
        return QStringLiteral("Server execution failed");
    default:
        return QString();
    }
}

// messageFor() is static, so it can run here before the base it supplies with text exists.
EOleException::EOleException(const QString& description, std::uint32_t errorCode)
    : EOleSysError(messageFor(description, errorCode), errorCode) {}

QString EOleException::messageFor(const QString& description, std::uint32_t errorCode) {
    QString message = trimTrailing(description);
    if (message.isEmpty())
        message = trimTrailing(systemMessage(errorCode));
    // Reached for a code systemMessage() does not list: with an empty description, code 5 gives
    // "OLE error 00000005".
    if (message.isEmpty())
        message = QStringLiteral("OLE error %1")
                      .arg(QString::number(errorCode, 16).toUpper().rightJustified(8, u'0'));
    return message;
}
