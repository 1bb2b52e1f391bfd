// SPDX-License-Identifier: MIT
#include "util/XdgFolders.h"

#include <QDir>
#include <QFile>

namespace {

// Looks up base folders in the environment on each call, keeping nothing between calls. The
// single-folder functions share this helper, while dataDirs() parses its colon-separated list
// itself.
QString home(const char* variable, const QString& underHome) {
    const QString value = QFile::decodeName(qgetenv(variable));
    // An unset variable gives an empty string, which fails this test just as a relative path does.
    return value.startsWith(u'/') ? value : QDir::homePath() + underHome;
}

} // namespace

QString XdgFolders::cacheHome() {
    return home("XDG_CACHE_HOME", QStringLiteral("/.cache"));
}

QString XdgFolders::configHome() {
    return home("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString XdgFolders::dataHome() {
    return home("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QStringList XdgFolders::dataDirs() {
    const QString value = QFile::decodeName(qgetenv("XDG_DATA_DIRS"));
    if (value.isEmpty())
        return {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    QStringList folders;
    for (const QString& folder : value.split(u':', Qt::SkipEmptyParts)) {
        if (folder.startsWith(u'/'))
            folders.append(QDir::cleanPath(folder));
    }
    // Works only after cleaning: "/usr/share/:/usr/share" becomes two equal entries, and the first
    // keeps its place.
    folders.removeDuplicates();
    return folders;
}
