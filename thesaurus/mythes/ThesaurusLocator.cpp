// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/ThesaurusLocator.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Expands a '*' in one path component against the directories that exist.
QStringList expand(const QString& pattern) {
    if (!pattern.contains(u'*'))
        return {pattern};
    const QStringList parts = pattern.split(u'/');
    QStringList bases{QString()};
    for (const QString& part : parts) {
        QStringList next;
        for (const QString& base : bases) {
            if (!part.contains(u'*')) {
                next.append(QDir::cleanPath(base + u'/' + part));
                continue;
            }
            const QDir dir(base);
            const QStringList names =
                dir.entryList({part}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& name : names)
                next.append(QDir::cleanPath(base + u'/' + name));
        }
        bases = next;
    }
    return bases;
}

QString idxBeside(const QString& datPath) {
    QString idx = datPath;
    if (idx.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        idx.chop(4);
    idx += QStringLiteral(".idx");
    return QFileInfo(idx).isFile() ? idx : QString();
}

} // namespace

QStringList ThesaurusLocator::defaultSearchPatterns() {
    return {QStringLiteral("/usr/share/mythes"),
            QStringLiteral("/usr/share/myspell/dicts"),
            QStringLiteral("/usr/share/hunspell"),
            QStringLiteral("/usr/local/share/mythes"),
            QStringLiteral("/usr/lib/libreoffice/share/extensions/dict-en"),
            QStringLiteral("/opt/libreoffice*/share/extensions/dict-en")};
}

QStringList ThesaurusLocator::datFileNames() {
    return {QStringLiteral("th_en_US_v2.dat"), QStringLiteral("th_en_US.dat")};
}

std::optional<ThesaurusFiles> ThesaurusLocator::find(const QStringList& patterns) {
    for (const QString& pattern : patterns) {
        for (const QString& dir : expand(pattern)) {
            for (const QString& name : datFileNames()) {
                const QString dat = dir + u'/' + name;
                if (QFileInfo(dat).isFile())
                    return forDatFile(dat);
            }
        }
    }
    return std::nullopt;
}

ThesaurusFiles ThesaurusLocator::forDatFile(const QString& datPath) {
    return {datPath, idxBeside(datPath)};
}

QString ThesaurusLocator::notFoundMessage(const QStringList& patterns) {
    QStringList names;
    for (QString name : datFileNames()) {
        names.append(name);
        name.chop(4);
        names.append(name + QStringLiteral(".idx"));
    }
    return QStringLiteral("No English thesaurus found: looked for %1 in %2. "
                          "Debian's package mythes-en-us provides them "
                          "(sudo apt-get install mythes-en-us)")
        .arg(names.join(QStringLiteral(", ")), patterns.join(QStringLiteral(", ")));
}
