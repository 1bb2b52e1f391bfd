// SPDX-License-Identifier: MIT
#include "thesaurus/WordNetExceptions.h"

#include <QDir>
#include <QFile>

namespace {

// WordNet writes the spaces of a phrase as underscores.
QString spaced(QStringView word) {
    QString text = word.toString();
    text.replace(u'_', u' ');
    return text;
}

} // namespace

WordNetExceptions::WordNetExceptions(const QString& folder)
    : m_folder(folder) {}

QString WordNetExceptions::installedFolder() {
    return QStringLiteral("/usr/share/wordnet");
}

bool WordNetExceptions::servesLanguage(const QString& tag) {
    return tag.section(u'_', 0, 0) == u"en";
}

QStringList WordNetExceptions::basesOf(const QString& form) {
    if (!m_loaded)
        load();
    return m_bases.value(spaced(form).toCaseFolded());
}

void WordNetExceptions::load() {
    m_loaded = true;
    if (m_folder.isEmpty())
        return;
    // A form's bases in this order of the lists, then each list's own.
    for (const char* list : {"verb.exc", "noun.exc", "adj.exc", "adv.exc"})
        readList(QString::fromLatin1(list));
}

void WordNetExceptions::readList(const QString& fileName) {
    QFile file(QDir(m_folder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // One form a line, then its bases, apart by spaces.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        const QStringList fields = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 2)
            continue;
        QStringList& bases = m_bases[spaced(fields.first()).toCaseFolded()];
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QString base = spaced(fields.at(i));
            if (!bases.contains(base, Qt::CaseInsensitive))
                bases.append(base);
        }
    }
}
