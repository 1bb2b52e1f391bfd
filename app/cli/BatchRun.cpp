// SPDX-License-Identifier: MIT
#include "app/cli/BatchRun.h"

#include "app/cli/CliOptions.h"
#include "app/cli/ConsoleOutput.h"
#include "app/cli/LineReader.h"
#include "app/cli/OneWordLines.h"
#include "app/cli/ProgressLine.h"
#include "app/cli/QuotedInput.h"
#include "app/cli/SeedColumns.h"
#include "app/cli/SeedRunner.h"
#include "app/cli/StopSignals.h"
#include "text/FailureText.h"
#include "text/SplitFns.h"

#include <QFile>

#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::chrono::seconds flushEvery(1);
// A line's seed words are needed for that line only: the batch starts a new
// table of them when this many are held, so that it stays small. Against one
// table for the whole batch, (a) took 0.973 of the CPU time (quartiles 0.914
// to 1.029, 150 pairs of `script/bench --batch --before` such a build) and
// peaked at 36.3 MB instead of 39.4 (`/usr/bin/time -f %M`).
constexpr qsizetype seedTableWords = 4096;

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notText(const QString& inputName, qint64 nulOffset) {
    return QStringLiteral("%1 is not a text file (a NUL byte at offset %2)")
        .arg(inputName, QString::number(nulOffset));
}

} // namespace

BatchRun::BatchRun(const CliOptions& options)
    : m_options(options)
    , m_flushed(Clock::now()) {
    // A line's result is a record: a write that fails leaves none half written.
    m_out.keepRecordsWhole();
}

BatchRun::~BatchRun() = default;

int BatchRun::run() {
    const bool standardInput = m_options.batch == QStringLiteral("-");
    const QString inputName =
        standardInput ? QStringLiteral("standard input") : escapedInput(m_options.batch);
    const int fd = standardInput ? STDIN_FILENO
                                 : ::open(QFile::encodeName(m_options.batch).constData(),
                                          O_RDONLY | O_CLOEXEC);
    struct stat status {};
    const int problem = fd < 0                    ? errno
                        : fstat(fd, &status) != 0 ? errno
                        : S_ISDIR(status.st_mode) ? EISDIR
                                                  : 0;
    // A file that is no list, a program say, is refused before its first line:
    // its NUL bytes and control characters would reach the terminal line by line.
    const qint64 nulOffset =
        problem == 0 && S_ISREG(status.st_mode) ? LineReader::nulInHead(fd) : -1;
    if (problem != 0 || nulOffset >= 0) {
        writeErr(QStringLiteral("verbaloom-cli: %1\n")
                     .arg(problem != 0 ? inputName + QStringLiteral(": ") + systemMessage(problem)
                                       : notText(inputName, nulOffset)));
        if (fd >= 0 && !standardInput)
            ::close(fd);
        return CliOptions::exitUsage;
    }
    const int exitStatus = runOn(fd, inputName);
    if (!standardInput)
        ::close(fd);
    return exitStatus;
}

