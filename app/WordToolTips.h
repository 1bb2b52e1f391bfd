// SPDX-License-Identifier: MIT
#pragma once

#include "text/MeaningFilter.h"
#include "thesaurus/ColumnGenerator.h"

#include <QString>

#include <memory>
#include <vector>

class ColumnDetails;
class LabelTable;
class ThesaurusClient;
struct WordDetails;

// Why each word of the columns is there, told when its tooltip is asked
// for: "adjective · similar term · from “fine” · level 2". Nothing is read
// at Generate: a word's answer is read again when its tooltip is first
// asked for.
class WordToolTips {
public:
    explicit WordToolTips(ThesaurusClient& thesaurus);
    ~WordToolTips();

    // The columns a Generate made with `filter`, their trails kept, from a
    // thesaurus whose labels and notes `labels` reads.
    void setColumns(std::vector<SeedColumn> columns, const MeaningFilter& filter,
                    std::shared_ptr<const LabelTable> labels);
    // Forgets the columns: their answers are not the thesaurus's any more.
    void forget();

    // The tooltip of row `row` of column k (from 1); empty when nothing is
    // known of it, or when its answer cannot be read.
    QString text(int k, int row);

    // "adjective · similar term · from “fine” · level 2"; notes that name no
    // relation follow the relation ("synonym (ugs.)").
    static QString describe(const WordDetails& details, const LabelTable& labels);

private:
    ThesaurusClient& m_thesaurus;
    std::vector<SeedColumn> m_columns;
    MeaningFilter m_filter;
    std::shared_ptr<const LabelTable> m_labels;
    // One a column, made when a tooltip of it is first asked for.
    std::vector<std::unique_ptr<ColumnDetails>> m_details;
};
