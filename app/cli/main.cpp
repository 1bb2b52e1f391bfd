// SPDX-License-Identifier: MIT
// verbaloom-cli: looks seed words up and widens them by level, as the window's
// Generate does, and prints one column per seed word as TSV or JSON.

#include "app/cli/CliOptions.h"
#include "app/cli/PieceWriter.h"
#include "app/cli/SeedColumns.h"
#include "app/cli/SeedRunner.h"
#include "text/FailureText.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int exitOk = 0;
constexpr int exitLookupFailed = 1;
constexpr int exitUsage = 2;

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
    case CliOptions::Action::Run:
        break;
    }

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
