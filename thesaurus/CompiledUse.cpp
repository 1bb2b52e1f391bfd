// SPDX-License-Identifier: MIT
#include "thesaurus/CompiledUse.h"

#include "thesaurus/BackgroundCompile.h"
#include "util/PrivateFolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// Remembers how the server last opened a thesaurus and decides from that whether to launch a
// background compile. The constructor registers a callback that fills a shared record;
// compileLater reads it, checks the cache folder step by step, and launches. A Refusal tells of a
// folder that cannot be used; an empty result means either launched or nothing to do.
QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

CompiledUse::CompiledUse(MyThesServer& server, const CompiledCache& cache)
    : m_cache(cache) {
    // The callback captures the record's pointer, not this, and each call overwrites what the one
    // before it wrote.
    server.useCompiled(cache,
                       [started = m_started](const ThesaurusFiles& files,
                                             const QString& labelLanguage, bool fromCompiled) {
                           started->files = files;
                           started->labelLanguage = labelLanguage;
                           started->fromText = !fromCompiled;
                       });
}

std::optional<CompiledUse::Refusal> CompiledUse::compileLater() {
    // Nothing to do when the thesaurus was read compiled, when none was reported yet, or when this
    // .dat path was already launched; the label language is not part of that key.
    if (!m_started->fromText || !m_started->files ||
        m_compiling.contains(m_started->files->datPath))
        return std::nullopt;
    const ThesaurusFiles& files = *m_started->files;
    const QString& labelLanguage = m_started->labelLanguage;
    const QString& folder = m_cache.folder();
    if (const int error = PrivateFolder::make(folder); error != 0)
        return Refusal{Refusal::Kind::Unwritable,
                       QStringLiteral("%1: %2").arg(folder, systemMessage(error))};
    if (const PrivateFolder made(folder); made.error() != 0)
        return Refusal{Refusal::Kind::Unwritable,
                       QStringLiteral("%1: %2").arg(folder, systemMessage(made.error()))};
    if (const QString distrust = m_cache.distrust(files, labelLanguage); !distrust.isEmpty())
        return Refusal{Refusal::Kind::Untrusted, distrust};
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return Refusal{Refusal::Kind::Unwritable,
                       QStringLiteral("%1: %2").arg(folder, systemMessage(errno))};
    // Tried once for these sources: it would fail again.
    if (m_cache.gaveUp(files, labelLanguage))
        return std::nullopt;
    // Marked before the launch, whose result is not used, so a later call for the same path stops
    // at the first test.
    m_compiling.insert(files.datPath);
    BackgroundCompile::start(files, labelLanguage);
    return std::nullopt;
}
