// SPDX-License-Identifier: MIT
// verbaloom-brand: shows or changes the footer link address stored in a built
// Verbaloom program, for resellers who ship it under their own address.

#include "app/brand/BrandingImage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int exitRefused = 1;
constexpr int exitUsage = 2;

// The address limit, accepted schemes and size limit are written out here by hand; keep them in
// step with MaxValueSize, isAcceptedLinkAddress() and maxProgramSize.
const QString usage = QStringLiteral(
    "Usage:\n"
    "  verbaloom-brand show PROGRAM\n"
    "      Prints the footer link address stored in PROGRAM (an empty line\n"
    "      when it has none).\n"
    "  verbaloom-brand set-link PROGRAM URL [-o OUT]\n"
    "      Stores URL as the footer link address, in PROGRAM itself or in a\n"
    "      copy written to OUT. URL must start with http://, https://, mailto,\n"
    "      file: or ftp:// (or be empty, which shows no link) and take at most\n"
    "      254 bytes. The file is replaced only once the new one is complete.\n"
    "      In place, PROGRAM keeps its owner, group and mode (set-user-ID and\n"
    "      set-group-ID bits too) as far as the system allows; whatever cannot\n"
    "      be kept is named on standard error, and a set-ID bit is dropped when\n"
    "      its owner or group could not be kept. OUT gets PROGRAM's read, write\n"
    "      and execute permissions.\n"
    "      Links: when PROGRAM (or OUT) is a symbolic link, the file it points\n"
    "      to is replaced and the link stays. The file is replaced by a new one,\n"
    "      so other hard links to it keep the old content and link address.\n"
    "  verbaloom-brand --help | --version\n"
    "PROGRAM must be a regular file of at most 256 MiB, and OUT, where it exists,\n"
    "a regular file.\n"
    "Exit status: 0 done, 1 refused or failed (nothing was changed), 2 bad usage.\n");

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Ends the command: main() catches the exception, reads its text back as UTF-8 and exits with
// exitRefused.
[[noreturn]] void refuse(const QString& message) {
    throw std::runtime_error(message.toUtf8().toStdString());
}

// Far beyond any build of the program, and small enough to hold in memory.
constexpr qint64 maxProgramSize = qint64(256) << 20;

// strerror() answers in the locale's encoding, not necessarily UTF-8.
QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The contents together with the status of the very file they were read from, which writeProgram()
// needs for the mode and owner.
struct ProgramFile {
    QByteArray bytes;
    struct stat status {};
};

ProgramFile readProgram(const QString& path) {
    // Opened without waiting, so that a FIFO is refused instead of blocking us.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        refuse(QStringLiteral("%1: cannot read: %2").arg(path, systemError(errno)));
    QFile file;
    // From a successful open on, the QFile closes the descriptor, also when refuse() throws. After
    // a failed one it is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        refuse(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    }
    ProgramFile program;
    // Asks the open descriptor, not the path, so the checks hold for the file being read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &program.status) != 0)
        refuse(QStringLiteral("%1: cannot read: %2").arg(path, systemError(errno)));
    if (!S_ISREG(program.status.st_mode))
        refuse(QStringLiteral("%1: not a regular file").arg(path));
    const auto tooLarge = [&path] {
        refuse(QStringLiteral("%1: larger than %2 MiB, too large for a program")
                   .arg(path)
                   .arg(maxProgramSize >> 20));
    };
    if (program.status.st_size > maxProgramSize)
        tooLarge();
    // The size may change while we read: never hold more than the limit.
    program.bytes.reserve(qsizetype(program.status.st_size));
    char chunk[1 << 16];
    for (;;) {
        const qint64 count = file.read(chunk, sizeof chunk);
        if (count < 0)
            refuse(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
        if (count == 0)
            break;
        // Tested before the append, so a file that grows after fstat() is refused without its
        // excess being stored.
        if (program.bytes.size() + count > maxProgramSize)
            tooLarge();
        program.bytes.append(chunk, qsizetype(count));
    }
    return program;
}

// Gives the new file the old one's owner, group and mode where the system
// allows. A set-ID bit goes when its owner or group could not be kept, so
// that it never grants someone else's rights. Returns what was not kept.
QStringList keepOwnerAndMode(int fd, const struct stat& old) {
    QStringList lost;
    // The permission bits plus set-user-ID, set-group-ID and sticky. dropping() may clear bits in
    // this copy before it is applied.
    mode_t mode = old.st_mode & 07777;
    // Does two things at once: clears the bit in the mode, and returns the remark for the message,
    // which is empty when the bit was not set.
    const auto dropping = [&mode](mode_t bit, const char* name) {
        const bool had = mode & bit;
        mode &= ~bit;
        return had ? QStringLiteral(" (so the %1 bit is dropped)").arg(QLatin1StringView(name))
                   : QString();
    };
    // The owner comes before the mode because changing the owner can clear the set-ID bits, which
    // fchmod() then puts back.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Saved because the second fchown() may overwrite errno.
        const int ownerError = errno;
        // An owner of -1 means "leave unchanged", so this tries for the group alone, which a user
        // without root rights may still be allowed to set. With mode 06755, keeping only the group
        // leaves 02755; keeping neither leaves 0755.
        if (::fchown(fd, uid_t(-1), old.st_gid) != 0)
            lost << QStringLiteral("its group (gid %1): %2%3")
                        .arg(old.st_gid)
                        .arg(systemError(errno), dropping(S_ISGID, "set-group-ID"));
        lost << QStringLiteral("its owner (uid %1): %2%3")
                    .arg(old.st_uid)
                    .arg(systemError(ownerError), dropping(S_ISUID, "set-user-ID"));
    }
    if (::fchmod(fd, mode) != 0)
        refuse(QStringLiteral("cannot set the mode %1: %2")
                   .arg(mode, 4, 8, QLatin1Char('0'))
                   .arg(systemError(errno)));
    // The system may clear set-group-ID without a word.
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        refuse(QStringLiteral("cannot read the new file's mode: %1").arg(systemError(errno)));
    // Bits that were asked for but are absent from the file: asking for 02755 and finding 0755
    // reports 2000.
    if (const mode_t cleared = mode & ~(now.st_mode & 07777))
        lost << QStringLiteral("the mode bits %1").arg(cleared, 4, 8, QLatin1Char('0'));
    return lost;
}

