// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/LabelTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <mutex>

namespace {

const QString tablesFolder = QStringLiteral(":/verbaloom/labels");

QString tableOf(const QString& code) {
    return tablesFolder + u'/' + code + QStringLiteral(".tsv");
}

// A table that cannot be opened reads as one without rows; the caller is not told.
QByteArray readTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Kinds add up, so "noun adjective" gives both, while a later relation replaces an earlier one.
// Tokens that are neither a kind nor a relation change nothing.
LabelTable::Reading readingOf(const QString& meaning) {
    LabelTable::Reading reading;
    for (const QString& token : meaning.split(u' ', Qt::SkipEmptyParts)) {
        if (const std::optional<WordKind> kind = WordSense::kindNamed(token))
            reading.kinds |= *kind;
        else if (token.startsWith(QLatin1String("relation:")))
            reading.relation = WordSense::relationNamed(token.mid(9));
    }
    return reading;
}

// Readings of one text from two tables (the union) name every kind either names.
void add(QHash<QString, LabelTable::Reading>& readings, const QString& text,
         const LabelTable::Reading& reading) {
    LabelTable::Reading& held = readings[text.toCaseFolded()];
    held.kinds |= reading.kinds;
    // The first table to name a relation for a text wins, so the order in which tables are read
    // matters.
    if (!held.relation)
        held.relation = reading.relation;
}

} // namespace

LabelTable::LabelTable(QString language)
    : m_language(std::move(language)) {}

// Adds to what is already held, so that the union can be built by calling it once for each table.
void LabelTable::read(const QByteArray& rows) {
    // The bytes are kept whole, including comments and rows skipped below, so any change to a
    // table shows in rows().
    m_rows += rows;
    for (const QByteArray& line : rows.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        // A row with a missing or an extra TAB is passed over without a word.
        if (fields.size() != 3)
            continue;
        const QString text = QString::fromUtf8(fields[1]);
        const Reading reading = readingOf(QString::fromUtf8(fields[2]));
        if (fields[0] == "label")
            add(m_labels, text, reading);
        else if (fields[0] == "lead")
            add(m_leads, text, reading);
        else if (fields[0] == "note")
            add(m_notes, text, reading);
        else
            continue;
        // Notes belong to single terms, so a kind named by one does not count as the labels naming
        // kinds.
        if (fields[0] != "note" && reading.kinds)
            m_hasKinds = true;
        if (reading.relation)
            m_relations |= *reading.relation;
    }
}

// Tables are built on first use and then shared for the life of the program. "de_DE" and "de" both
// come down to the key "de".
std::shared_ptr<const LabelTable> LabelTable::forLanguage(const QString& language) {
    static std::mutex lock;
    static QMap<QString, std::shared_ptr<const LabelTable>> tables;
    QString code = language.section(u'_', 0, 0);
    // Every language without a table gets the empty code, so they all share one union instead of
    // each building its own.
    if (!QFileInfo::exists(tableOf(code)))
        code.clear();
    // Held while the files are read too, so that two threads asking for the same language cannot
    // both build it, and held stays the only way to the map's slot.
    const std::lock_guard<std::mutex> hold(lock);
    std::shared_ptr<const LabelTable>& held = tables[code];
    if (!held) {
        // The constructor is private, which std::make_shared could not call.
        auto table = std::shared_ptr<LabelTable>(new LabelTable(code));
        if (!code.isEmpty()) {
            table->read(readTable(tableOf(code)));
        } else {
            // Sorting by name fixes the order of the union's rows, and with it which relation wins
            // where tables disagree.
            const QStringList files =
                QDir(tablesFolder).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
            for (const QString& file : files)
                table->read(readTable(tablesFolder + u'/' + file));
        }
        held = std::move(table);
    }
    return held;
}

// A name that does not match has an empty capture: "th_pt_BR.dat" gives "pt_BR", "thesaurus.dat"
// nothing.
QString LabelTable::tagOfFile(const QString& datPath) {
    static const QRegularExpression name(
        QStringLiteral("^th_([a-z]{2,3}_[A-Z]{2})(_v[0-9]+)?\\.dat$"));
    return name.match(QFileInfo(datPath).fileName()).captured(1);
}

std::shared_ptr<const LabelTable> LabelTable::forThesaurus(const QString& language,
                                                           const QString& datPath) {
    // An empty tag leads forLanguage() to the union.
    return forLanguage(!language.isEmpty() ? language : tagOfFile(datPath));
}

LabelTable::Reading LabelTable::label(QStringView label) const {
    QStringView text = label.trimmed();
    // The two ends are checked apart, so "(v]" loses its brackets as "[v]" does. Only one pair is
    // taken off, and a lone "(" is left as it is.
    if (text.size() >= 2 && (text.front() == u'(' || text.front() == u'[') &&
        (text.back() == u')' || text.back() == u']'))
        text = text.sliced(1, text.size() - 2).trimmed();
    const QString folded = text.toString().toCaseFolded();
    // A row for the whole label goes before its first word, even when it names neither a kind nor
    // a relation.
    if (const auto found = m_labels.constFind(folded); found != m_labels.cend())
        return *found;
    const qsizetype space = folded.indexOf(u' ');
    // "(Noun phrase)" is looked up as "noun phrase" and then as "noun"; a label of one word is
    // tried whole among the leads.
    const auto lead = m_leads.constFind(space > 0 ? folded.left(space) : folded);
    return lead != m_leads.cend() ? *lead : Reading{};
}

LabelTable::Reading LabelTable::note(QStringView note) const {
    // An unlisted note gives an empty Reading, the same as one listed with no kind or relation.
    return m_notes.value(note.trimmed().toString().toCaseFolded());
}
