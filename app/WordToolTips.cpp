// SPDX-License-Identifier: MIT
#include "app/WordToolTips.h"

#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/WordDetails.h"
#include "thesaurus/mythes/LabelTable.h"

namespace {

QString relationText(Relation relation) {
    switch (relation) {
    case Relation::Synonym:
        return QStringLiteral("synonym");
    case Relation::Similar:
        return QStringLiteral("similar term");
    case Relation::Broader:
        return QStringLiteral("broader term");
    case Relation::Narrower:
        return QStringLiteral("narrower term");
    case Relation::Related:
        return QStringLiteral("related term");
    case Relation::Antonym:
        return QStringLiteral("opposite");
    }
    // Reached only by a value outside the enumerators.
    return QString();
}

} // namespace

WordToolTips::WordToolTips(ThesaurusClient& thesaurus)
    : m_thesaurus(thesaurus) {}

// Defined here because deleting through unique_ptr needs the complete ColumnDetails, which the
// header only declares.
WordToolTips::~WordToolTips() = default;

void WordToolTips::setColumns(std::vector<SeedColumn> columns, const MeaningFilter& filter,
                              std::shared_ptr<const LabelTable> labels) {
    // Each ColumnDetails was built from an element of m_columns, so they go before those columns
    // are replaced.
    m_details.clear();
    m_columns = std::move(columns);
    m_filter = filter;
    m_labels = std::move(labels);
    // Fills the list with null pointers, one for each column, so that text() can use the same
    // index for both lists.
    m_details.resize(m_columns.size());
}

// The filter and labels may stay: with no columns left, text() finds every k out of range and
// returns an empty string.
void WordToolTips::forget() {
    m_details.clear();
    m_columns.clear();
}

QString WordToolTips::text(int k, int row) {
    if (k < 1 || std::size_t(k) > m_columns.size() || !m_labels)
        return QString();
    const SeedColumn& column = m_columns[std::size_t(k - 1)];
    if (row < 0 || std::size_t(row) >= column.trail.origins.size())
        return QString();
    // A reference, so that the object made below is kept for the column's other rows. If making it
    // throws, the slot stays null and the next request tries again.
    std::unique_ptr<ColumnDetails>& details = m_details[std::size_t(k - 1)];
    try {
        if (!details)
            details = std::make_unique<ColumnDetails>(m_thesaurus, column, m_filter);
        return describe(details->at(row), *m_labels);
    } catch (const std::exception&) {
        // A tooltip is no place for a failure: the next Generate reports it.
        return QString();
    }
}

QString WordToolTips::describe(const WordDetails& details, const LabelTable& labels) {
    QStringList parts;
    // Without senses there is no kind or relation to tell, and the text starts at "from".
    if (details.senses) {
        if (details.kinds)
            parts.append(WordSense::kindNames(details.kinds).join(QStringLiteral(", ")));
        QString relation = relationText(details.relation);
        QStringList notes;
        for (const QString& note : details.noteTexts()) {
            // A note that itself names a relation is left out, as the relation's own text stands
            // before the brackets.
            if (!labels.note(note).relation)
                notes.append(note);
        }
        if (!notes.isEmpty())
            relation += QStringLiteral(" (%1)").arg(notes.join(QStringLiteral(", ")));
        parts.append(relation);
    }
    parts.append(QStringLiteral("from “%1”").arg(details.via));
    parts.append(QStringLiteral("level %1").arg(details.level));
    return parts.join(QStringLiteral(" · "));
}
