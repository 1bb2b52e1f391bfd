// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

/**
 * The user's folders as the XDG Base Directory specification names them.
 * A variable that is not an absolute path is ignored, as the specification
 * says, and its default taken instead: a relative one would lead to a
 * folder below wherever the program happened to be started.
 */
namespace XdgFolders {

/** $XDG_CACHE_HOME, else ~/.cache. */
QString cacheHome();
/** $XDG_CONFIG_HOME, else ~/.config. */
QString configHome();
/** $XDG_DATA_HOME, else ~/.local/share. */
QString dataHome();
/**
 * The absolute folders of $XDG_DATA_DIRS, cleaned and each once, in order;
 * /usr/local/share and /usr/share when it is unset or empty.
 */
QStringList dataDirs();

} // namespace XdgFolders
