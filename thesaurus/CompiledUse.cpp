// SPDX-License-Identifier: MIT
#include "thesaurus/CompiledUse.h"

#include "thesaurus/BackgroundCompile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

CompiledUse::CompiledUse(MyThesServer& server, const CompiledCache& cache)
    : m_cache(cache) {
    server.useCompiled(cache,
                       [started = m_started](const ThesaurusFiles& files,
                                             const QString& labelLanguage, bool fromCompiled) {
                           started->files = files;
                           started->labelLanguage = labelLanguage;
                           started->fromText = !fromCompiled;
                       });
}

QString CompiledUse::compileLater() {
    if (!m_started->fromText || !m_started->files ||
        m_compiling.contains(m_started->files->datPath))
        return QString();
    const QString folder = m_cache.folder();
    if (!QDir().mkpath(folder) || ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    m_compiling.insert(m_started->files->datPath);
    BackgroundCompile::start(*m_started->files, m_started->labelLanguage);
    return QString();
}