// Through a temporary file in the target's folder and a rename, so the target
// is either the old file or the complete new one. Unbuffered, so that a failed
// write reports the system's reason.
void writeProgram(const QString& path, const QByteArray& bytes, const struct stat& program,
                  bool inPlace) {
    // Renaming over a FIFO or a device (as root, /dev/null) would replace it.
    struct stat target {};
    // stat() follows symbolic links, so the file behind a link is judged. A target that does not
    // exist yet passes.
    if (::stat(QFile::encodeName(path).constData(), &target) == 0 && !S_ISREG(target.st_mode))
        refuse(QStringLiteral("%1: not a regular file").arg(path));
    // Until commit() the data sits in a temporary file, which is discarded when any step below
    // throws.
    QSaveFile file(path);
    const auto fail = [&path](const QString& reason) {
        refuse(QStringLiteral("%1: cannot write: %2").arg(path, reason));
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file.errorString());
    // A write may take only part of the data, so the loop goes on from where it stopped. A count
    // of 0 is a failure too, or the loop could run forever.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        if (count <= 0)
            fail(file.errorString());
        done += qsizetype(count);
    }
    QStringList lost;
    // The mode is set on the temporary file, so the target never appears under its name with the
    // wrong permissions. The messages thrown here lack the path, which fail() adds.
    try {
        if (inPlace) {
            lost = keepOwnerAndMode(file.handle(), program);
        } else if (::fchmod(file.handle(), program.st_mode & 0777) != 0) {
            refuse(QStringLiteral("cannot set the mode: %1").arg(systemError(errno)));
        }
    } catch (const std::runtime_error& failure) {
        fail(QString::fromUtf8(failure.what()));
    }
    if (!file.commit())
        fail(file.errorString());
    // Told only after the commit, when the new file is really in place. These are warnings and
    // leave the exit status at 0.
    for (const QString& what : lost)
        err() << "verbaloom-brand: " << path << ": could not keep " << what << Qt::endl;
}

// Like setLink(), returns -1 for a wrong number of arguments, which main() answers with the usage
// text.
int show(const QStringList& args) {
    if (args.size() != 1)
        return -1;
    const QString& program = args[0];
    const BrandingImage image(readProgram(program).bytes);
    // Only link() is wrapped, because its messages do not name the program while those of
    // readProgram() already do.
    try {
        out() << image.link() << Qt::endl;
    } catch (const std::runtime_error& failure) {
        refuse(QStringLiteral("%1: %2").arg(program, QString::fromUtf8(failure.what())));
    }
    return 0;
}

// Takes its own copy of the arguments, since the -o pair is cut out of it.
int setLink(QStringList args) {
    QString output;
    // The option may stand anywhere: "PROGRAM -o OUT URL" becomes "PROGRAM URL". A second -o stays
    // in the list and makes the count wrong.
    const qsizetype option = args.indexOf(QStringLiteral("-o"));
    if (option >= 0) {
        if (option + 1 >= args.size())
            return -1;
        output = args[option + 1];
        args.remove(option, 2);
    }
    if (args.size() != 2)
        return -1;
    const QString& program = args[0];
    const QString& url = args[1];
    // Canonical paths resolve links, so an OUT that leads to PROGRAM by another name counts as in
    // place and keeps owner and mode. For an OUT that does not exist the path is empty and differs
    // from that of an existing PROGRAM.
    const bool inPlace = output.isEmpty() || QFileInfo(output).canonicalFilePath() ==
                                                 QFileInfo(program).canonicalFilePath();
    if (output.isEmpty())
        output = program;

    ProgramFile file = readProgram(program);
    // Only the bytes are moved out; file.status is still needed for the write.
    BrandingImage image(std::move(file.bytes));
    try {
        image.setLink(url);
    } catch (const std::runtime_error& failure) {
        refuse(QStringLiteral("%1: %2").arg(program, QString::fromUtf8(failure.what())));
    }
    // Nothing on disk has been touched before this call, so a refused address or an unreadable
    // program changes no file.
    writeProgram(output, image.bytes(), file.status, inPlace);
    out() << output << ": link set to " << url << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);

    // Looked for among all arguments before the command is read, so "set-link PROGRAM --help"
    // prints the help and writes nothing.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out() << usage;
        return 0;
    }
    if (args.contains(QStringLiteral("--version"))) {
        out() << "verbaloom-brand " VERBALOOM_VERSION << Qt::endl;
        return 0;
    }
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    try {
        // Stays negative for a missing or unknown command, which then ends like a wrong argument
        // count.
        int result = -1;
        if (command == QLatin1StringView("show"))
            result = show(args);
        else if (command == QLatin1StringView("set-link"))
            result = setLink(args);
        if (result < 0) {
            err() << usage;
            return exitUsage;
        }
        return result;
    } catch (const std::exception& failure) {
        err() << "verbaloom-brand: " << QString::fromUtf8(failure.what()) << Qt::endl;
        return exitRefused;
    }
}
