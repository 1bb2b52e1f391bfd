// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>

/**
 * SIGINT and SIGTERM, while an object lives, only ask the run to stop: a
 * batch finishes the line in hand and writes it whole before it ends. Each
 * also makes wakeFd() readable, so that a wait for input that began just
 * after the signal came still ends at once.
 */
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /** The signal that asked to stop; 0 while none has. */
    static int received() { return s_received; }
    /** Readable once a signal has asked to stop; -1 when no pipe could be made. */
    int wakeFd() const { return m_wakeRead; }

private:
    static void onSignal(int signal);

    static volatile std::sig_atomic_t s_received;
    static int s_wakeWrite;
    int m_wakeRead = -1;
    struct sigaction m_previousInterrupt {};
    struct sigaction m_previousTerminate {};
};
