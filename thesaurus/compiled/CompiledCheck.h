// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/compiled/CompiledFormat.h"

#include <QString>

#include <span>

/**
 * The checksums of a compiled file (CompiledFormat): the header's, checked at
 * every opening, and the body's, checked once a day by a detached process so
 * that no run waits for a read of the whole file.
 */
namespace CompiledCheck {

/** The checksum of header's bytes before its headerDigest. */
quint64 headerDigest(const CompiledFormat::CompiledHeader& header);
/** The checksum of pieces, one after the other, as a body's is taken. */
quint64 bodyDigest(std::span<const std::span<const char>> pieces);

/**
 * Whether the open file fd, read from its start to its end, is whole: a
 * compiled file of this version whose header and body match their checksums.
 * It allocates nothing and touches no lock, so a process just forked from
 * one with threads may call it.
 */
bool isWhole(int fd);

/**
 * The daily touch of a used compiled file: a detached process of low
 * priority reads path whole and, if it is whole, marks it as used (its time
 * of modification, which removeStale() reads); else removes it, so that the
 * next run compiles it again. Once a process per path; never waits.
 */
void touchOrRemoveDetached(const QString& path);

} // namespace CompiledCheck
