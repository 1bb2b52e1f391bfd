// SPDX-License-Identifier: MIT
// verbaloom-cli: looks seed words up and widens them by level, as the window's
// Generate does, and prints one column per seed word as TSV or JSON; with
// --batch, for every line of a file.

#include "app/cli/BatchRun.h"
#include "app/cli/CliOptions.h"
#include "app/cli/SeedColumns.h"
#include "app/cli/SeedRunner.h"
#include "text/FailureText.h"
#include "thesaurus/HunspellStemmer.h"
#include "thesaurus/mythes/ThesaurusLocator.h"
#include "util/PieceWriter.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int exitOk = CliOptions::exitOk;
constexpr int exitLookupFailed = CliOptions::exitFailed;
constexpr int exitUsage = CliOptions::exitUsage;

// One line per installed thesaurus: its language, its .dat, whether stems are there for it.
void listLanguages() {
    const QStringList dictionaries = HunspellStemmer::defaultSearchDirs();
    PieceWriter out;
    for (const InstalledThesaurus& thesaurus :
         ThesaurusLocator::installed(ThesaurusLocator::defaultSearchPatterns(QString()))) {
        const bool stems =
            !HunspellStemmer::findDictionary(dictionaries, thesaurus.language).isEmpty();
        out.put(QStringLiteral("%1\t%2\t%3\n")
                    .arg(thesaurus.language, thesaurus.datPath,
                         stems ? QStringLiteral("stems") : QStringLiteral("no stems")));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);

    const CliOptions options = CliOptions::parse(app.arguments());
    switch (options.action) {
    case CliOptions::Action::UsageError:
        writeErr(QStringLiteral("verbaloom-cli: %1\nTry 'verbaloom-cli --help'.\n")
                     .arg(options.problem));
        return exitUsage;
    case CliOptions::Action::Help:
        std::fputs(CliOptions::helpText(), stdout);
        return exitOk;
    case CliOptions::Action::Version:
        std::fputs("verbaloom-cli " VERBALOOM_VERSION "\n", stdout);
        return exitOk;
    case CliOptions::Action::ListLanguages:
        listLanguages();
        return exitOk;
    case CliOptions::Action::Run:
        break;
    }
    // A language asked for by name that is not installed is the caller's to mend.
    if (!options.language.isEmpty() && options.thesaurus.isEmpty()) {
        const QStringList patterns = ThesaurusLocator::defaultSearchPatterns(options.language);
        if (!ThesaurusLocator::find(patterns, options.language)) {
            writeErr(QStringLiteral("verbaloom-cli: %1\n")
                         .arg(ThesaurusLocator::notFoundMessage(patterns, options.language)));
            return exitUsage;
        }
    }

    if (!options.batch.isEmpty())
        return BatchRun(options).run();

    SeedRunner runner(options);
    std::vector<SeedColumn> columns;
    try {
        columns = runner.columnsOf(options.seeds);
    } catch (const std::exception& failure) {
        writeErr(
            QStringLiteral("verbaloom-cli: %1\n").arg(errorReportText(failureMessage(failure))));
        return exitLookupFailed;
    }

    PieceWriter out;
    if (options.format == CliOptions::Format::Json) {
        SeedColumns::writeJson(out, {}, options.level, columns);
        out.put("\n");
    } else {
        SeedColumns::writeTsv(out, columns);
    }
    out.flush();
    return runner.messageCount() > 0 ? exitLookupFailed : exitOk;
}
