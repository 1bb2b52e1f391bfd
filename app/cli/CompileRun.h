// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct CliOptions;

/**
 * verbaloom-cli --compile: the thesaurus --language or --thesaurus names,
 * read whole and written to the folder of compiled thesauri; its path is
 * printed. One compile of a thesaurus runs at a time: this one waits for
 * another. With --background, as the programs start it after a run that
 * found no compiled copy: at low priority, in a session of its own, silent,
 * within limits of its own (CompiledCache::detachedLimits()), and giving
 * way to a compile of the same thesaurus already running, a copy already
 * made, or a compile that gave up on the same sources.
 */
namespace CompileRun {

/** The command line's folder of compiled thesauri, in the user's cache folder. */
QString cacheFolder();

/** The exit status: 0 compiled (or nothing to do), 1 it could not be, 2 no such thesaurus. */
int run(const CliOptions& options);

} // namespace CompileRun
