// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/ThesaurusLocator.h"

#include "util/XdgFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Expands a '*' in one path component against the directories that exist.
QStringList expand(const QString& pattern) {
    // A pattern without a '*' comes back as it is, whether or not the directory exists, so callers
    // test what they get.
    if (!pattern.contains(u'*'))
        return {pattern};
    const QStringList parts = pattern.split(u'/');
    QStringList bases{QString()};
    for (const QString& part : parts) {
        QStringList next;
        for (const QString& base : bases) {
            if (!part.contains(u'*')) {
                // Parts without a '*' are joined unchecked, even after a wildcard has matched.
                next.append(QDir::cleanPath(base + u'/' + part));
                continue;
            }
            const QDir dir(base);
            const QStringList names =
                dir.entryList({part}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& name : names)
                next.append(QDir::cleanPath(base + u'/' + name));
        }
        // A wildcard that matches nothing leaves no bases, and the result is then empty.
        bases = next;
    }
    return bases;
}

QString idxBeside(const QString& datPath) {
    QString idx = datPath;
    // "th_en_US_v2.dat" gives "th_en_US_v2.idx"; a path with another ending keeps it and gets
    // ".idx" appended.
    if (idx.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        idx.chop(4);
    idx += QStringLiteral(".idx");
    return QFileInfo(idx).isFile() ? idx : QString();
}

} // namespace

namespace {

// $XDG_DATA_HOME, then each of $XDG_DATA_DIRS, each with the folders a
// distribution puts thesauri and dictionaries in.
QStringList dataFolders(const QStringList& subfolders) {
    QStringList folders;
    const QStringList bases = QStringList{XdgFolders::dataHome()} + XdgFolders::dataDirs();
    for (const QString& base : bases) {
        for (const QString& subfolder : subfolders)
            folders.append(QDir::cleanPath(base + u'/' + subfolder));
    }
    // Keeps the first of equal folders, so the order of preference holds; cleanPath has already
    // made "/usr/share/" and "/usr/share" alike.
    folders.removeDuplicates();
    return folders;
}

// LibreOffice keeps a language's dictionaries in an extension of its own:
// dict-en, dict-de, dict-pt-BR.
QStringList officeExtensions(const QString& language) {
    QString extension = QStringLiteral("dict-*");
    // Only the language code goes into the pattern: "pt_BR" gives "dict-pt*", which takes in
    // dict-pt-BR and other directories starting with dict-pt. The full tag in the file names tells
    // them apart later.
    if (!language.isEmpty())
        extension = QStringLiteral("dict-%1*").arg(language.section(u'_', 0, 0));
    return {QStringLiteral("/usr/lib/libreoffice/share/extensions/") + extension,
            QStringLiteral("/opt/libreoffice*/share/extensions/") + extension};
}

} // namespace

QStringList ThesaurusLocator::searchPatterns(const QString& language) {
    // The order counts, as find() stops at the first match: mythes comes first here, hunspell
    // first in dictionaryPatterns().
    return dataFolders({QStringLiteral("mythes"), QStringLiteral("myspell/dicts"),
                        QStringLiteral("myspell"), QStringLiteral("hunspell")}) +
           officeExtensions(language);
}

QStringList ThesaurusLocator::dictionaryPatterns(const QString& language) {
    return dataFolders({QStringLiteral("hunspell"), QStringLiteral("myspell"),
                        QStringLiteral("myspell/dicts")}) +
           officeExtensions(language);
}

QStringList ThesaurusLocator::directories(const QStringList& patterns) {
    QStringList found;
    for (const QString& pattern : patterns) {
        for (const QString& dir : expand(pattern)) {
            // Needed because expand() may return paths that don't exist.
            if (QFileInfo(dir).isDir())
                found.append(dir);
        }
    }
    return found;
}

bool ThesaurusLocator::isLanguageTag(const QString& tag) {
    static const QRegularExpression shape(QStringLiteral("^[a-z]{2,3}_[A-Z]{2}$"));
    return shape.match(tag).hasMatch();
}

QStringList ThesaurusLocator::datFileNames(const QString& language) {
    return {QStringLiteral("th_%1_v2.dat").arg(language),
            QStringLiteral("th_%1.dat").arg(language)};
}

std::optional<ThesaurusFiles> ThesaurusLocator::find(const QStringList& patterns,
                                                     const QString& language) {
    // The tag becomes part of a file name, so one of another shape ends the search before any
    // directory is read.
    if (!isLanguageTag(language))
        return std::nullopt;
    for (const QString& pattern : patterns) {
        for (const QString& dir : expand(pattern)) {
            // The directory outranks the name: th_en_US.dat in an earlier directory wins over
            // th_en_US_v2.dat in a later one.
            for (const QString& name : datFileNames(language)) {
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

std::vector<InstalledThesaurus> ThesaurusLocator::installed(const QStringList& patterns) {
    // Takes any version number, and captures the tag without it.
    static const QRegularExpression name(
        QStringLiteral("^th_([a-z]{2,3}_[A-Z]{2})(_v[0-9]+)?\\.dat$"));
    QStringList languages;
    for (const QString& pattern : patterns) {
        for (const QString& dir : expand(pattern)) {
            const QStringList files =
                QDir(dir).entryList({QStringLiteral("th_*.dat")}, QDir::Files | QDir::Readable);
            for (const QString& file : files) {
                const QRegularExpressionMatch match = name.match(file);
                if (match.hasMatch() && !languages.contains(match.captured(1)))
                    languages.append(match.captured(1));
            }
        }
    }
    languages.sort();
    std::vector<InstalledThesaurus> found;
    for (const QString& language : languages) {
        // find() knows only the names of datFileNames(), so a language present solely as, say,
        // th_de_DE_v3.dat matches above but is left out here.
        if (const std::optional<ThesaurusFiles> files = find(patterns, language))
            found.push_back({language, files->datPath});
    }
    return found;
}

QString ThesaurusLocator::lookedFor(const QStringList& patterns, const QString& language) {
    QStringList names;
    // A copy, since chop() changes it: each .dat name is followed by its .idx.
    for (QString name : datFileNames(language)) {
        names.append(name);
        name.chop(4);
        names.append(name + QStringLiteral(".idx"));
    }
    // The patterns are shown with any '*' unexpanded. Both texts go into one arg() call, so a "%2"
    // within the first is not replaced.
    return QStringLiteral("looked for %1 in %2")
        .arg(names.join(QStringLiteral(", ")), patterns.join(QStringLiteral(", ")));
}
