// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <fcntl.h>
#include <sys/types.h>

/**
 * A folder that only the running user can change, as ssh wants ~/.ssh: the
 * user's own and writable by nobody else. Its files are reached through the
 * open folder, so that a name changed above it cannot lead elsewhere, never
 * through a link and never waiting on a FIFO, and are trusted on the same
 * terms: a regular file, the user's own, writable by nobody else.
 */
class PrivateFolder {
public:
    /** Makes path and every folder missing on the way to it, 0700 whatever the umask; 0 or the
     * errno. */
    static int make(const QString& path);

    /** Opens the folder at path (a link to a folder is followed) and checks it. */
    explicit PrivateFolder(const QString& path);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const QString& path() const { return m_path; }
    /** 0 when open, else the errno of opening it: ENOENT when there is none. */
    int error() const { return m_error; }
    /** Why it is not to be trusted ("PATH is owned by another user"); empty when it is, or is not
     * open. */
    const QString& distrust() const { return m_distrust; }
    /** Open, and to be trusted. */
    bool trusted() const { return m_fd >= 0 && m_distrust.isEmpty(); }

    enum class Found {
        Trusted,   // a regular file of the user's own, writable by nobody else
        None,      // no such file, or it could not be opened (see error)
        Damaged,   // a link, a FIFO, a folder: anything but a regular file
        Untrusted, // someone else's, or writable by others (see distrust)
    };
    /** A file opened in the folder, closed when this goes. */
    class File {
    public:
        File() = default;
        ~File();
        File(File&& other) noexcept;
        File& operator=(File&&) = delete;

        Found found = Found::None;
        int error = 0;
        QString distrust;

        /** The open file when it is to be trusted; -1 otherwise. */
        int fd() const { return m_fd; }
        /** Hands the file over, to be closed by the caller. */
        int release();

    private:
        friend class PrivateFolder;
        int m_fd = -1;
    };
    /**
     * Opens name, read-only unless flags say otherwise (O_CREAT with mode
     * makes it), without following a link or waiting on a FIFO.
     */
    File open(const QString& name, int flags = O_RDONLY, mode_t mode = 0600) const;

private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
    QString m_distrust;
};