int BatchRun::runOn(int fd, const QString& inputName) {
    SeedRunner runner(m_options);
    // A batch meets most of the thesaurus: compiled first, it is read once.
    runner.compileFirst(!m_options.quiet && isatty(STDERR_FILENO));
    if (m_options.format == CliOptions::Format::Json && !m_options.details && !m_options.merge)
        m_oneWord = runner.oneWordLines();
    // A thesaurus that cannot be opened would fail every line alike; one
    // whose compiled copy answers lines of one word has opened.
    // Meanings chosen that a seed's entry lacks are refused before the first line.
    std::optional<QString> meaningsProblem;
    try {
        if (!m_oneWord)
            runner.open();
        meaningsProblem = runner.meaningsProblem();
    } catch (const std::exception& failure) {
        writeErr(QStringLiteral("verbaloom-cli: %1\n")
                     .arg(escapedMessage(errorReportText(failureMessage(failure)))));
        return CliOptions::exitFailed;
    }
    if (meaningsProblem) {
        writeErr(QStringLiteral("verbaloom-cli: %1\nTry 'verbaloom-cli --help'.\n")
                     .arg(escapedMessage(*meaningsProblem)));
        return CliOptions::exitUsage;
    }

    // Counting a regular file's lines first costs a read at memory speed,
    // far below what answering them costs, and gives the total and time left.
    std::optional<ProgressLine> progress;
    if (!m_options.quiet && isatty(STDERR_FILENO)) {
        struct stat status {};
        const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
        progress.emplace(regular ? LineReader::countLines(fd) : -1);
    }

    if (m_options.format == CliOptions::Format::Csv) {
        m_out.put(m_options.merge ? MergedWords::batchCsvHeader : SeedColumns::batchCsvHeader);
        m_out.endRecord();
    }

    // Output on the same terminal takes the progress line's place while it is
    // written, and goes out a line at a time, as someone reads it there.
    const bool outputOnTerminal = isatty(STDOUT_FILENO);

    const StopSignals stopSignals;
    LineReader reader(fd);
    // What is written reaches the reader at the other end of a pipe before this
    // one waits; someone typing lines gets the terminal's line to type on.
    const bool inputOnTerminal = isatty(fd);
    reader.setBeforeWait([&] {
        if (progress && inputOnTerminal)
            progress->erase();
        flush();
    });
    reader.setWakeFd(stopSignals.wakeFd());
    qint64 number = 0;
    // Why the input ends before its end: a read failed, or a line holds a NUL
    // byte (a pipe's lines before it are answered).
    QString inputProblem;
    while (!StopSignals::received()) {
        LineReader::Line line;
        try {
            line = reader.next();
        } catch (const std::system_error& failure) {
            inputProblem = inputName + QStringLiteral(": ") + systemMessage(failure.code().value());
            break;
        }
        if (line.status == LineReader::Status::End)
            break;
        if (line.status == LineReader::Status::Interrupted)
            continue;
        if (line.status == LineReader::Status::NotText) {
            inputProblem = notText(inputName, reader.nulOffset());
            break;
        }
        ++number;
        if (progress && outputOnTerminal)
            progress->erase();
        switch (line.status) {
        case LineReader::Status::Line:
            hintLinesAhead(runner, reader.buffered());
            answer(runner, number, line.bytes);
            break;
        case LineReader::Status::TooLong:
            refuse(number, QStringLiteral("longer than %1 bytes").arg(LineReader::maxLineBytes));
            break;
        default:
            refuse(number, QStringLiteral("not valid UTF-8"));
            break;
        }
        m_out.endRecord();
        if (outputOnTerminal || Clock::now() - m_flushed >= flushEvery)
            flush();
        if (progress)
            progress->linesDone(number);
    }
    flush();
    progress.reset();
    runner.noteMeaningsWithoutKind();

    if (!inputProblem.isEmpty()) {
        writeErr(QStringLiteral("verbaloom-cli: %1\n").arg(inputProblem));
        return CliOptions::exitUsage;
    }
    if (const int signal = StopSignals::received())
        return 128 + signal;
    return m_failed || runner.messageCount() > 0 ? CliOptions::exitFailed : CliOptions::exitOk;
}

void BatchRun::hintLinesAhead(SeedRunner& runner, std::string_view ahead) {
    // A seed's headword is found at the start of its line, with nothing to
    // hide the wait on memory behind: the lines already read in are told
    // ahead, the line next but hintSteps - 1 the first step, the next line
    // the last. A line not read in whole yet waits for its turn. With the
    // hints, (b) took 0.907 of the CPU time it took without (quartiles 0.827
    // to 0.995, 150 pairs; 0.901 in a run of 60), and (a'), whose lines of one
    // word are answered straight from the compiled thesaurus, 0.941 and 0.873
    // (`script/bench --batch --before` a build without them).
    std::size_t at = 0;
    for (int linesOn = 1; linesOn <= SeedRunner::hintSteps; ++linesOn) {
        const void* end = std::memchr(ahead.data() + at, '\n', ahead.size() - at);
        if (!end)
            return;
        const std::size_t size = std::size_t(static_cast<const char*>(end) - ahead.data()) - at;
        const std::string_view line = ahead.substr(at, size);
        const int step = SeedRunner::hintSteps - linesOn;
        if (m_oneWord)
            m_oneWord->prefetch(line, step);
        else
            runner.prefetchSeeds(line, step);
        at += size + 1;
    }
}

