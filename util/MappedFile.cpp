// SPDX-License-Identifier: MIT
#include "util/MappedFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

// The handler may run on any thread at any moment, so everything it reads is
// atomic, lock-free and never freed: guards are kept in a list that only
// grows, and a guard given up is reused by the next mapping.
struct MappedFileGuard {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<std::uintptr_t> lost{UINTPTR_MAX}; // first address of the zero pages
    std::atomic<bool> taken{false};
    MappedFileGuard* next = nullptr;
};

namespace {

static_assert(std::atomic<std::uintptr_t>::is_always_lock_free);
static_assert(std::atomic<MappedFileGuard*>::is_always_lock_free);

std::atomic<MappedFileGuard*> guards{nullptr};
struct sigaction previousHandler;
std::uintptr_t pageSize = 4096;

void resetToDefault(int signal) {
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
}

void passOn(int signal, siginfo_t* info, void* context) {
    // A handler installed to run once (a crash reporter's) expects the
    // default back before it runs, as the system would have done; without
    // it, a fault it returns from would come straight back.
    if ((previousHandler.sa_flags & SA_RESETHAND) != 0)
        resetToDefault(signal);
    if ((previousHandler.sa_flags & SA_SIGINFO) != 0 && previousHandler.sa_sigaction) {
        previousHandler.sa_sigaction(signal, info, context);
        return;
    }
    const bool sent = info->si_code <= 0; // by kill() or raise(), not by a fault
    if (previousHandler.sa_handler == SIG_IGN && sent)
        return;
    if (previousHandler.sa_handler != SIG_DFL && previousHandler.sa_handler != SIG_IGN) {
        previousHandler.sa_handler(signal);
        return;
    }
    // The default action (a fault cannot be ignored): the faulting read, run
    // again, ends the process.
    resetToDefault(signal);
    if (sent)
        raise(signal); // nothing runs again
}

void onBusError(int signal, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (MappedFileGuard* guard = guards.load(std::memory_order_acquire); guard;
         guard = guard->next) {
        const std::uintptr_t begin = guard->begin.load(std::memory_order_acquire);
        const std::uintptr_t end = guard->end.load(std::memory_order_acquire);
        if (address < begin || address >= end)
            continue;
        const std::uintptr_t page = address & ~(pageSize - 1);
        // Zero pages from here to the end: the pages before are still the file's.
        if (mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
            break;
        std::uintptr_t lost = guard->lost.load(std::memory_order_relaxed);
        while (page < lost && !guard->lost.compare_exchange_weak(lost, page)) {
        }
        errno = savedErrno;
        return;
    }
    errno = savedErrno;
    passOn(signal, info, context);
}

void installHandler() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        const long size = sysconf(_SC_PAGESIZE);
        if (size > 0)
            pageSize = std::uintptr_t(size);
        struct sigaction action = {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &previousHandler);
    });
}

MappedFileGuard* takeGuard() {
    for (MappedFileGuard* guard = guards.load(std::memory_order_acquire); guard;
         guard = guard->next) {
        bool taken = false;
        if (guard->taken.compare_exchange_strong(taken, true))
            return guard;
    }
    auto* guard = new MappedFileGuard; // kept for the life of the process
    guard->taken.store(true);
    guard->next = guards.load(std::memory_order_relaxed);
    while (!guards.compare_exchange_weak(guard->next, guard, std::memory_order_release,
                                         std::memory_order_relaxed)) {
    }
    return guard;
}

} // namespace

MappedFile::MappedFile(int fd, quint64 size)
    : m_size(size) {
    if (size == 0)
        return;
    installHandler();
    m_mapped = (size + pageSize - 1) & ~quint64(pageSize - 1);
    if (m_mapped < size || m_mapped > quint64(SIZE_MAX)) {
        m_error = ENOMEM;
        return;
    }
    void* data = mmap(nullptr, std::size_t(m_mapped), PROT_READ, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        m_error = errno;
        return;
    }
    m_data = static_cast<const char*>(data);
    m_guard = takeGuard();
    m_guard->lost.store(UINTPTR_MAX, std::memory_order_relaxed);
    m_guard->begin.store(reinterpret_cast<std::uintptr_t>(m_data), std::memory_order_release);
    m_guard->end.store(reinterpret_cast<std::uintptr_t>(m_data) + m_mapped,
                       std::memory_order_release);
}

MappedFile::~MappedFile() {
    if (m_guard) {
        m_guard->end.store(0, std::memory_order_release);
        m_guard->begin.store(0, std::memory_order_release);
        m_guard->taken.store(false, std::memory_order_release);
    }
    if (m_data)
        munmap(const_cast<char*>(m_data), std::size_t(m_mapped));
}

void MappedFile::mapIn(quint64 offset, quint64 size) const {
#ifdef MADV_POPULATE_READ
    const quint64 pageSize = quint64(sysconf(_SC_PAGESIZE));
    const quint64 begin = offset / pageSize * pageSize;
    if (offset >= m_mapped || size == 0)
        return;
    const quint64 end = std::min(offset + std::min(size, m_mapped - offset), m_mapped);
    (void)madvise(const_cast<char*>(m_data) + begin, std::size_t(end - begin), MADV_POPULATE_READ);
#else
    Q_UNUSED(offset);
    Q_UNUSED(size);
#endif
}

bool MappedFile::intact(quint64 end) const {
    if (!m_guard)
        return true;
    const std::uintptr_t lost = m_guard->lost.load(std::memory_order_acquire);
    return lost == UINTPTR_MAX || reinterpret_cast<std::uintptr_t>(m_data) + end <= lost;
}
