// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

/**
 * A failure of the automation layer that is not a call failure: a thesaurus
 * that cannot be found or opened, a lookup without a connection. The message
 * is UTF-8 text.
 */
class EOleSysError : public std::runtime_error {
public:
    EOleSysError(const QString& message, std::uint32_t errorCode);
    std::uint32_t errorCode() const { return m_errorCode; }
    QString message() const { return QString::fromUtf8(what()); }

    /** The system's text for an error code; empty when there is none. */
    static QString systemMessage(std::uint32_t errorCode);

private:
    std::uint32_t m_errorCode;
};

/**
 * A call failure: the server answered a call with an error code. The message
 * is the server's description without trailing blanks and full stops, else
 * the system's text for the code likewise trimmed, else "OLE error XXXXXXXX".
 */
class EOleException : public EOleSysError {
public:
    EOleException(const QString& description, std::uint32_t errorCode);

    static QString messageFor(const QString& description, std::uint32_t errorCode);
};

/** Error codes the automation layer and the thesaurus server answer with. */
namespace OleError {
inline constexpr std::uint32_t InvalidArgument = 0x80070057;   // E_INVALIDARG
inline constexpr std::uint32_t Fail = 0x80004005;              // E_FAIL
inline constexpr std::uint32_t Disconnected = 0x80010108;      // RPC_E_DISCONNECTED
inline constexpr std::uint32_t TypeMismatch = 0x80020005;      // DISP_E_TYPEMISMATCH
inline constexpr std::uint32_t ServerStartFailed = 0x80080005; // CO_E_SERVER_EXEC_FAILURE
} // namespace OleError
