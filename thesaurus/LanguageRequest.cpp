// SPDX-License-Identifier: MIT
#include "thesaurus/LanguageRequest.h"

#include "thesaurus/mythes/HomeRegions.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Turns a typed language into a tag by matching its shape and then settling letter case. A
// spelling with a region is decided by its text alone; one without consults the home regions and
// the installed thesauri. The refusal texts are built from the list of installed files.
QRegularExpressionMatch spelled(const QString& spelling) {
    static const QRegularExpression shape(
        QStringLiteral("^([A-Za-z]{2,3})(?:[-_]([A-Za-z]{2}))?$"));
    return shape.match(spelling);
}

} // namespace

bool LanguageRequest::isLanguage(const QString& spelling) {
    return spelled(spelling).hasMatch();
}

QString LanguageRequest::tagOf(const QString& spelling) {
    const QRegularExpressionMatch match = spelled(spelling);
    if (!match.hasMatch())
        return QString();
    const QString language = match.captured(1).toLower();
    // A region given is kept even when no such thesaurus is installed: "DE-at" gives "de_AT".
    if (match.hasCaptured(2))
        return language + u'_' + match.captured(2).toUpper();
    const QString home = HomeRegions::tagOf(language);
    if (!home.isEmpty() && ThesaurusLanguage(home).thesaurusFiles())
        return home;
    // "no" is at home as nb_NO: its other regions are nb's.
    const QString homeLanguage = home.isEmpty() ? language : home.section(u'_', 0, 0);
    // With home de_DE not installed but de_AT there, "de" gives "de_AT"; the first match in the
    // list's order wins.
    for (const InstalledThesaurus& thesaurus : ThesaurusLanguage::installed()) {
        if (thesaurus.language.section(u'_', 0, 0) == homeLanguage)
            return thesaurus.language;
    }
    return home;
}

QString LanguageRequest::unknownLanguageMessage(const QString& spelling) {
    return QStringLiteral("No thesaurus for %1 found, and no Debian package is known for it. %2")
        .arg(spelling.toLower(), installedList());
}

QString LanguageRequest::installedList() {
    QStringList tags;
    for (const InstalledLanguage& file : ThesaurusLanguage::installedFiles())
        tags.append(file.language.tag());
    if (tags.isEmpty())
        return QStringLiteral("No thesaurus is installed");
    // Sorting keeps the text independent of the order in which the files are found.
    tags.sort();
    return QStringLiteral("Installed: %1").arg(tags.join(QStringLiteral(", ")));
}
