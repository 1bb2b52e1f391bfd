// SPDX-License-Identifier: MIT
#include "app/cli/CompileRun.h"

#include "app/cli/CliOptions.h"
#include "app/cli/ConsoleOutput.h"
#include "app/cli/QuotedInput.h"
#include "text/FailureText.h"
#include "thesaurus/LanguageRequest.h"
#include "thesaurus/compiled/CompiledCache.h"
#include "thesaurus/compiled/CompiledThesaurus.h"
#include "thesaurus/mythes/FileAccess.h"
#include "util/PieceWriter.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Held while the compile runs; released by the system however the process
// ends, so no lock is ever left behind. The lock is the source's own: one
// per thesaurus, and nothing to clean up.
class SourceLock {
public:
    explicit SourceLock(const QString& datPath)
        : m_fd(::open(QFile::encodeName(datPath).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~SourceLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SourceLock(const SourceLock&) = delete;
    SourceLock& operator=(const SourceLock&) = delete;
    /** false when another process holds it. */
    bool take() { return m_fd < 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }

private:
    int m_fd;
};

} // namespace

int CompileRun::run(const CliOptions& options) {
    ThesaurusFiles files;
    if (!options.thesaurus.isEmpty()) {
        if (!QFileInfo(options.thesaurus).isFile()) {
            const QString kind = notRegularFile(options.thesaurus);
            writeErr(QStringLiteral("verbaloom-cli: Thesaurus file %1 %2\n")
                         .arg(escapedInput(options.thesaurus),
                              kind.isEmpty() ? QStringLiteral("not found") : kind));
            return CliOptions::exitUsage;
        }
        files = ThesaurusLocator::forDatFile(options.thesaurus);
    } else if (const std::optional<ThesaurusFiles> found = options.language.thesaurusFiles()) {
        files = *found;
    } else {
        writeErr(QStringLiteral("verbaloom-cli: %1. %2\n")
                     .arg(escapedMessage(options.language.thesaurusNotFoundMessage()),
                          escapedMessage(LanguageRequest::installedList())));
        return CliOptions::exitUsage;
    }
    const QString labelLanguage = options.labelLanguage();
    const CompiledCache cache;
    SourceLock lock(files.datPath);
    if (options.background) {
        // Behind whatever the user runs, and out of the terminal's reach.
        ::setpriority(PRIO_PROCESS, 0, 19);
        ::setsid();
        if (!lock.take() || cache.open(files, labelLanguage))
            return CliOptions::exitOk;
    }
    cache.removeStale();
    try {
        const QString path = cache.compile(files, labelLanguage);
        if (!options.background)
            writeOut((path + u'\n').toUtf8().toStdString());
        return CliOptions::exitOk;
    } catch (const PieceWriter::WriteFailed&) {
        throw; // the compile is done; printing where it went failed
    } catch (const std::exception& failure) {
        if (!options.background)
            writeErr(QStringLiteral("verbaloom-cli: cannot compile %1: %2\n")
                         .arg(escapedInput(files.datPath),
                              escapedMessage(errorReportText(failureMessage(failure)))));
        return CliOptions::exitFailed;
    }
}
