// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <memory>
#include <stdexcept>
#include <string_view>

#include <unistd.h>

/**
 * A file descriptor's output a piece at a time: the JSON of a level-3 run,
 * megabytes of it, never sits in memory whole, and words are written in place.
 *
 * Pieces of 64 KB cost far fewer calls into the stream than a call per
 * word. Against a writer that hands each word to fwrite() at once, batch (a)
 * took 0.669 of the CPU time (quartiles 0.626 to 0.727) and (b) 0.732 (0.678
 * to 0.776), 60 pairs of `script/bench --batch --before` such a build, and W
 * 0.893 (0.821 to 0.963, 300 pairs of `script/bench --before`).
 *
 * A write the system refuses throws WriteFailed, and nothing more is written.
 * With keepRecordsWhole(), the output is cut only where a record ends.
 */
class PieceWriter {
public:
    static constexpr std::size_t piece = 64 * 1024;

    /** The system refused a write; error() says why. */
    class WriteFailed : public std::runtime_error {
    public:
        explicit WriteFailed(int error);
        int error() const { return m_error; }

    private:
        int m_error;
    };

    explicit PieceWriter(int fd = STDOUT_FILENO);
    /** What is held and not flushed is dropped: flush() says whether it was written. */
    ~PieceWriter();
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;

    /** Room for at least bytes more; what is written there goes to wrote(). */
    char* room(std::size_t bytes) {
        if (m_size + bytes > m_capacity)
            makeRoom(bytes);
        return m_data.get() + m_size;
    }
    /** Takes what was written into room() up to end. */
    void wrote(const char* end) {
        m_size = std::size_t(end - m_data.get());
        if (m_size >= m_writeAt)
            writePiece();
    }
    void put(std::string_view bytes);
    /** text as UTF-8. */
    void put(QStringView text);
    /** text as a JSON string in UTF-8, after prefix. */
    void putJson(std::string_view prefix, QStringView text);
    /** The most bytes encodeJson() writes for text: six for an escape, UTF-8 takes three. */
    static std::size_t jsonBound(QStringView text) { return 6 * std::size_t(text.size()) + 2; }
    /** text as a JSON string in UTF-8 at at; returns the end of what was written. */
    static char* encodeJson(char* at, QStringView text);
    /** The most bytes encodeJson() writes for UTF-8 text. */
    static std::size_t jsonBound(std::string_view utf8) { return 6 * utf8.size() + 2; }
    /**
     * UTF-8 text as a JSON string at at, copied as it is but for what JSON
     * escapes; text that is not UTF-8 is decoded with replacement characters.
     */
    static char* encodeJson(char* at, std::string_view utf8);
    /** utf8 as a JSON string, after prefix. */
    void putJson(std::string_view prefix, std::string_view utf8);
    /**
     * UTF-8 text as a TSV cell: tab, line feed, carriage return and backslash
     * as \t, \n, \r and \\, other control characters (C0, DEL, C1) as \xHH.
     */
    void putTsv(std::string_view utf8);
    /** text as a TSV cell in UTF-8, escaped as putTsv(std::string_view) does. */
    void putTsv(QStringView text);

    /**
     * From here on what is written goes out in whole records only: what
     * endRecord() has ended. A record may outgrow the pieces, and is held
     * whole until it ends.
     */
    void keepRecordsWhole();
    /** What was written since the last record's end is a record. */
    void endRecord();
    /**
     * Hands what is held to the system: with records kept whole, up to the
     * last record's end.
     */
    void flush();

private:
    // Called once in many words: what is held goes out first.
    void makeRoom(std::size_t bytes);
    void writePiece();
    // Writes the first bytes held and keeps the rest.
    void writeHeld(std::size_t bytes);
    [[noreturn]] void fail(int error, std::size_t written);

    int m_fd;
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity;
    std::size_t m_size = 0;
    // What is held goes out when it reaches this; with records kept whole, at endRecord().
    std::size_t m_writeAt = piece;
    bool m_wholeRecords = false;
    std::size_t m_recordEnd = 0;
    bool m_failed = false;
};
