// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <chrono>

/**
 * A batch's progress on one line of standard error, a terminal: lines done,
 * the total when known, lines a second and the time left. Redrawn at most
 * ten times a second, and erased when it goes.
 */
class ProgressLine {
public:
    /** total: the lines of the whole input; -1 when it is not known (a pipe). */
    explicit ProgressLine(qint64 total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    /** done lines are written; drawn unless it was drawn less than a tenth of a second ago. */
    void linesDone(qint64 done);
    /** Takes the line off the terminal; the next linesDone() draws it again. */
    void erase();

    /** Erases the progress line shown, if any, so that a message gets a line of its own. */
    static void eraseShown();
    /** What the line shows after done lines of total (-1: not known) in elapsed seconds. */
    static QString text(qint64 done, qint64 total, double elapsed);

private:
    using Clock = std::chrono::steady_clock;

    qint64 m_total;
    Clock::time_point m_start;
    Clock::time_point m_drawn;
    bool m_everDrawn = false;
    bool m_shown = false;

    static ProgressLine* s_current;
};
