// SPDX-License-Identifier: MIT
#include "app/cli/MeaningListing.h"

#include "app/cli/CliOptions.h"
#include "app/cli/ConsoleOutput.h"
#include "app/cli/QuotedInput.h"
#include "app/cli/SeedRunner.h"
#include "app/cli/WordJson.h"
#include "text/FailureText.h"
#include "thesaurus/SeedMeanings.h"
#include "util/PieceWriter.h"

#include <string>

// Looks up the seeds one after another and lists the meanings found for each, as TSV or JSON.
// run() gets a SeedMeanings from the SeedRunner and hands it to one of the two writers, which
// append to one PieceWriter shared by the whole run. Both writers leave out meanings that are not
// taken. Messages go to standard error instead, so run() flushes the listing before it reports a
// failed lookup, and again at the end.
void MeaningListing::writeTsv(PieceWriter& out, const SeedMeanings& meanings) {
    out.putTsv(meanings.seed);
    out.put("\t");
    if (meanings.headword)
        out.putTsv(*meanings.headword);
    out.put("\n");
    for (const SeedMeaning& meaning : meanings.meanings) {
        // Numbers are not closed up over a skipped meaning: when 2 of 1, 2 and 3 is not taken, the
        // rows start with 1 and 3.
        if (!meaning.isTaken)
            continue;
        out.put(std::to_string(meaning.number));
        out.put("\t");
        out.put(WordSense::kindNames(meaning.kinds).join(u','));
        out.put("\t");
        out.putTsv(meaning.label);
        out.put("\t");
        for (std::size_t w = 0; w < meaning.words.size(); ++w) {
            if (w > 0)
                out.put("|");
            // The UTF-8 form is used when the table has one, else the table's view of the word.
            if (const std::optional<std::string_view> utf8 = meanings.table->utf8(meaning.words[w]))
                out.putTsv(*utf8);
            else
                out.putTsv(meanings.table->view(meaning.words[w]));
        }
        out.put("\n");
    }
    out.put("\n");
}

void MeaningListing::writeJson(PieceWriter& out, WordJson& words, const SeedMeanings& meanings) {
    out.putJson("{\"word\": ", meanings.seed);
    if (meanings.headword)
        out.putJson(", \"headword\": ", *meanings.headword);
    else
        out.put(", \"headword\": null");
    out.put(", \"meanings\": [");
    // Tells whether a comma is due; the position in the list can't, as the meanings before this
    // one may all have been skipped.
    bool first = true;
    for (const SeedMeaning& meaning : meanings.meanings) {
        if (!meaning.isTaken)
            continue;
        out.put(first ? "{\"number\": " : ", {\"number\": ");
        first = false;
        out.put(std::to_string(meaning.number));
        out.put(", \"kinds\": [");
        const QStringList kinds = WordSense::kindNames(meaning.kinds);
        for (qsizetype k = 0; k < kinds.size(); ++k)
            out.putJson(k > 0 ? ", " : "", kinds.at(k));
        out.putJson("], \"label\": ", meaning.label);
        out.put(", \"words\": [");
        words.write(out, meanings.table, meaning.words);
        out.put("]}");
    }
    out.put("]}\n");
}

int MeaningListing::run(const CliOptions& options) {
    SeedRunner runner(options);
    PieceWriter out;
    WordJson words;
    for (qsizetype i = 0; i < options.seeds.count(); ++i) {
        SeedMeanings meanings;
        try {
            meanings = runner.meaningsOf(options.seeds.at(i));
        } catch (const std::exception& failure) {
            // Puts the listings of the earlier seeds out ahead of the message; the seeds after
            // this one are not looked up.
            out.flush();
            writeErr(QStringLiteral("verbaloom-cli: %1\n")
                         .arg(escapedMessage(errorReportText(failureMessage(failure)))));
            return CliOptions::exitFailed;
        }
        // Only a message: the seed is still listed below, with an empty headword cell in TSV or
        // null in JSON.
        if (!meanings.headword)
            writeErr(
                QStringLiteral("verbaloom-cli: no entry for %1\n").arg(quotedInput(meanings.seed)));
        if (options.format == CliOptions::Format::Json)
            writeJson(out, words, meanings);
        else
            writeTsv(out, meanings);
    }
    out.flush();
    runner.compileLater();
    return runner.messageCount() > 0 ? CliOptions::exitFailed : CliOptions::exitOk;
}
