// SPDX-License-Identifier: MIT
// A batch's input, as any file may hold it: every line is reported once, in
// order, as a line of valid UTF-8 no longer than the limit, as too long, or
// as not UTF-8, whatever the bytes, up to the first that holds a NUL byte,
// where the reading ends; a line taken for one seed word is one.

#include "app/cli/LineReader.h"
#include "app/cli/OneWordLines.h"
#include "text/SplitFns.h"
#include "text/WordList.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// What the reader should say of one line of the input, without its LF.
LineReader::Status expected(std::string_view line) {
    if (line.find('\0') != std::string_view::npos)
        return LineReader::Status::NotText;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() > LineReader::maxLineBytes)
        return LineReader::Status::TooLong;
    // Qt's decoder replaces what is not UTF-8: text that comes back the same
    // was UTF-8. A byte-order mark is text here like any other.
    const QByteArray bytes(line.data(), qsizetype(line.size()));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    const bool utf8 = text.toUtf8() == bytes;
    return utf8 ? LineReader::Status::Line : LineReader::Status::NotUtf8;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const int fd = memfd_create("batch", MFD_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != ssize_t(size) || lseek(fd, 0, SEEK_SET) != 0)
        std::abort();

    if (LineReader::countLines(fd) != qint64(std::count(input.begin(), input.end(), '\n') +
                                             (!input.empty() && input.back() != '\n')))
        std::abort();
    LineReader reader(fd);
    std::size_t start = 0;
    for (;;) {
        const LineReader::Line line = reader.next();
        if (line.status == LineReader::Status::End)
            break;
        if (start >= input.size() && !(start == 0 && input.empty()))
            std::abort(); // a line where the input had none
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view want = input.substr(start, end - start);
        start = end + 1;
        if (line.status != expected(want))
            std::abort();
        if (line.status == LineReader::Status::NotText) {
            if (reader.nulOffset() != qint64(input.find('\0')) ||
                reader.next().status != LineReader::Status::End)
                std::abort();
            close(fd);
            return 0;
        }
        if (line.status == LineReader::Status::Line) {
            std::string_view got = want;
            if (!got.empty() && got.back() == '\r')
                got.remove_suffix(1);
            if (line.bytes != got)
                std::abort();
            // A line taken for one word is the one seed word its text splits into.
            if (const std::string_view word = OneWordLines::oneWord(line.bytes); !word.empty()) {
                const QString text =
                    QString::fromUtf8(line.bytes.data(), qsizetype(line.bytes.size()));
                const WordList seeds = seedWords(breaksToSpaces(text));
                if (seeds.count() != 1 ||
                    seeds.at(0).toUtf8() != QByteArray(word.data(), qsizetype(word.size())))
                    std::abort();
            }
        }
        // What is read in ahead is what follows the line.
        const std::string_view ahead = reader.buffered();
        if (start < input.size() ? input.substr(start, ahead.size()) != ahead : !ahead.empty())
            std::abort();
    }
    if (start < input.size())
        std::abort(); // a line the reader did not report
    close(fd);
    return 0;
}
