// SPDX-License-Identifier: MIT
#include "app/cli/StopSignals.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

volatile std::sig_atomic_t StopSignals::s_received = 0;
int StopSignals::s_wakeWrite = -1;

namespace {

// A signal the shell had us ignore (a job started with &) stays ignored.
void install(int signal, const struct sigaction& action, struct sigaction& previous) {
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN)
        sigaction(signal, &action, nullptr);
}

} // namespace

void StopSignals::onSignal(int signal) {
    const int savedErrno = errno;
    s_received = signal;
    if (s_wakeWrite >= 0) {
        const ssize_t written = write(s_wakeWrite, "", 1);
        static_cast<void>(written); // a full pipe has woken the reader already
    }
    errno = savedErrno;
}

StopSignals::StopSignals() {
    s_received = 0;
    int wake[2];
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_wakeRead = wake[0];
        s_wakeWrite = wake[1];
    }
    struct sigaction action {};
    action.sa_handler = &StopSignals::onSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting on a terminal ends with EINTR.
    action.sa_flags = 0;
    install(SIGINT, action, m_previousInterrupt);
    install(SIGTERM, action, m_previousTerminate);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &m_previousInterrupt, nullptr);
    sigaction(SIGTERM, &m_previousTerminate, nullptr);
    if (m_wakeRead >= 0) {
        close(s_wakeWrite);
        close(m_wakeRead);
        s_wakeWrite = -1;
    }
}
