// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/FileLines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

FileLines::FileLines(int fd, quint64 start, quint64 end, std::size_t maxLine,
                     std::vector<char>& buffer, std::size_t firstChunk)
    : m_fd(fd)
    , m_filePos(start)
    , m_fileEnd(std::max(start, end))
    , m_maxLine(maxLine)
    , m_chunk(firstChunk)
    , m_buffer(&buffer) {}

// The whole range is the buffer, so nothing is ever read.
FileLines::FileLines(const char* data, quint64 start, quint64 end, std::size_t maxLine)
    : m_data(data)
    , m_filePos(std::max(start, end))
    , m_fileEnd(std::max(start, end))
    , m_maxLine(maxLine)
    , m_chunk(0)
    , m_begin(std::size_t(start))
    , m_end(std::size_t(std::max(start, end))) {}

// Reads the next chunk behind the unread bytes; false at the end of the range.
bool FileLines::fill() {
    if (m_filePos >= m_fileEnd || m_error != 0)
        return false;
    if (m_begin > 0) {
        std::memmove(m_buffer->data(), m_buffer->data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    const std::size_t want = std::size_t(std::min<quint64>(m_chunk, m_fileEnd - m_filePos));
    if (m_buffer->size() < m_end + want)
        m_buffer->resize(m_end + want);
    ssize_t got;
    do {
        got = ::pread(m_fd, m_buffer->data() + m_end, want, off_t(m_filePos));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        m_error = errno;
        return false;
    }
    if (got == 0) {
        m_fileEnd = m_filePos; // the file is shorter than it was
        return false;
    }
    m_end += std::size_t(got);
    m_filePos += quint64(got);
    // Long walks and long lines take bigger steps, and fewer reads.
    m_chunk = std::min<std::size_t>(m_chunk * 2, 1024 * 1024);
    return true;
}

FileLines::Result FileLines::nextFromFile(std::string_view& line) {
    std::size_t scanned = 0; // unread bytes known to hold no line feed
    const void* feed = nullptr;
    for (;;) {
        const std::size_t unread = m_end - m_begin;
        feed = scanned < unread
                   ? std::memchr(m_buffer->data() + m_begin + scanned, '\n', unread - scanned)
                   : nullptr;
        if (feed)
            break;
        scanned = unread;
        if (unread > m_maxLine || !fill())
            break;
    }
    const char* data = m_buffer->data();
    m_lineStart = position();
    const std::size_t stop = feed ? std::size_t(static_cast<const char*>(feed) - data) : m_end;
    if (stop - m_begin > m_maxLine) {
        line = std::string_view(data + m_begin, m_maxLine);
        return Result::TooLong;
    }
    if (!feed && m_begin == m_end)
        return Result::End;
    line = std::string_view(data + m_begin, stop - m_begin);
    m_begin = feed ? stop + 1 : stop;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return Result::Line;
}
