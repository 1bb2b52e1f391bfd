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
#include "util/XdgFolders.h"

#include <QFileInfo>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// The detached compile's limits; a test gives it less address space than
// the process already holds, to see it give up.
CompiledCache::Limits detachedLimits(const ThesaurusFiles& files) {
    CompiledCache::Limits limits = CompiledCache::detachedLimits(files);
    bool given = false;
    const quint64 most =
        qEnvironmentVariable("VERBALOOM_TEST_COMPILE_ADDRESS_SPACE").toULongLong(&given);
    if (given)
        limits.addressSpace = most;
    return limits;
}

} // namespace

QString CompileRun::cacheFolder() {
    return CompiledCache::folderIn(XdgFolders::cacheHome());
}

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
    const CompiledCache cache(cacheFolder());
    CompileLock lock = cache.lock(files, labelLanguage);
    CompiledCache::Limits limits;
    if (options.background) {
        // Behind whatever the user runs, and out of the terminal's reach.
        ::setpriority(PRIO_PROCESS, 0, 19);
        ::setsid();
        // Giving way to a compile that runs, a copy that is there, and one
        // that failed on these sources before.
        if (lock.take(false) != CompileLock::Taken::Yes || cache.open(files, labelLanguage) ||
            cache.gaveUp(files, labelLanguage))
            return CliOptions::exitOk;
        limits = detachedLimits(files);
    } else {
        // One compile at a time: this one follows a compile that runs. One
        // that cannot lock is told why by compiling.
        lock.take(true);
    }
    try {
        const QString path = cache.compile(files, labelLanguage, limits);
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
