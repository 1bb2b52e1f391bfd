// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <cstdio>
#include <memory>
#include <string_view>

/**
 * A stream's output a piece at a time: the JSON of a level-3 run, megabytes of
 * it, never sits in memory whole, and words are written in place.
 *
 * Pieces of 64 KB cost far fewer calls into the stream than a call per
 * word. Against a writer that hands each word to fwrite() at once, batch (a)
 * took 0.669 of the CPU time (quartiles 0.626 to 0.727) and (b) 0.732 (0.678
 * to 0.776), 60 pairs of `script/bench --batch --before` such a build, and W
 * 0.893 (0.821 to 0.963, 300 pairs of `script/bench --before`).
 */
class PieceWriter {
public:
    static constexpr std::size_t piece = 64 * 1024;

    explicit PieceWriter(std::FILE* stream = stdout);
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
        if (m_size >= piece)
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
    /** Hands what is held to the stream, and the stream to the system. */
    void flush();

private:
    // Called once in many words: what is held goes out first.
    void makeRoom(std::size_t bytes);
    void writePiece();

    std::FILE* m_stream;
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity;
    std::size_t m_size = 0;
};
