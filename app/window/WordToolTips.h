// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"
#include "thesaurus/ColumnGenerator.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ColumnDetails;
class LabelTable;
class MessageNotifier;
class ThesaurusClient;
struct WordDetails;

// Why each word of the columns is there, told when its tooltip is asked
// for: "adjective · similar term · from “fine” · level 2". Generate keeps no
// trail of where its words came from: a column's is made again, from the
// answers the thesaurus keeps, when a tooltip of it is first asked for.
class WordToolTips {
public:
    // Makes the column of `seed` again with its trail kept, as the Generate
    // that showed it made it; its messages go to `notifier`.
    using Remake = std::function<SeedColumn(const QString& seed, MessageNotifier& notifier)>;

    explicit WordToolTips(ThesaurusClient& thesaurus);
    ~WordToolTips();

    // The columns a Generate made with `filter`, from a thesaurus whose
    // labels and notes `labels` reads.
    void setColumns(std::vector<SeedColumn> columns, const MeaningFilter& filter,
                    std::shared_ptr<const LabelTable> labels, Remake remake);
    // Forgets the columns: their answers are not the thesaurus's any more.
    void forget();

    // The tooltip of row `row` of column k (from 1); empty when nothing is
    // known of it, or when its answers cannot be read as they were.
    QString text(int k, int row);

    // "adjective · similar term · from “fine” · level 2"; notes that name no
    // relation follow the relation ("synonym (ugs.)").
    static QString describe(const WordDetails& details, const LabelTable& labels);

private:
    // A column as shown, and once a tooltip of it was asked for, the same
    // made again with its trail and the details read from it.
    struct Column {
        SeedColumn shown;
        bool remade = false;
        std::unique_ptr<SeedColumn> traced;
        std::unique_ptr<ColumnDetails> details;
    };
    void trace(Column& column);

    ThesaurusClient& m_thesaurus;
    std::vector<Column> m_columns;
    MeaningFilter m_filter;
    std::shared_ptr<const LabelTable> m_labels;
    Remake m_remake;
};
