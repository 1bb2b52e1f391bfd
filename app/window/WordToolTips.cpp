// SPDX-License-Identifier: MIT
#include "app/window/WordToolTips.h"

#include "thesaurus/MessageNotifier.h"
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
    return QString();
}

// A tooltip is no place for a message box: what goes wrong there shows at
// the next Generate.
class QuietNotifier : public MessageNotifier {
public:
    void showMessage(const QString&, const QString&) override {}
};

bool sameWords(const WordList& a, const WordList& b) {
    if (a.count() != b.count())
        return false;
    const bool sameTable = a.table() == b.table();
    for (qsizetype i = 0; i < a.count(); ++i) {
        if (sameTable ? a.idAt(i) != b.idAt(i) : a.viewAt(i) != b.viewAt(i))
            return false;
    }
    return true;
}

} // namespace

WordToolTips::WordToolTips(ThesaurusClient& thesaurus)
    : m_thesaurus(thesaurus) {}

WordToolTips::~WordToolTips() = default;

void WordToolTips::setColumns(std::vector<SeedColumn> columns, const MeaningFilter& filter,
                              std::shared_ptr<const LabelTable> labels, Remake remake) {
    m_columns.clear();
    m_columns.reserve(columns.size());
    for (SeedColumn& column : columns)
        m_columns.push_back({std::move(column), false, nullptr, nullptr});
    m_filter = filter;
    m_labels = std::move(labels);
    m_remake = std::move(remake);
}

void WordToolTips::forget() {
    m_columns.clear();
    m_remake = nullptr;
}

void WordToolTips::trace(Column& column) {
    column.remade = true;
    QuietNotifier quiet;
    auto traced = std::make_unique<SeedColumn>(m_remake(column.shown.seed, quiet));
    // The thesaurus may have been replaced under the program since.
    if (!sameWords(traced->words, column.shown.words) ||
        traced->trail.origins.size() != std::size_t(traced->words.count()))
        return;
    column.traced = std::move(traced);
    column.details = std::make_unique<ColumnDetails>(m_thesaurus, *column.traced, m_filter);
}

QString WordToolTips::text(int k, int row) {
    if (k < 1 || std::size_t(k) > m_columns.size() || !m_remake || !m_labels)
        return QString();
    Column& column = m_columns[std::size_t(k - 1)];
    if (row < 0 || row >= column.shown.words.count())
        return QString();
    try {
        if (!column.remade)
            trace(column);
        if (!column.details)
            return QString();
        return describe(column.details->at(row), *m_labels);
    } catch (const std::exception&) {
        return QString();
    }
}

QString WordToolTips::describe(const WordDetails& details, const LabelTable& labels) {
    QStringList parts;
    if (details.senses) {
        if (details.kinds)
            parts.append(WordSense::kindNames(details.kinds).join(QStringLiteral(", ")));
        QString relation = relationText(details.relation);
        QStringList notes;
        for (const QString& note : details.noteTexts()) {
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
