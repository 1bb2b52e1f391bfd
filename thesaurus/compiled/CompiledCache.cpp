// SPDX-License-Identifier: MIT
#include "thesaurus/compiled/CompiledCache.h"

#include "thesaurus/compiled/CompiledThesaurus.h"
#include "thesaurus/compiled/ThesaurusCompiler.h"
#include "thesaurus/mythes/LabelTable.h"
#include "thesaurus/mythes/MyThesReader.h"
#include "util/WholeFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

using namespace CompiledFormat;

namespace {

const QString extension = QStringLiteral(".compiled");
constexpr qint64 unusedDays = 30;

QString resolved(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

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

bool sameStamp(const SourceStamp& a, const SourceStamp& b) {
    return a.size == b.size && a.modifiedSeconds == b.modifiedSeconds &&
           a.modifiedNanoseconds == b.modifiedNanoseconds && a.inode == b.inode &&
           a.device == b.device;
}

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The format's version and the label table's digest: "v1-0a1b2c3d".
QString versionOf(const LabelTable& table) {
    return QStringLiteral("v%1-%2")
        .arg(formatVersion)
        .arg(QString::number(CompiledCache::tablesDigest(table) & 0xffffffff, 16)
                 .rightJustified(8, u'0'));
}

} // namespace

QString CompiledCache::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/verbaloom");
}

CompiledCache::CompiledCache(QString folder)
    : m_folder(std::move(folder)) {}

quint64 CompiledCache::tablesDigest(const LabelTable& table) {
    const QByteArray& rows = table.rows();
    return XXH3_64bits(rows.constData(), std::size_t(rows.size()));
}

QString CompiledCache::pathFor(const ThesaurusFiles& files, const QString& labelLanguage) const {
    const std::shared_ptr<const LabelTable> table =
        LabelTable::forThesaurus(labelLanguage, files.datPath);
    const QByteArray sources = QFile::encodeName(resolved(files.datPath)) + '\0' +
                               QFile::encodeName(resolved(files.idxPath)) + '\0' +
                               table->language().toUtf8();
    const quint64 place = XXH3_64bits(sources.constData(), std::size_t(sources.size()));
    QString stem = QFileInfo(files.datPath).completeBaseName();
    stem.replace(u'.', u'_');
    return QStringLiteral("%1/%2.%3.%4.%5%6")
        .arg(m_folder, stem,
             table->language().isEmpty() ? QStringLiteral("all") : table->language(),
             QString::number(place, 16).rightJustified(16, u'0'), versionOf(*table), extension);
}

std::unique_ptr<CompiledThesaurus> CompiledCache::open(const ThesaurusFiles& files,
                                                       const QString& labelLanguage) const {
    const QString path = pathFor(files, labelLanguage);
    std::unique_ptr<CompiledThesaurus> compiled = CompiledThesaurus::open(path);
    if (!compiled)
        return nullptr;
    const CompiledHeader& header = compiled->header();
    const QString dat = resolved(files.datPath);
    const QString idx = files.idxPath.isEmpty() ? QString() : resolved(files.idxPath);
    if (compiled->datPath() != dat || compiled->idxPath() != idx ||
        !sameStamp(header.dat, stampOf(dat)) || !sameStamp(header.idx, stampOf(idx)) ||
        header.tablesDigest !=
            tablesDigest(*LabelTable::forThesaurus(labelLanguage, files.datPath)))
        return nullptr;
    // Marked as used, at most once a day, for removeStale() in other builds.
    const QFileInfo info(path);
    if (info.lastModified().daysTo(QDateTime::currentDateTime()) >= 1)
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
    return compiled;
}

QString CompiledCache::compile(const ThesaurusFiles& files, const QString& labelLanguage) const {
    if (!QDir().mkpath(m_folder))
        throw Unwritable(
            QStringLiteral("%1: the folder cannot be made").arg(m_folder).toStdString());
    ThesaurusCompiler::Sources sources;
    sources.datPath = resolved(files.datPath);
    sources.idxPath = files.idxPath.isEmpty() ? QString() : resolved(files.idxPath);
    // Stamped before reading: a source that changes meanwhile makes the file stale.
    sources.dat = stampOf(sources.datPath);
    sources.idx = stampOf(sources.idxPath);
    // Mapped: every entry is read once, and the process ends soon after.
    auto reader = std::make_unique<MyThesReader>(files.datPath, files.idxPath,
                                                 MyThesReader::EntryAccess::Mapping, labelLanguage);
    const CompiledSections file = ThesaurusCompiler::compile(
        *reader, sources, tablesDigest(*LabelTable::forThesaurus(labelLanguage, files.datPath)));
    // Its tables go before the file is written, and the memory they free holds
    // the written pages: memory a process has just freed is handed out warm,
    // where fresh memory costs a virtual machine dear. Against freeing them
    // after, compiling English took 0.951 of the CPU time (quartiles 0.818 to
    // 1.060, 300 pairs of `script/bench --compile --before` such a build;
    // 0.978 in a run of 150): no gain to tell.
    reader.reset();
    const QString path = pathFor(files, labelLanguage);
    if (const int error = WholeFileWriter::write(path, file.pieces()); error != 0)
        throw Unwritable(
            QStringLiteral("%1: %2").arg(m_folder, systemMessage(error)).toStdString());
    return path;
}

void CompiledCache::removeStale() const {
    const QDateTime now = QDateTime::currentDateTime();
    for (const QFileInfo& file : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = file.fileName();
        if (name.contains(extension + WholeFileWriter::partMark)) {
            // Named but never renamed: its compile was stopped between the two.
            if (file.lastModified().secsTo(now) > 3600)
                QFile::remove(file.filePath());
            continue;
        }
        // stem.language.place.version.compiled
        const QStringList parts = name.split(u'.');
        if (parts.size() != 5 || !name.endsWith(extension))
            continue;
        const QString language = parts[1] == QStringLiteral("all") ? QString() : parts[1];
        if (parts[3] != versionOf(*LabelTable::forLanguage(language)) &&
            file.lastModified().daysTo(now) >= unusedDays)
            QFile::remove(file.filePath());
    }
}
