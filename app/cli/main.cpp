// SPDX-License-Identifier: MIT
// verbaloom-cli: looks seed words up and widens them by level, as the window's
// Generate does, and prints one column per seed word as TSV, JSON or CSV, or
// one merged list of their words; with --batch, for every line of a file.

#include "app/cli/BatchRun.h"
#include "app/cli/CliOptions.h"
#include "app/cli/CompileRun.h"
#include "app/cli/ConsoleOutput.h"
#include "app/cli/DetailsJson.h"
#include "app/cli/MeaningListing.h"
#include "app/cli/MergedWords.h"
#include "app/cli/QuotedInput.h"
#include "app/cli/SeedColumns.h"
#include "app/cli/SeedRunner.h"
#include "app/cli/WordJson.h"
#include "text/FailureText.h"
#include "thesaurus/LanguageRequest.h"
#include "thesaurus/mythes/LabelTable.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"
#include "util/PieceWriter.h"

#include <QLocale>

#include <QCoreApplication>

namespace {

// Turns the command line into one action and an exit code. Actions that need no lookup return from
// the switch; a run first has its language and --kind checked, so that a request that cannot be
// served ends as a usage error before any lookup. A batch goes to BatchRun, while a single set of
// seeds goes through SeedRunner for its columns and SeedColumns for their JSON or TSV. Notes and
// failures go to standard error, apart from the columns.
constexpr int exitOk = CliOptions::exitOk;
constexpr int exitLookupFailed = CliOptions::exitFailed;
constexpr int exitUsage = CliOptions::exitUsage;

// One line per installed thesaurus: its language, its .dat, whether stems are there for it.
void listLanguages() {
    PieceWriter out;
    for (const InstalledThesaurus& thesaurus : ThesaurusLanguage::installed()) {
        const bool stems = !ThesaurusLanguage(thesaurus.language).dictionary().isEmpty();
        out.put(QStringLiteral("%1\t%2\t%3\n")
                    .arg(thesaurus.language, thesaurus.datPath,
                         stems ? QStringLiteral("stems") : QStringLiteral("no stems")));
    }
    out.flush();
}

// Why --kind cannot serve: the thesaurus's language marks no kinds of word.
std::optional<QString> kindsRefused(const CliOptions& options) {
    // No value means that --kind can serve or was not asked for; otherwise the value is the
    // message to show.
    if (!options.filter.kinds)
        return std::nullopt;
    // A thesaurus given by path goes before the language's own. The path stays empty when neither
    // is found, and the table is then chosen with the language alone to go by.
    QString datPath = options.thesaurus;
    if (datPath.isEmpty()) {
        if (const std::optional<ThesaurusFiles> files = options.language.thesaurusFiles())
            datPath = files->datPath;
    }
    const std::shared_ptr<const LabelTable> table =
        LabelTable::forThesaurus(options.labelLanguage(), datPath);
    if (table->hasKinds())
        return std::nullopt;
    return QStringLiteral("--kind cannot be used with the %1 thesaurus (%2): its labels name no "
                          "kind of word")
        .arg(QLocale::languageToString(QLocale(table->language()).language()), table->language());
}

// A single run's output, in the format asked for.
void writeColumns(PieceWriter& out, const CliOptions& options, SeedRunner& runner,
                  const std::vector<SeedColumn>& columns) {
    if (options.merge) {
        MergedWords merged;
        merged.merge(columns, options.max);
        if (options.format == CliOptions::Format::Json) {
            merged.writeJson(out);
            out.put("\n");
        } else if (options.format == CliOptions::Format::Csv) {
            merged.writeCsv(out);
        } else {
            merged.writeTsv(out);
        }
    } else if (options.format == CliOptions::Format::Json) {
        std::vector<ColumnDetails> details;
        DetailsJson detailsJson;
        WordJson wordJson;
        if (options.details)
            details = runner.detailsOf(columns);
        SeedColumns::writeJson(out, {}, options.level, columns, &wordJson,
                               options.details ? &details : nullptr, &detailsJson);
        out.put("\n");
    } else if (options.format == CliOptions::Format::Csv) {
        SeedColumns::writeCsv(out, columns);
    } else {
        SeedColumns::writeTsv(out, columns);
    }
}

// The run options ask for; its exit status.
int run(const CliOptions& options) {
    switch (options.action) {
    case CliOptions::Action::UsageError:
        writeErr(QStringLiteral("verbaloom-cli: %1\nTry 'verbaloom-cli --help'.\n")
                     .arg(escapedMessage(options.problem)));
        return exitUsage;
    case CliOptions::Action::Help:
        writeOut(CliOptions::helpText());
        return exitOk;
    case CliOptions::Action::Version:
        writeOut("verbaloom-cli " VERBALOOM_VERSION "\n");
        return exitOk;
    case CliOptions::Action::ListLanguages:
        listLanguages();
        return exitOk;
    case CliOptions::Action::Compile:
        return CompileRun::run(options);
    case CliOptions::Action::Run:
    case CliOptions::Action::ListMeanings:
        break;
    }
    // A language asked for by name that is not installed is the caller's to mend.
    if (options.languageGiven && options.thesaurus.isEmpty() &&
        !options.language.thesaurusFiles()) {
        writeErr(QStringLiteral("verbaloom-cli: %1. %2\n")
                     .arg(escapedMessage(options.language.thesaurusNotFoundMessage()),
                          escapedMessage(LanguageRequest::installedList())));
        return exitUsage;
    }

    if (const std::optional<QString> refused = kindsRefused(options)) {
        writeErr(QStringLiteral("verbaloom-cli: %1\nTry 'verbaloom-cli --help'.\n").arg(*refused));
        return exitUsage;
    }

    if (options.action == CliOptions::Action::ListMeanings)
        return MeaningListing::run(options);
    if (!options.batch.isEmpty())
        return BatchRun(options).run();

    SeedRunner runner(options);
    std::vector<SeedColumn> columns;
    try {
        if (const std::optional<QString> problem = runner.meaningsProblem()) {
            writeErr(QStringLiteral("verbaloom-cli: %1\nTry 'verbaloom-cli --help'.\n")
                         .arg(escapedMessage(*problem)));
            return exitUsage;
        }
        columns = runner.columnsOf(options.seeds);
    } catch (const std::exception& failure) {
        writeErr(QStringLiteral("verbaloom-cli: %1\n")
                     .arg(escapedMessage(errorReportText(failureMessage(failure)))));
        return exitLookupFailed;
    }

    PieceWriter out;
    writeColumns(out, options, runner, columns);
    out.flush();
    runner.noteMeaningsWithoutKind();
    runner.compileLater();
    return runner.messageCount() > 0 ? exitLookupFailed : exitOk;
}

} // namespace

int main(int argc, char* argv[]) {
    // Checked on the bytes: Qt reads what is not UTF-8 as U+FFFD.
    const int notUtf8 = CliOptions::notUtf8Argument(argc, argv);
    QCoreApplication app(argc, argv);

    const CliOptions options = CliOptions::parse(app.arguments(), notUtf8);
    // Output the system refuses ends the run: what follows would be lost too.
    try {
        return run(options);
    } catch (const PieceWriter::WriteFailed& failure) {
        writeErr(QStringLiteral("verbaloom-cli: cannot write the output: %1\n")
                     .arg(QString::fromLocal8Bit(failure.what())));
        return CliOptions::exitFailed;
    }
}
