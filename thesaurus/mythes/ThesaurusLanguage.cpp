// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/ThesaurusLanguage.h"

#include "thesaurus/mythes/DebianPackages.h"
#include "thesaurus/mythes/HomeRegions.h"
#include "thesaurus/mythes/LabelTable.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>

#include <algorithm>

namespace {

const QString usEnglishTag = QStringLiteral("en_US");

QString languageCode(const QString& tag) {
    return tag.section(u'_', 0, 0);
}

// Names sort as a dictionary sorts Latin letters, ignoring case and marks:
// "čeština" among the c's, "español" before "français". A collator sorts
// them alike at the cost of ICU's collation data: 3.8 MB of resident memory
// more (/usr/bin/time -f %M of a program that makes one QCollator, 11.1 MB,
// against the same without it, 7.3 MB), for some thirty names.
QString sortKey(const QString& name) {
    QString key;
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (!c.isMark())
            key.append(c);
    }
    return key.toCaseFolded();
}

// "Nepali", "English (Australia)"; the codes where the locale data lacks a name.
QString englishName(const QString& tag, bool withRegion) {
    const QString code = languageCode(tag);
    const QLocale::Language language = QLocale::codeToLanguage(code);
    QString name = language == QLocale::AnyLanguage || language == QLocale::C
                       ? code
                       : QLocale::languageToString(language);
    if (withRegion) {
        const QString region = tag.section(u'_', 1, 1);
        const QLocale::Territory territory = QLocale::codeToTerritory(region);
        name += QStringLiteral(" (%1)").arg(
            territory == QLocale::AnyTerritory ? region : QLocale::territoryToString(territory));
    }
    return name;
}

QString dicBeside(const QString& affPath) {
    QString dic = affPath;
    dic.chop(4);
    return dic + QStringLiteral(".dic");
}

} // namespace

ThesaurusLanguage::ThesaurusLanguage()
    : m_tag(usEnglishTag) {}

ThesaurusLanguage::ThesaurusLanguage(const QString& tag)
    : m_tag(tag) {
    Q_ASSERT(isTag(tag));
}

bool ThesaurusLanguage::isTag(const QString& tag) {
    return ThesaurusLocator::isLanguageTag(tag);
}

bool ThesaurusLanguage::isUsEnglish() const {
    return m_tag == usEnglishTag;
}

QStringList ThesaurusLanguage::thesaurusSearchPatterns() const {
    return ThesaurusLocator::searchPatterns(m_tag);
}

std::optional<ThesaurusFiles> ThesaurusLanguage::thesaurusFiles() const {
    return ThesaurusLocator::find(thesaurusSearchPatterns(), m_tag);
}

QString ThesaurusLanguage::thesaurusNotFoundMessage() const {
    const QString looked = ThesaurusLocator::lookedFor(thesaurusSearchPatterns(), m_tag);
    if (isUsEnglish())
        return QStringLiteral("No English thesaurus found: %1. "
                              "Debian's package mythes-en-us provides them "
                              "(sudo apt-get install mythes-en-us)")
            .arg(looked);
    const QString package = DebianPackages::thesaurusPackage(m_tag);
    if (package.isEmpty())
        return QStringLiteral("No thesaurus for %1 found: %2. No Debian package is known for %1")
            .arg(m_tag, looked);
    return QStringLiteral("No thesaurus for %1 found: %2. Debian's package %3 provides it "
                          "(sudo apt-get install %3)")
        .arg(m_tag, looked, package);
}

namespace {

// The .aff of tag in dirs, with its .dic beside it; empty when there is none.
QString dictionaryIn(const QStringList& dirs, const QString& tag) {
    for (const QString& dir : dirs) {
        const QString aff = dir + u'/' + tag + QStringLiteral(".aff");
        if (QFileInfo(aff).isFile() && QFileInfo(dicBeside(aff)).isFile())
            return aff;
    }
    return QString();
}

// The tags of the dictionaries of code's regions in dirs: the language's home
// region (de_DE, en_US) first, then by tag.
QStringList regionsIn(const QStringList& dirs, const QString& code) {
    QStringList tags;
    for (const QString& dir : dirs) {
        const QStringList names =
            QDir(dir).entryList({code + QStringLiteral("_*.aff")}, QDir::Files, QDir::Name);
        for (QString name : names) {
            name.chop(4);
            if (ThesaurusLocator::isLanguageTag(name) && !tags.contains(name))
                tags.append(name);
        }
    }
    tags.sort();
    QString home = HomeRegions::tagOf(code);
    if (home.isEmpty())
        home = code + u'_' + code.toUpper();
    if (tags.removeOne(home))
        tags.prepend(home);
    return tags;
}

} // namespace

