// SPDX-License-Identifier: MIT
#include "thesaurus/ThesaurusLanguage.h"

#include "thesaurus/automation/OleErrors.h"

#include <QFileInfo>

namespace {

// The tag a default-constructed language gets and the one isUsEnglish() compares with exactly, so
// "en_GB" is handled like any other language.
const QString usEnglishTag = QStringLiteral("en_US");

// Debian names its packages by language: mythes-de, hunspell-de-de.
QString languageCode(const QString& tag) {
    // A tag without an underscore comes back whole; "de_DE" gives "de".
    return tag.section(u'_', 0, 0);
}

// Cuts four characters without looking at them, so affPath must end in ".aff": "/x/de_DE.aff"
// becomes "/x/de_DE.dic".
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
    // Release builds normally compile this check out, so callers have to test a tag with isTag()
    // before they construct from it.
    Q_ASSERT(isTag(tag));
}

bool ThesaurusLanguage::isTag(const QString& tag) {
    return ThesaurusLocator::isLanguageTag(tag);
}

bool ThesaurusLanguage::isUsEnglish() const {
    return m_tag == usEnglishTag;
}

// The variant's type depends on the language: a qint32 for US English, a QString holding the tag
// for the rest. Code that reads it has to handle both.
QVariant ThesaurusLanguage::languageId() const {
    if (isUsEnglish())
        return QVariant::fromValue<qint32>(LanguageUsEnglish);
    return m_tag;
}

QStringList ThesaurusLanguage::thesaurusSearchPatterns() const {
    return ThesaurusLocator::searchPatterns(m_tag);
}

std::optional<ThesaurusFiles> ThesaurusLanguage::thesaurusFiles() const {
    return ThesaurusLocator::find(thesaurusSearchPatterns(), m_tag);
}

QString ThesaurusLanguage::thesaurusNotFoundMessage() const {
    // Uses the same patterns and tag as thesaurusFiles(); change both together, or the message
    // names places that were not searched.
    const QString looked = ThesaurusLocator::lookedFor(thesaurusSearchPatterns(), m_tag);
    if (isUsEnglish())
        return QStringLiteral("No English thesaurus found: %1. "
                              "Debian's package mythes-en-us provides them "
                              "(sudo apt-get install mythes-en-us)")
            .arg(looked);
    // Each of Debian's thesaurus packages provides mythes-thesaurus-<language>:
    // mythes-de, mythes-pl, mythes-pt-br.
    const QString code = languageCode(m_tag);
    return QStringLiteral("No thesaurus for %1 found: %2. Debian's thesaurus packages for %3 "
                          "provide mythes-thesaurus-%3 (sudo apt-get install mythes-%3)")
        .arg(m_tag, looked, code);
}

ThesaurusServerClass ThesaurusLanguage::serverClass(const QString& datPath,
                                                    MyThesReader::EntryAccess access) const {
    ThesaurusServerClass serverClass;
    if (!datPath.isEmpty()) {
        serverClass.locate = ThesaurusServerClass::file(datPath);
    } else {
        // The lambda holds a copy, not this, because it may run after this object is gone. The
        // search is made when locate is called, so a missing thesaurus throws there and not in
        // serverClass().
        const ThesaurusLanguage language = *this;
        serverClass.locate = [language] {
            if (const std::optional<ThesaurusFiles> found = language.thesaurusFiles())
                return *found;
            throw EOleSysError(language.thesaurusNotFoundMessage(), OleError::ServerStartFailed);
        };
    }
    serverClass.languageId = languageId();
    serverClass.access = access;
    // A file given names its own language, unless the caller says otherwise.
    if (datPath.isEmpty())
        serverClass.labelLanguage = m_tag;
    return serverClass;
}

QStringList ThesaurusLanguage::dictionarySearchDirs() {
    // The order counts: dictionary() takes the first directory that has both files.
    return {QStringLiteral("/usr/share/hunspell"),
            QStringLiteral("/usr/share/myspell"),
            QStringLiteral("/usr/share/myspell/dicts"),
            QStringLiteral("/usr/local/share/hunspell"),
            QStringLiteral("/usr/local/share/myspell"),
            QStringLiteral("/usr/lib/libreoffice/share/extensions/dict-en")};
}

QString ThesaurusLanguage::dictionary() const {
    for (const QString& dir : dictionarySearchDirs()) {
        const QString aff = dir + u'/' + m_tag + QStringLiteral(".aff");
        // Both files must be there: an .aff without its .dic is passed over and the next directory
        // is tried.
        if (QFileInfo(aff).isFile() && QFileInfo(dicBeside(aff)).isFile())
            return aff;
    }
    return QString();
}

QString ThesaurusLanguage::dictionaryNotFoundMessage() const {
    // Debian's dictionary packages are named by tag (hunspell-en-us,
    // hunspell-de-de), and each provides hunspell-dictionary-<language>.
    const QString package = m_tag.toLower().replace(u'_', u'-');
    // For "de_DE", %3 becomes "de-de" and %4 "de". One arg() call fills all four, so a percent
    // sign inside a value is not taken for a placeholder.
    return QStringLiteral("no Hunspell dictionary %1.aff with %1.dic in %2 (Debian package "
                          "hunspell-%3, or another that provides hunspell-dictionary-%4)")
        .arg(m_tag, dictionarySearchDirs().join(QStringLiteral(", ")), package,
             languageCode(m_tag));
}

std::vector<InstalledThesaurus> ThesaurusLanguage::installed() {
    // Being static, this has no m_tag to search by, so it passes an empty tag.
    return ThesaurusLocator::installed(ThesaurusLocator::searchPatterns(QString()));
}
