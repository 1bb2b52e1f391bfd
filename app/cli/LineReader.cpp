// SPDX-License-Identifier: MIT
#include "app/cli/LineReader.h"

#include <QByteArrayView>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Splits what a descriptor delivers into lines, through one fixed buffer. next() looks for a
// newline, has fill() read more when there is none, and take() checks the line it found. The
// offsets keep the order m_start, m_scanned, m_end: start of the pending line, how far it was
// searched, end of the bytes read. A line is a view into the buffer, good only until the following
// next(), as fill() moves the bytes. countLines() and nulInHead() look ahead with pread(), which
// leaves the read position alone.
constexpr std::size_t chunk = 64 * 1024;
// A whole longest line with its CR LF, and a chunk read after it.
constexpr std::size_t capacity = LineReader::maxLineBytes + 2 + chunk;

} // namespace

LineReader::LineReader(int fd)
    : m_fd(fd)
    , m_buffer(std::make_unique<char[]>(capacity)) {
    struct stat status {};
    // Only a regular file is read without polling; a descriptor fstat() cannot describe is polled
    // too.
    m_mayWait = fstat(fd, &status) != 0 || !S_ISREG(status.st_mode);
}

LineReader::~LineReader() = default;

bool LineReader::fill() {
    if (m_start > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_start, m_end - m_start);
        m_bufferOffset += qint64(m_start);
        m_end -= m_start;
        m_scanned -= m_start;
        m_start = 0;
    }
    if (m_mayWait && !waitForInput()) {
        m_interrupted = true;
        return false;
    }
    // The room is never zero, which read() would answer like an end of input: next() fills with at
    // most maxLineBytes + 1 bytes pending, leaving at least chunk + 1.
    const ssize_t count = read(m_fd, m_buffer.get() + m_end, capacity - m_end);
    if (count < 0) {
        if (errno == EINTR) {
            m_interrupted = true;
            return false;
        }
        throw std::system_error(errno, std::generic_category());
    }
    if (count == 0) {
        m_atEnd = true;
        return false;
    }
    m_end += std::size_t(count);
    return true;
}

bool LineReader::waitForInput() {
    pollfd waits[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    const nfds_t count = m_wakeFd >= 0 ? 2 : 1;
    // The first poll does not block, so that m_beforeWait runs only when there is a real wait
    // ahead.
    int ready = poll(waits, count, 0);
    if (ready == 0) {
        if (m_beforeWait)
            m_beforeWait();
        ready = poll(waits, count, -1);
    }
    // Any failure but a signal goes on to read(), which reports the error itself. Below, a wake-up
    // wins over input that is ready as well.
    if (ready < 0)
        return errno != EINTR;
    return (waits[1].revents & POLLIN) == 0;
}

LineReader::Line LineReader::next() {
    if (m_nulOffset >= 0)
        return {Status::End, {}};
    for (;;) {
        char* const base = m_buffer.get();
        const char* newline =
            static_cast<const char*>(std::memchr(base + m_scanned, '\n', m_end - m_scanned));
        if (newline) {
            const char* begin = base + m_start;
            m_start = m_scanned = std::size_t(newline - base) + 1;
            if (!m_skipping)
                return take(begin, newline);
            m_skipping = false;
            if (foundNul(begin, newline))
                return {Status::NotText, {}};
            return {Status::TooLong, {}};
        }
        m_scanned = m_end;
        // One byte past the longest line may still be its CR. What is skipped
        // is still looked through: a NUL byte anywhere ends the reading.
        if (m_skipping || m_end - m_start > maxLineBytes + 1) {
            if (foundNul(base + m_start, base + m_end))
                return {Status::NotText, {}};
            m_start = m_scanned = m_end;
            m_skipping = true;
        }
        if (!m_atEnd && fill())
            continue;
        // The flag is cleared and the pending bytes stay, so the following call resumes the same
        // line.
        if (m_interrupted) {
            m_interrupted = false;
            return {Status::Interrupted, {}};
        }
        if (m_skipping) {
            m_skipping = false;
            return {Status::TooLong, {}};
        }
        if (m_start == m_end)
            return {Status::End, {}};
        // The last line may lack its newline.
        const char* begin = base + m_start;
        m_start = m_scanned = m_end;
        return take(begin, base + m_end);
    }
}

// The NUL check comes first, so a line that is also too long is still NotText.
LineReader::Line LineReader::take(const char* begin, const char* end) {
    if (foundNul(begin, end))
        return {Status::NotText, {}};
    if (end > begin && end[-1] == '\r')
        --end;
    const std::string_view bytes(begin, std::size_t(end - begin));
    if (bytes.size() > maxLineBytes)
        return {Status::TooLong, {}};
    // Qt's check refuses overlong forms, surrogates and code points past
    // U+10FFFF, which its decoder would replace.
    if (!QByteArrayView(begin, end).isValidUtf8())
        return {Status::NotUtf8, {}};
    return {Status::Line, bytes};
}

bool LineReader::foundNul(const char* begin, const char* end) {
    const void* nul = std::memchr(begin, '\0', std::size_t(end - begin));
    if (!nul)
        return false;
    // Counted from where reading began: with 100 bytes already moved out, a NUL at index 5 is at
    // 105. Dropping the rest and setting m_nulOffset makes each later next() answer End.
    m_nulOffset = m_bufferOffset + (static_cast<const char*>(nul) - m_buffer.get());
    m_start = m_scanned = m_end;
    return true;
}

qint64 LineReader::countLines(int fd) {
    const off_t start = lseek(fd, 0, SEEK_CUR);
    if (start < 0)
        return -1;
    auto buffer = std::make_unique<char[]>(chunk * 4);
    qint64 lines = 0;
    // Starting as a newline makes empty input count 0; "a\nb" has one newline and ends in b, so it
    // counts 2.
    char last = '\n';
    for (off_t at = start;;) {
        const ssize_t count = pread(fd, buffer.get(), chunk * 4, at);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        const char* const end = buffer.get() + count;
        for (const char* p = buffer.get();
             (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))); ++p)
            ++lines;
        last = buffer[std::size_t(count) - 1];
        at += count;
    }
    return last == '\n' ? lines : lines + 1;
}

qint64 LineReader::nulInHead(int fd) {
    const off_t start = lseek(fd, 0, SEEK_CUR);
    if (start < 0)
        return -1;
    auto buffer = std::make_unique<char[]>(headBytes);
    std::size_t size = 0;
    // pread() may return less than asked, so it is repeated until the head is full or input ends.
    while (size < headBytes) {
        const ssize_t count = pread(fd, buffer.get() + size, headBytes - size, start + off_t(size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        size += std::size_t(count);
    }
    const void* nul = std::memchr(buffer.get(), '\0', size);
    return nul ? static_cast<const char*>(nul) - buffer.get() : -1;
}
