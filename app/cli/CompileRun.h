// SPDX-License-Identifier: MIT
#pragma once

struct CliOptions;

/**
 * verbaloom-cli --compile: the thesaurus --language or --thesaurus names,
 * read whole and written to the folder of compiled thesauri; its path is
 * printed. With --background, as the programs start it after a run that
 * found no compiled copy: at low priority, in a session of its own, silent,
 * and giving way to a compile of the same thesaurus already running or a
 * copy already made.
 */
namespace CompileRun {

/** The exit status: 0 compiled (or nothing to do), 1 it could not be, 2 no such thesaurus. */
int run(const CliOptions& options);

} // namespace CompileRun
