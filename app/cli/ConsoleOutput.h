// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

// The command line's standard output and standard error. Text goes out as
// UTF-8, whatever the locale; results themselves go through a PieceWriter.

/** text on standard output; PieceWriter::WriteFailed when the system refuses it. */
void writeOut(std::string_view text);
/** text on standard error, on a line of its own: a progress line shown is erased first. */
void writeErr(const QString& text);
