// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QString>

/**
 * Leaves the compiling of a thesaurus to a detached `verbaloom-cli --compile
 * --background`, as git leaves its automatic gc to a detached process: no
 * run waits for it, it runs at low priority and writes nothing to a terminal,
 * and it gives way to one already compiling the same thesaurus. It compiles
 * into the command line's folder of compiled thesauri, the one the window
 * reads too.
 */
namespace BackgroundCompile {

/** The verbaloom-cli beside the running program (or in its cli/ folder), else on the PATH. */
QString program();

/**
 * Starts the compile of files, read with the label table of labelLanguage
 * (empty: the one the file's name gives); false when no program was found or
 * it could not be started.
 */
bool start(const ThesaurusFiles& files, const QString& labelLanguage,
           const QString& program = BackgroundCompile::program());

} // namespace BackgroundCompile