QString ThesaurusLanguage::dictionary() const {
    const QStringList dirs =
        ThesaurusLocator::directories(ThesaurusLocator::dictionaryPatterns(m_tag));
    const QString own = dictionaryIn(dirs, m_tag);
    if (!own.isEmpty())
        return own;
    for (const QString& region : regionsIn(dirs, languageCode(m_tag))) {
        const QString found = dictionaryIn(dirs, region);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString ThesaurusLanguage::dictionaryNotFoundMessage() const {
    // One line on every run: where dictionaries are looked for is the manual's to say.
    const QString package = DebianPackages::dictionaryPackage(m_tag);
    return QStringLiteral("no Hunspell dictionary for %1: seeds lose only their punctuation (%2)")
        .arg(m_tag, package.isEmpty() ? QStringLiteral("no Debian package is known for it")
                                      : QStringLiteral("apt install ") + package);
}

QString ThesaurusLanguage::languageName() const {
    const QString code = languageCode(m_tag);
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (language == QLocale::AnyLanguage || language == QLocale::C) {
        // Languages the locale data lacks, among the thesauri Debian ships.
        static const QHash<QString, QString> known{
            {QStringLiteral("gug"), QStringLiteral("Avañe'ẽ")}};
        return known.value(code, m_tag);
    }
    // The locale data names a language in its regional forms too ("American
    // English", "español de España"): its plain name is the one most of its
    // regions give.
    QMap<QString, int> counts;
    const QList<QLocale> locales =
        QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        const QString name = locale.nativeLanguageName();
        if (!name.isEmpty())
            ++counts[name];
    }
    QString best = m_tag;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

QString ThesaurusLanguage::regionName() const {
    const QString code = m_tag.section(u'_', 1, 1);
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    const QLocale locale(QLocale::codeToLanguage(languageCode(m_tag)), territory);
    if (territory == QLocale::AnyTerritory || locale.territory() != territory)
        return code;
    const QString name = locale.nativeTerritoryName();
    return name.isEmpty() ? code : name;
}

std::vector<InstalledThesaurus> ThesaurusLanguage::installed() {
    return ThesaurusLocator::installed(ThesaurusLocator::searchPatterns(QString()));
}

std::vector<InstalledLanguage>
ThesaurusLanguage::installedFiles(const std::function<bool(const QString&)>& shows) {
    // One entry a file, under the tag of its own name when that is one of
    // the tags leading to it (th_es_ES_v2.dat for es_AR's link), else under
    // its language's home region (fr_FR for thes_fr.dat), else its first.
    std::vector<InstalledLanguage> files;
    QHash<QString, std::size_t> byFile;
    const auto rank = [](const QString& canonical, const QString& tag) {
        if (LabelTable::tagOfFile(canonical) == tag)
            return 2;
        return HomeRegions::tagOf(languageCode(tag)) == tag ? 1 : 0;
    };
    for (const InstalledThesaurus& thesaurus : installed()) {
        const QFileInfo info(thesaurus.datPath);
        const QString canonical = info.canonicalFilePath();
        const auto held = byFile.constFind(canonical);
        if (held == byFile.cend()) {
            byFile.insert(canonical, files.size());
            files.push_back({ThesaurusLanguage(thesaurus.language), thesaurus.datPath, QString()});
        } else if (rank(canonical, thesaurus.language) >
                   rank(canonical, files[*held].language.tag())) {
            files[*held] = {ThesaurusLanguage(thesaurus.language), thesaurus.datPath, QString()};
        }
    }
    QHash<QString, int> filesOfLanguage;
    for (const InstalledLanguage& file : files)
        ++filesOfLanguage[languageCode(file.language.tag())];
    for (InstalledLanguage& file : files) {
        const bool withRegion = filesOfLanguage.value(languageCode(file.language.tag())) > 1;
        file.name = file.language.languageName();
        if (withRegion)
            file.name += QStringLiteral(" (%1)").arg(file.language.regionName());
        if (shows && !shows(file.name))
            file.name = englishName(file.language.tag(), withRegion);
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const InstalledLanguage& a, const InstalledLanguage& b) {
                         return sortKey(a.name) < sortKey(b.name);
                     });
    return files;
}
