// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

struct MappedFileGuard;

/**
 * An open file mapped read-only, which a truncation cannot turn into a crash.
 *
 * Reading a page of a mapping that lies wholly past the end of its file
 * raises SIGBUS, as does a read error under a mapping. A handler installed
 * once per process answers such a fault inside a mapping of this class by
 * putting zero pages in place of the rest of the mapping and noting where
 * they start, so the read goes on and sees zeros; faults anywhere else go to
 * the handler that was installed before. A reader asks intact() whether the
 * bytes it just read came from the file.
 */
class MappedFile {
public:
    /** Maps size bytes of the open file fd; failed() tells whether that worked. */
    MappedFile(int fd, quint64 size);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /** errno of a failed mapping; 0 when mapped (or when size is 0). */
    int failed() const { return m_error; }
    const char* data() const { return m_data; }
    quint64 size() const { return m_size; }
    /** Whether the bytes before end are the file's, not zeros put in for pages it lost. */
    bool intact(quint64 end) const;
    /**
     * Maps the pages of the size bytes from offset on that are in memory
     * now, rather than at their first read: a hint, which fails never. Reads
     * ahead of time are dropped on pages not mapped yet.
     */
    void mapIn(quint64 offset, quint64 size) const;

private:
    const char* m_data = nullptr;
    quint64 m_size = 0;
    quint64 m_mapped = 0; // size rounded up to whole pages
    int m_error = 0;
    MappedFileGuard* m_guard = nullptr;
};
