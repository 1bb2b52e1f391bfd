#include "thesaurus/FileSnapshot.h"

#include "thesaurus/LargeAllocation.h"
#include "thesaurus/ThesaurusFileError.h"

#include <QFile>

#include <limits>

FileSnapshot::FileSnapshot(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ThesaurusFileError(path, 0,
                                 QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    const qint64 expected = file.size();
    if (expected < 0 || quint64(expected) > quint64(std::numeric_limits<qsizetype>::max()) / 2)
        throw ThesaurusFileError(path, 0, QStringLiteral("is too large to read"));
    m_data.reset(static_cast<char*>(allocateLarge(std::size_t(expected))));
    if (!m_data)
        throw ThesaurusFileError(path, 0, QStringLiteral("does not fit into memory"));
    // A file that shrinks meanwhile gives fewer bytes; one that grows is cut at
    // the size seen at the start. Either way the snapshot stays self-consistent.
    std::size_t total = 0;
    while (total < std::size_t(expected)) {
        const qint64 got = file.read(m_data.get() + total, expected - qint64(total));
        if (got < 0)
            throw ThesaurusFileError(path, 0,
                                     QStringLiteral("cannot be read (%1)").arg(file.errorString()));
        if (got == 0)
            break;
        total += std::size_t(got);
    }
    m_size = total;
}
