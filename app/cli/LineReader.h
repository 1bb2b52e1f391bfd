// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

/**
 * The lines of a file descriptor, read a chunk at a time: a file of any
 * length, or a pipe, never sits in memory whole. Lines end in LF or CR LF;
 * the last needs no line end.
 */
class LineReader {
public:
    /** The longest line taken, in bytes without its line end. */
    static constexpr std::size_t maxLineBytes = 64 * 1024;

    enum class Status {
        Line,
        /** Longer than maxLineBytes: reported once, and the rest of it skipped unread. */
        TooLong,
        /** Not valid UTF-8. */
        NotUtf8,
        /** A signal came while waiting for input; calling next() again goes on. */
        Interrupted,
        End
    };
    struct Line {
        Status status;
        /** The line without its line end, when status is Line; valid until next(). */
        std::string_view bytes;
    };

    /** fd stays the caller's. */
    explicit LineReader(int fd);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    /** The next line. A read failure throws std::system_error. */
    Line next();
    /** The input read in but not taken by next() yet: a look ahead that reads nothing. */
    std::string_view buffered() const { return {m_buffer.get() + m_start, m_end - m_start}; }
    /** Called when the next read would wait for input (a pipe or a terminal). */
    void setBeforeWait(std::function<void()> beforeWait) { m_beforeWait = std::move(beforeWait); }
    /** A descriptor whose turning readable ends a wait for input, as a signal does. */
    void setWakeFd(int wakeFd) { m_wakeFd = wakeFd; }

    /** Lines from fd's current offset to its end, read without moving the offset. */
    static qint64 countLines(int fd);

private:
    // Reads more after the pending bytes; false at the end of input or on a signal.
    bool fill();
    Line take(const char* begin, const char* end);

    // Waits for input or the wake descriptor; false when woken or interrupted.
    bool waitForInput();

    int m_fd;
    int m_wakeFd = -1;
    bool m_mayWait;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_start = 0;
    std::size_t m_end = 0;
    std::size_t m_scanned = 0; // pending bytes known to hold no LF
    bool m_atEnd = false;
    bool m_interrupted = false;
    bool m_skipping = false;
    std::function<void()> m_beforeWait;
};
