// SPDX-License-Identifier: MIT
#include "app/window/LanguageList.h"

#include "app/window/FontCoverage.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// Lists the installed thesauri and maps a language tag to a position in that list. indexOf
// compares tags first and files second, and startIndex goes through it to settle on one entry. The
// remembered tag lives in the settings under this one key.
const QString languageKey = QStringLiteral("language");

std::vector<InstalledLanguage> installedAsShown() {
    FontCoverage coverage;
    return ThesaurusLanguage::installedFiles(
        [&coverage](const QString& name) { return coverage.covers(name); });
}

} // namespace

LanguageList::LanguageList()
    : m_entries(installedAsShown()) {}

int LanguageList::indexOf(const QString& tag) const {
    if (!ThesaurusLanguage::isTag(tag))
        return -1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].language.tag() == tag)
            return int(i);
    }
    // One of the tags that share a file: es_AR's is th_es_ES_v2.dat.
    const std::optional<ThesaurusFiles> files = ThesaurusLanguage(tag).thesaurusFiles();
    if (!files)
        return -1;
    // Canonical paths have symbolic links resolved, so two names of one file compare equal.
    const QString file = QFileInfo(files->datPath).canonicalFilePath();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (QFileInfo(m_entries[i].datPath).canonicalFilePath() == file)
            return int(i);
    }
    return -1;
}

int LanguageList::startIndex(const QString& runTag, const QString& rememberedTag) const {
    // Entry 0 is a valid answer, so only a negative index moves on to the next tag.
    for (const QString& tag : {runTag, rememberedTag, ThesaurusLanguage::usEnglish().tag()}) {
        const int index = indexOf(tag);
        if (index >= 0)
            return index;
    }
    return isEmpty() ? -1 : 0;
}

QString LanguageList::remembered(const QSettings& settings) {
    return settings.value(languageKey).toString();
}

void LanguageList::remember(QSettings& settings, const QString& tag) {
    settings.setValue(languageKey, tag);
}
