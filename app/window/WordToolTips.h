// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"
#include "thesaurus/ColumnGenerator.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ColumnDetails;
class LabelTable;
class MessageNotifier;
class ThesaurusClient;
struct WordDetails;

// Why each word of the columns is there, told when its tooltip is asked
// for: "adjective · similar term · meaning 2 of “light” · from “fine” ·
// level 2". Generate keeps no trail of where its words came from: a
// column's is made again, from the answers the thesaurus keeps, when a
// tooltip of it, or the meanings its words came through, are first asked
// for.
class WordToolTips {
public:
    // Makes column k again with its trail kept, as it was made for the
    // window; its messages go to `notifier`.
    using Remake = std::function<SeedColumn(int k, MessageNotifier& notifier)>;

    explicit WordToolTips(ThesaurusClient& thesaurus);
    ~WordToolTips();

    // The columns a Generate made with `filter`, from a thesaurus whose
    // labels and notes `labels` reads.
    void setColumns(std::vector<SeedColumn> columns, const MeaningFilter& filter,
                    std::shared_ptr<const LabelTable> labels, Remake remake);
    // Column k (from 1) of those, made again alone.
    void setColumn(int k, SeedColumn column);
    // Forgets the columns: their answers are not the thesaurus's any more.
    void forget();

    // Column k as shown; null when none is known.
    const SeedColumn* column(int k) const;
    // For each word of column k, the number of the seed's meaning its route
    // starts at (SeedColumn::routeStarts): the column's own when it was
    // made with them, else found from its trail. Null when nothing is known
    // of the column or its answers cannot be read as they were.
    const std::vector<int>* routeStarts(int k);

    // The tooltip of word `word` of column k (from 1, its place in the
    // column as made); empty when nothing is known of it, or when its
    // answers cannot be read as they were.
    QString text(int k, int word);

    // "adjective · similar term · meaning 2 of “light” · from “fine” · level
    // 2": the seed's meaning the word's route starts at comes when there is
    // one (seedMeaning, of the entry seedHeadword); notes that name no
    // relation follow the relation ("synonym (ugs.)").
    static QString describe(const WordDetails& details, const LabelTable& labels,
                            int seedMeaning = 0, const QString& seedHeadword = QString());

private:
    // A column as shown, and once a tooltip of it was asked for, the same
    // made again with its trail and the details read from it.
    struct Column {
        SeedColumn shown;
        bool remade = false;
        std::unique_ptr<SeedColumn> traced;
        std::unique_ptr<ColumnDetails> details;
        // From the trail, when shown came without them.
        std::optional<std::vector<int>> routeStarts;
    };
    void trace(int k, Column& column);
    // Column k, traced; null when it cannot be.
    Column* traced(int k);

    ThesaurusClient& m_thesaurus;
    std::vector<Column> m_columns;
    MeaningFilter m_filter;
    std::shared_ptr<const LabelTable> m_labels;
    Remake m_remake;
};
