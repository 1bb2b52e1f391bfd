// SPDX-License-Identifier: MIT
#include "thesaurus/compiled/CompiledCache.h"

#include "thesaurus/compiled/CompiledCheck.h"
#include "thesaurus/compiled/CompiledThesaurus.h"
#include "thesaurus/compiled/ThesaurusCompiler.h"
#include "thesaurus/mythes/LabelTable.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "util/PrivateFolder.h"
#include "util/WholeFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

using namespace CompiledFormat;

namespace {

const QString extension = QStringLiteral(".compiled");
constexpr qint64 unusedDays = 30;
constexpr quint64 mebibyte = 1024 * 1024;

// canonicalFilePath() is empty for a file that does not exist; the path then stands as given.
// Otherwise links are followed, so one thesaurus reached by two names has one compiled copy.
QString resolved(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// An empty path or a file that cannot be examined gives the default stamp, so a thesaurus without
// an .idx still has a stamp to compare.
SourceStamp stampOf(const QString& path) {
    SourceStamp stamp;
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.size = quint64(status.st_size);
    stamp.modifiedSeconds = status.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
    stamp.inode = quint64(status.st_ino);
    stamp.device = quint64(status.st_dev);
    return stamp;
}

// Inode and device are compared too, so that a file put in place of another with the same size and
// time still counts as changed.
bool sameStamp(const SourceStamp& a, const SourceStamp& b) {
    return a.size == b.size && a.modifiedSeconds == b.modifiedSeconds &&
           a.modifiedNanoseconds == b.modifiedNanoseconds && a.inode == b.inode &&
           a.device == b.device;
}

// The paths are resolved before they are stamped; open() resolves its own paths the same way
// before comparing them with those in the compiled file.
ThesaurusCompiler::Sources sourcesOf(const ThesaurusFiles& files) {
    ThesaurusCompiler::Sources sources;
    sources.datPath = resolved(files.datPath);
    sources.idxPath = files.idxPath.isEmpty() ? QString() : resolved(files.idxPath);
    sources.dat = stampOf(sources.datPath);
    sources.idx = stampOf(sources.idxPath);
    return sources;
}

// The first lines of a marker: the sources it gave up on.
QByteArray stampLines(const ThesaurusCompiler::Sources& sources) {
    // One line per source, such as "dat 1200 1700000000.5 42 2049": size, seconds and nanoseconds,
    // inode, device. The nanoseconds are not padded, as gaveUp() only compares the lines byte for
    // byte. A change to this layout makes earlier markers count for nothing.
    QByteArray lines;
    for (const auto& [name, stamp] : {std::pair{"dat", sources.dat}, {"idx", sources.idx}})
        lines += QByteArray(name) + ' ' + QByteArray::number(stamp.size) + ' ' +
                 QByteArray::number(stamp.modifiedSeconds) + '.' +
                 QByteArray::number(stamp.modifiedNanoseconds) + ' ' +
                 QByteArray::number(stamp.inode) + ' ' + QByteArray::number(stamp.device) + '\n';
    return lines;
}

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The format's version and the label table's digest: "v1-0a1b2c3d".
QString versionOf(const LabelTable& table) {
    // The name carries the low 32 bits of the digest as eight hex digits; open() compares the
    // digest itself with the one in the header.
    return QStringLiteral("v%1-%2")
        .arg(formatVersion)
        .arg(QString::number(CompiledCache::tablesDigest(table) & 0xffffffff, 16)
                 .rightJustified(8, u'0'));
}

// The address space the process holds now.
quint64 addressSpaceHeld() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The first field of statm is the total size in pages, hence the multiplication by the page
    // size. When the file cannot be opened the answer is 0.
    return statm.readLine().split(' ').value(0).toULongLong() * quint64(::sysconf(_SC_PAGESIZE));
}

// The process's soft limit on its address space, lowered to most while this
// lives: what follows a compile that ran out of it has the room it had
// before.
class AddressSpaceLimit {
public:
    // The limit is never raised: with a soft limit of 8 GiB and most at 3 GiB it becomes 3 GiB,
    // with a soft limit of 2 GiB it stays there. The hard limit is left alone, so the destructor
    // may put the old soft limit back. Without most, nothing is changed or restored.
    explicit AddressSpaceLimit(std::optional<quint64> most) {
        if (!most || ::getrlimit(RLIMIT_AS, &m_before) != 0)
            return;
        rlimit lowered = m_before;
        lowered.rlim_cur = std::min<rlim_t>(m_before.rlim_cur, rlim_t(*most));
        m_lowered = ::setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceLimit() {
        if (m_lowered)
            ::setrlimit(RLIMIT_AS, &m_before);
    }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit m_before{};
    bool m_lowered = false;
};

// Reads files whole under limits and writes their compiled copy to path.
void compileTo(const QString& path, const ThesaurusFiles& files, const QString& labelLanguage,
               const ThesaurusCompiler::Sources& sources, const CompiledCache::Limits& limits) {
    const quint64 largest = CompiledCache::maxCompiledSize(sources.dat.size + sources.idx.size);
    try {
        // Declared inside the try block, so that it is undone before the bad_alloc handler below
        // builds its message.
        const AddressSpaceLimit limit(limits.addressSpace);
        // Mapped: every entry is read once, and the process ends soon after.
        auto reader = std::make_unique<MyThesReader>(
            files.datPath, files.idxPath, MyThesReader::EntryAccess::Mapping, labelLanguage);
        const CompiledSections file = ThesaurusCompiler::compile(
            *reader, sources,
            CompiledCache::tablesDigest(*LabelTable::forThesaurus(labelLanguage, files.datPath)),
            largest);
        // Its tables go before the file is written, and the memory they free holds
        // the written pages: memory a process has just freed is handed out warm,
        // where fresh memory costs a virtual machine dear. Against freeing them
        // after, compiling English took 0.951 of the CPU time (quartiles 0.818 to
        // 1.060, 300 pairs of `script/bench --compile --before` such a build;
        // 0.978 in a run of 150): no gain to tell.
        reader.reset();
        // The finished size is summed and checked before anything is written, so a copy above the
        // bound never reaches the cache folder.
        quint64 size = 0;
        for (const std::span<const char> piece : file.pieces())
            size += piece.size();
        if (size > largest)
            throw ThesaurusCompiler::TooLarge(largest);
        if (const int error = WholeFileWriter::write(path, file.pieces()); error != 0)
            throw CompiledCache::Unwritable(QStringLiteral("%1: %2")
                                                .arg(QFileInfo(path).path(), systemMessage(error))
                                                .toStdString());
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported in words, as compile() puts the text into the marker.
        // A limit of 2147483648 bytes reads as 2048 MiB.
        throw std::runtime_error(
            limits.addressSpace
                ? QStringLiteral("it needs more than the %1 MiB of address space a compile may "
                                 "take")
                      .arg(*limits.addressSpace / mebibyte)
                      .toStdString()
                : std::string("out of memory"));
    }
}

} // namespace

CompiledCache::Limits CompiledCache::detachedLimits(const ThesaurusFiles& files) {
    const ThesaurusCompiler::Sources sources = sourcesOf(files);
    // The system's limit counts the whole address space, so what the process holds already is
    // added to the allowance for the compile. Sources of 100 MiB get the floor of 1024 MiB, as
    // four times their size is only 400; sources of 300 MiB get 1200 MiB.
    return {addressSpaceHeld() +
            std::max<quint64>(1024 * mebibyte, 4 * (sources.dat.size + sources.idx.size))};
}

quint64 CompiledCache::maxCompiledSize(quint64 sourceBytes) {
    // One and a half times the sources plus 64 KiB, which leaves room for fixed parts when the
    // sources are tiny: 1,000,000 bytes allow 1,565,536.
    return sourceBytes + sourceBytes / 2 + 64 * 1024;
}

QString CompiledCache::folderIn(const QString& cacheHome) {
    return cacheHome + QStringLiteral("/verbaloom");
}

CompiledCache::CompiledCache(QString folder)
    : m_folder(std::move(folder)) {}

// Taken over the table's rows, so a changed label gives another digest: pathFor() then names
// another file, and open() turns down a header with the old one.
quint64 CompiledCache::tablesDigest(const LabelTable& table) {
    const QByteArray& rows = table.rows();
    return XXH3_64bits(rows.constData(), std::size_t(rows.size()));
}

// The name is derived from the resolved paths and the label language, never from the contents of
// the sources. A changed thesaurus therefore keeps its name, and the next compile replaces the
// stale copy instead of adding another.
QString CompiledCache::pathFor(const ThesaurusFiles& files, const QString& labelLanguage) const {
    const std::shared_ptr<const LabelTable> table =
        LabelTable::forThesaurus(labelLanguage, files.datPath);
    // The zero bytes keep the three parts apart, as a path cannot contain one: "ab" with "c" and
    // "a" with "bc" would otherwise be hashed alike.
    const QByteArray sources = QFile::encodeName(resolved(files.datPath)) + '\0' +
                               QFile::encodeName(resolved(files.idxPath)) + '\0' +
                               table->language().toUtf8();
    const quint64 place = XXH3_64bits(sources.constData(), std::size_t(sources.size()));
    QString stem = QFileInfo(files.datPath).completeBaseName();
    // removeStale() splits names at full stops and expects five parts, so the stem may hold none:
    // "th.v2.dat" gives "th_v2".
    stem.replace(u'.', u'_');
    // All parts are filled in by one arg() call, so a percent sign in the folder or stem is not
    // taken for a place marker. A name looks like
    // "th_v2.de_DE.0123456789abcdef.v1-0a1b2c3d.compiled".
    return QStringLiteral("%1/%2.%3.%4.%5%6")
        .arg(m_folder, stem,
             table->language().isEmpty() ? QStringLiteral("all") : table->language(),
             QString::number(place, 16).rightJustified(16, u'0'), versionOf(*table), extension);
}

// Hands out the compiled copy only if it was made from just these sources and this label table.
// Otherwise it returns nullptr, on which the server registration reads the text instead. distrust
// may be null, and is set only when the folder or the file could not be used.
std::unique_ptr<CompiledThesaurus> CompiledCache::open(const ThesaurusFiles& files,
                                                       const QString& labelLanguage,
                                                       QString* distrust) const {
    const QString path = pathFor(files, labelLanguage);
    const PrivateFolder folder(m_folder);
    if (!folder.distrust().isEmpty()) {
        if (distrust)
            *distrust = folder.distrust();
        return nullptr;
    }
    // Has to live until the copy is mapped below, since the /proc/self/fd path leads somewhere
    // only while the descriptor is open.
    const PrivateFolder::File file = folder.open(QFileInfo(path).fileName());
    if (file.fd() < 0) {
        if (distrust)
            *distrust = file.distrust;
        return nullptr;
    }
    // The file checked is the file mapped: opened again through its
    // descriptor, as its name could lead to another file by now.
    std::unique_ptr<CompiledThesaurus> compiled =
        CompiledThesaurus::open(QStringLiteral("/proc/self/fd/%1").arg(file.fd()), nullptr, path);
    if (!compiled)
        return nullptr;
    const CompiledHeader& header = compiled->header();
    const QString dat = resolved(files.datPath);
    const QString idx = files.idxPath.isEmpty() ? QString() : resolved(files.idxPath);
    // The name holds just a hash of the paths, so the paths in the file are compared in full. The
    // stamps are taken anew here, so an edit to the .dat or .idx since the compile makes the copy
    // unusable.
    if (compiled->datPath() != dat || compiled->idxPath() != idx ||
        !sameStamp(header.dat, stampOf(dat)) || !sameStamp(header.idx, stampOf(idx)) ||
        header.tablesDigest !=
            tablesDigest(*LabelTable::forThesaurus(labelLanguage, files.datPath)))
        return nullptr;
    // Marked as used, at most once a day, for removeStale() in other builds;
    // the whole file is read for it first, by a process of its own.
    const QFileInfo info(path);
    // daysTo() counts midnights passed, not spans of 24 hours: a copy marked at 23:55 is due again
    // at 00:05.
    if (info.lastModified().daysTo(QDateTime::currentDateTime()) >= 1)
        CompiledCheck::touchOrRemoveDetached(path);
    return compiled;
}

// Makes the folder and file checks of open() without mapping anything or comparing stamps, for a
// caller that wants only the reason. Empty when neither check has an objection.
QString CompiledCache::distrust(const ThesaurusFiles& files, const QString& labelLanguage) const {
    const PrivateFolder folder(m_folder);
    if (!folder.distrust().isEmpty())
        return folder.distrust();
    return folder.open(QFileInfo(pathFor(files, labelLanguage)).fileName()).distrust;
}

// Tells whether a compile of these very sources has failed before. Once the .dat or .idx changes,
// its stamp line differs from the marker's and the answer is false again.
bool CompiledCache::gaveUp(const ThesaurusFiles& files, const QString& labelLanguage) const {
    const PrivateFolder folder(m_folder);
    const PrivateFolder::File marker =
        folder.open(QFileInfo(pathFor(files, labelLanguage)).fileName() + failedMark);
    if (marker.fd() < 0)
        return false;
    const QByteArray expected = stampLines(sourcesOf(files));
    // Only as many bytes as the stamp lines take are read; the explanation that follows them in
    // the marker is for people and has no part in the comparison.
    QByteArray read(expected.size(), '\0');
    qsizetype done = 0;
    while (done < read.size()) {
        const ssize_t n = ::read(marker.fd(), read.data() + done, std::size_t(read.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A marker shorter than the expected lines, or one that cannot be read, does not count as
        // having given up.
        if (n <= 0)
            return false;
        done += n;
    }
    return read == expected;
}

// Named after the compiled file, so compiles of different thesauri do not wait for each other.
// Nothing is held until take() is called on the result.
CompileLock CompiledCache::lock(const ThesaurusFiles& files, const QString& labelLanguage) const {
    return CompileLock(m_folder, QFileInfo(pathFor(files, labelLanguage)).fileName());
}

// Takes no lock itself; lock() is there for the caller. The folder checks come before the try
// block, so a failure in them leaves no marker and the next run may try again.
QString CompiledCache::compile(const ThesaurusFiles& files, const QString& labelLanguage,
                               const Limits& limits) const {
    const QString path = pathFor(files, labelLanguage);
    if (const int error = PrivateFolder::make(m_folder); error != 0)
        throw Unwritable(
            QStringLiteral("%1: %2").arg(m_folder, systemMessage(error)).toStdString());
    {
        const PrivateFolder folder(m_folder);
        if (folder.error() != 0)
            throw Unwritable(QStringLiteral("%1: %2")
                                 .arg(m_folder, systemMessage(folder.error()))
                                 .toStdString());
        const QString distrust = !folder.distrust().isEmpty()
                                     ? folder.distrust()
                                     : folder.open(QFileInfo(path).fileName()).distrust;
        if (!distrust.isEmpty())
            throw Untrusted(distrust.toStdString());
    }
    // Done only after the folder has passed the checks above, since it deletes files there.
    removeStale();
    // Stamped before reading: a source that changes meanwhile makes the file stale.
    const ThesaurusCompiler::Sources sources = sourcesOf(files);
    const QString marker = path + failedMark;
    try {
        compileTo(path, files, labelLanguage, sources, limits);
    } catch (const std::exception& failure) {
        // Not tried again until the sources change: a compile that cannot
        // succeed would otherwise be started by every run.
        const QByteArray text =
            stampLines(sources) + QStringLiteral("The compile of %1 gave up: %2\n")
                                      .arg(sources.datPath, QString::fromUtf8(failure.what()))
                                      .toUtf8();
        WholeFileWriter::write(marker, {std::span<const char>(text.constData(), text.size())});
        // The marker is for later runs; the caller of this one still gets the original failure.
        throw;
    }
    // A marker from an earlier failure no longer holds once the compile has succeeded. When there
    // is none, the call does nothing.
    QFile::remove(marker);
    return path;
}

// Clears out three kinds of leftovers: part files of stopped compiles, compiled copies and markers
// of other versions, and lock files long unused. Names that fit none of these patterns are left
// alone.
void CompiledCache::removeStale() const {
    const QDateTime now = QDateTime::currentDateTime();
    for (const QFileInfo& file : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = file.fileName();
        if (const std::optional<qint64> writer = WholeFileWriter::partWriter(name)) {
            // Named but never renamed: its compile was stopped between the two.
            if ((::kill(pid_t(*writer), 0) != 0 && errno == ESRCH) ||
                file.lastModified().secsTo(now) > 3600)
                QFile::remove(file.filePath());
            continue;
        }
        // stem.language.place.version.compiled, and its marker
        QString compiled = name;
        // With its mark cut off, a marker has the same five parts as the copy it stands for, and
        // is judged by the same rule.
        if (compiled.endsWith(failedMark))
            compiled.chop(failedMark.size());
        const QStringList parts = compiled.split(u'.');
        if (parts.size() != 5 || !compiled.endsWith(extension))
            continue;
        // Undoes the "all" pathFor() writes for an empty language, so that the version is worked
        // out from the matching table.
        const QString language = parts[1] == QStringLiteral("all") ? QString() : parts[1];
        // Both conditions must hold. A copy of the current version stays however old it is, and
        // one of another version stays until it has gone 30 days without being marked as used, as
        // another build may still read it.
        if (parts[3] != versionOf(*LabelTable::forLanguage(language)) &&
            file.lastModified().daysTo(now) >= unusedDays)
            QFile::remove(file.filePath());
    }
    // A compile touches its lock file each time it takes it.
    const QDir locks(m_folder + u'/' + CompileLock::folderName);
    for (const QFileInfo& file : locks.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (file.lastModified().daysTo(now) < unusedDays)
            continue;
        // Without O_NOFOLLOW a link would lead to some other file, and without O_NONBLOCK opening
        // a named pipe could hang here.
        const int fd = ::open(QFile::encodeName(file.filePath()).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // The file goes only if its lock can be had at once, so one held by a running compile is
        // kept. A process that opened it just before and gets the lock afterwards notices in
        // CompileLock::take() that the name no longer leads to its file, and opens a new one.
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QFile::remove(file.filePath());
        // Closed after the removal, so the lock is held until the name is gone.
        if (fd >= 0)
            ::close(fd);
    }
}