void BatchRun::answer(SeedRunner& runner, qint64 number, std::string_view bytes) {
    if (m_oneWord && m_oneWord->answer(m_out, m_wordJson, lineMember(number), bytes))
        return;
    if (m_seedTable->size() >= seedTableWords)
        m_seedTable = std::make_shared<WordTable>();
    const WordList seeds = seedWords(
        breaksToSpaces(QString::fromUtf8(bytes.data(), qsizetype(bytes.size()))), m_seedTable);
    if (seeds.count() > CliOptions::maxSeeds) {
        refuse(number, CliOptions::tooManySeeds(seeds.count()));
        return;
    }
    const bool json = m_options.format == CliOptions::Format::Json;
    if (seeds.isEmpty()) {
        if (json) {
            m_out.put("{");
            m_out.put(lineMember(number));
            m_out.put(m_options.merge ? "\"words\": []}\n" : "\"columns\": []}\n");
        } else if (m_options.format == CliOptions::Format::Tsv) {
            m_out.put("\n");
        }
        return;
    }
    std::vector<SeedColumn> columns;
    runner.setLine(number);
    try {
        columns = runner.columnsOf(seeds);
    } catch (const std::exception& failure) {
        refuse(number, errorReportText(failureMessage(failure)));
        return;
    }
    if (m_options.merge) {
        m_merged.merge(columns, m_options.max);
        writeMerged(number);
        return;
    }
    if (m_options.format == CliOptions::Format::Csv) {
        SeedColumns::writeCsvRows(m_out, number, columns);
        return;
    }
    if (json && m_options.details) {
        std::vector<ColumnDetails> details = runner.detailsOf(columns);
        SeedColumns::writeJson(m_out, lineMember(number), m_options.level, columns, nullptr,
                               &details, &m_detailsJson);
    } else if (json) {
        SeedColumns::writeJson(m_out, lineMember(number), m_options.level, columns, &m_wordJson);
    } else {
        SeedColumns::writeTsv(m_out, columns);
    }
    m_out.put("\n");
}

void BatchRun::writeMerged(qint64 number) {
    switch (m_options.format) {
    case CliOptions::Format::Json:
        m_merged.writeJson(m_out, lineMember(number));
        m_out.put("\n");
        break;
    case CliOptions::Format::Csv:
        m_merged.writeCsvRows(m_out, number);
        break;
    case CliOptions::Format::Tsv:
        m_merged.writeTsv(m_out);
        m_out.put("\n");
        break;
    }
}

void BatchRun::refuse(qint64 number, const QString& why) {
    m_failed = true;
    if (m_options.format == CliOptions::Format::Json) {
        m_out.put("{");
        m_out.put(lineMember(number));
        m_out.putJson("\"error\": ", why);
        m_out.put("}\n");
    } else {
        writeErr(
            QStringLiteral("verbaloom-cli: line %1: %2\n").arg(number).arg(escapedMessage(why)));
        // The empty block keeps the blocks in step with the lines; CSV rows name their line.
        if (m_options.format == CliOptions::Format::Tsv)
            m_out.put("\n");
    }
}

std::string_view BatchRun::lineMember(qint64 number) {
    constexpr std::string_view name = "\"line\": ";
    std::memcpy(m_member, name.data(), name.size());
    char* end = std::to_chars(m_member + name.size(), m_member + sizeof m_member - 2, number).ptr;
    *end++ = ',';
    *end++ = ' ';
    return {m_member, std::size_t(end - m_member)};
}

void BatchRun::flush() {
    m_out.flush();
    m_flushed = Clock::now();
}
