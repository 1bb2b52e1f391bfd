// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

/**
 * Reads the lines of a byte range of an open file through positioned reads,
 * a chunk at a time into a buffer the caller lends, so that walking a file
 * holds no more of it than its longest line. A file that shrinks meanwhile
 * simply ends early. The lines of a file already in memory (a mapping) are
 * read in place, by the same rules.
 */
class FileLines {
public:
    enum class Result { Line, End, TooLong };

    /** Lines of fd from start up to end; a line may be at most maxLine bytes. */
    FileLines(int fd, quint64 start, quint64 end, std::size_t maxLine, std::vector<char>& buffer,
              std::size_t firstChunk = 64 * 1024);
    /** Lines of a file's bytes in memory (a mapping), from start up to end, read in place. */
    FileLines(const char* data, quint64 start, quint64 end, std::size_t maxLine);

    /**
     * The next line without its line feed or a carriage return before it; it
     * stays valid until the next call. TooLong leaves line at the line's
     * first maxLine bytes. A read error ends the range (errorNumber() tells).
     */
    Result next(std::string_view& line) {
        return m_buffer ? nextFromFile(line) : nextInMemory(line);
    }
    /** File offset of the line last returned, and of the byte after its line feed. */
    quint64 lineStart() const { return m_lineStart; }
    quint64 position() const { return m_filePos - quint64(m_end - m_begin); }
    /** errno of a failed read; 0 when none failed. */
    int errorNumber() const { return m_error; }

private:
    bool fill();
    Result nextFromFile(std::string_view& line);
    // The same rules where the whole range is at hand: the line is where it
    // lies, and the search for its end goes no further than a line may.
    Result nextInMemory(std::string_view& line) {
        if (m_begin == m_end)
            return Result::End;
        m_lineStart = m_begin;
        const std::size_t left = m_end - m_begin;
        const char* start = m_data + m_begin;
        const auto* feed =
            static_cast<const char*>(std::memchr(start, '\n', std::min(left, m_maxLine + 1)));
        const std::size_t length = feed ? std::size_t(feed - start) : left;
        if (length > m_maxLine) {
            line = std::string_view(start, m_maxLine);
            return Result::TooLong;
        }
        m_begin += feed ? length + 1 : length;
        line = std::string_view(start, length);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return Result::Line;
    }

    int m_fd = -1;
    const char* m_data = nullptr; // the file's bytes, when they are in memory (no buffer)
    quint64 m_filePos;            // where the next read starts
    quint64 m_fileEnd;
    std::size_t m_maxLine;
    std::size_t m_chunk;
    std::vector<char>* m_buffer = nullptr;
    std::size_t m_begin = 0; // unread bytes are [m_begin, m_end)
    std::size_t m_end = 0;
    quint64 m_lineStart = 0;
    int m_error = 0;
};
