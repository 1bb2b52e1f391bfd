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
 * the last needs no line end. Input that holds a NUL byte is no text: the
 * line that holds one ends the reading.
 */
class LineReader {
public:
    /** The longest line taken, in bytes without its line end. */
    static constexpr std::size_t maxLineBytes = 64 * 1024;
    /** The head of a regular file looked through for a NUL byte before its first line. */
    static constexpr std::size_t headBytes = 64 * 1024;

    enum class Status {
        Line,
        /** Longer than maxLineBytes: reported at its end, and skipped unkept. */
        TooLong,
        /** Not valid UTF-8. */
        NotUtf8,
        /** Holds a NUL byte (nulOffset()): the input is no text, and End follows. */
        NotText,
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
    /** Where in the input, counted from where reading began, NotText found its NUL byte. */
    qint64 nulOffset() const { return m_nulOffset; }
    /** The input read in but not taken by next() yet: a look ahead that reads nothing. */
    std::string_view buffered() const { return {m_buffer.get() + m_start, m_end - m_start}; }
    /** Called when the next read would wait for input (a pipe or a terminal). */
    void setBeforeWait(std::function<void()> beforeWait) { m_beforeWait = std::move(beforeWait); }
    /** A descriptor whose turning readable ends a wait for input, as a signal does. */
    void setWakeFd(int wakeFd) { m_wakeFd = wakeFd; }

    /** Lines from fd's current offset to its end, read without moving the offset. */
    static qint64 countLines(int fd);
    /**
     * The first NUL byte in headBytes from fd's current offset, counted from
     * there and read without moving the offset; -1 for none, or when the
     * reading fails (reading the lines then says why).
     */
    static qint64 nulInHead(int fd);

private:
    // Reads more after the pending bytes; false at the end of input or on a signal.
    bool fill();
    Line take(const char* begin, const char* end);
    // Whether bytes of the buffer hold a NUL byte; the first ends the reading there.
    bool foundNul(const char* begin, const char* end);

    // Waits for input or the wake descriptor; false when woken or interrupted.
    bool waitForInput();

    int m_fd;
    int m_wakeFd = -1;
    bool m_mayWait;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_start = 0;
    std::size_t m_end = 0;
    std::size_t m_scanned = 0; // pending bytes known to hold no LF
    qint64 m_bufferOffset = 0; // where in the input the buffer's first byte lies
    qint64 m_nulOffset = -1;
    bool m_atEnd = false;
    bool m_interrupted = false;
    bool m_skipping = false;
    std::function<void()> m_beforeWait;
};
