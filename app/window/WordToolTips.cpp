// SPDX-License-Identifier: MIT
#include "app/window/WordToolTips.h"

#include "thesaurus/MessageNotifier.h"
#include "thesaurus/ThesaurusClient.h"
#include "thesaurus/WordDetails.h"
#include "thesaurus/mythes/LabelTable.h"

namespace {

// Explains why a word stands in a column, doing the costly work only when asked. `setColumns`
// stores the columns with the filter, labels and callback they belong to. The first question that
// needs a column's trail goes through `traced` to `trace`, which makes the column again and keeps
// the result only if it matches what is shown. `text` then reads the word's details and `describe`
// joins them into one line. Columns count from 1, words from 0.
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
    // Reached only by a value that is none of the cases above.
    return QString();
}

// A tooltip is no place for a message box: what goes wrong there shows at
// the next Generate.
class QuietNotifier : public MessageNotifier {
public:
    void showMessage(const QString&, const QString&) override {}
};

// Order counts, because a word's place is what links the shown column to the traced one. Ids can
// be compared only within one table; across two tables the spelling is compared.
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

// Defined here because the header only declares `ColumnDetails`, and a unique_ptr needs the
// complete type to delete it.
WordToolTips::~WordToolTips() = default;

void WordToolTips::setColumns(std::vector<SeedColumn> columns, const MeaningFilter& filter,
                              std::shared_ptr<const LabelTable> labels, Remake remake) {
    m_columns.clear();
    m_columns.reserve(columns.size());
    // Each column starts untraced, so a Generate pays nothing for tooltips nobody asks for.
    for (SeedColumn& column : columns)
        m_columns.push_back({std::move(column), false, nullptr, nullptr, std::nullopt});
    m_filter = filter;
    m_labels = std::move(labels);
    m_remake = std::move(remake);
}

// Replacing the whole entry also drops its trace, which described the former words. A number out
// of range is ignored.
void WordToolTips::setColumn(int k, SeedColumn column) {
    if (k >= 1 && std::size_t(k) <= m_columns.size())
        m_columns[std::size_t(k - 1)] = {std::move(column), false, nullptr, nullptr, std::nullopt};
}

// Without the callback `traced` and `text` give up at once.
void WordToolTips::forget() {
    m_columns.clear();
    m_remake = nullptr;
}

// The pointer leads into `m_columns`, so it must not be kept past `setColumns` or `forget`.
const SeedColumn* WordToolTips::column(int k) const {
    return k >= 1 && std::size_t(k) <= m_columns.size() ? &m_columns[std::size_t(k - 1)].shown
                                                        : nullptr;
}

void WordToolTips::trace(int k, Column& column) {
    // Set before the attempt: if the remake throws or does not match, the column is not made again
    // at every later tooltip.
    column.remade = true;
    QuietNotifier quiet;
    auto traced = std::make_unique<SeedColumn>(m_remake(k, quiet));
    // The thesaurus may have been replaced under the program since.
    if (!sameWords(traced->words, column.shown.words) ||
        traced->trail.origins.size() != std::size_t(traced->words.count()))
        return;
    // Stored first, so the details are built on the column that stays, not on the local pointer.
    column.traced = std::move(traced);
    column.details = std::make_unique<ColumnDetails>(m_thesaurus, *column.traced, m_filter);
}

WordToolTips::Column* WordToolTips::traced(int k) {
    if (k < 1 || std::size_t(k) > m_columns.size() || !m_remake)
        return nullptr;
    Column& column = m_columns[std::size_t(k - 1)];
    if (!column.remade)
        trace(k, column);
    // Tests the details and not `remade`, which is also true after a failed attempt.
    return column.details ? &column : nullptr;
}

const std::vector<int>* WordToolTips::routeStarts(int k) {
    if (k < 1 || std::size_t(k) > m_columns.size())
        return nullptr;
    const Column& shown = m_columns[std::size_t(k - 1)];
    // One start per word means the column came with its own, and no trace is needed. An empty
    // column passes as 0 == 0.
    if (shown.shown.routeStarts.size() == std::size_t(shown.shown.words.count()))
        return &shown.shown.routeStarts;
    try {
        Column* column = traced(k);
        if (!column)
            return nullptr;
        // Worked out once per column, then answered from the stored copy.
        if (!column->routeStarts)
            column->routeStarts = column->details->routeStarts();
        return &*column->routeStarts;
    } catch (const std::exception&) {
        return nullptr;
    }
}

QString WordToolTips::text(int k, int word) {
    if (k < 1 || std::size_t(k) > m_columns.size() || !m_remake || !m_labels)
        return QString();
    // Checking against the shown words is enough, since a trace is kept only when its words are
    // the same in number and order.
    if (word < 0 || word >= m_columns[std::size_t(k - 1)].shown.words.count())
        return QString();
    try {
        Column* column = traced(k);
        if (!column)
            return QString();
        // Before the details: finding the route starts reads other answers.
        const std::vector<int>* starts = routeStarts(k);
        // 0 stands for no known meaning, and `describe` then leaves that part out. A place beyond
        // the list makes at() throw, which ends in an empty tooltip.
        const int seedMeaning = starts ? starts->at(std::size_t(word)) : 0;
        const SeedColumn& shown = column->shown;
        return describe(column->details->at(word), *m_labels, seedMeaning,
                        shown.headword.value_or(shown.seed));
    } catch (const std::exception&) {
        return QString();
    }
}

QString WordToolTips::describe(const WordDetails& details, const LabelTable& labels,
                               int seedMeaning, const QString& seedHeadword) {
    QStringList parts;
    // Without senses neither kind nor relation is told, and the line begins with the meaning or
    // the "from" part.
    if (details.senses) {
        if (details.kinds)
            parts.append(WordSense::kindNames(details.kinds).join(QStringLiteral(", ")));
        QString relation = relationText(details.relation);
        QStringList notes;
        for (const QString& note : details.noteTexts()) {
            // A note that names a relation is skipped, as the relation's own text already tells
            // it.
            if (!labels.note(note).relation)
                notes.append(note);
        }
        if (!notes.isEmpty())
            relation += QStringLiteral(" (%1)").arg(notes.join(QStringLiteral(", ")));
        parts.append(relation);
    }
    if (seedMeaning > 0)
        parts.append(QStringLiteral("meaning %1 of “%2”").arg(seedMeaning).arg(seedHeadword));
    parts.append(QStringLiteral("from “%1”").arg(details.via));
    parts.append(QStringLiteral("level %1").arg(details.level));
    return parts.join(QStringLiteral(" · "));
}
