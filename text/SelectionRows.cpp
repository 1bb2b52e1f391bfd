// SPDX-License-Identifier: MIT
#include "text/SelectionRows.h"

namespace {

// Turns columns of words into three kinds of text: bare rows, a quoted table and a merged list
// without repeats. The table is built record by record with fields quoted where needed, while the
// merged list and its count come from the same merge, so the two agree. Columns may differ in
// length, and each layout deals with the shorter ones in its own way.
QString csvField(const QString& field) {
    const bool quoted = field.contains(u',') || field.contains(u'"') || field.contains(u'\r') ||
                        field.contains(u'\n');
    if (!quoted)
        return field;
    QString escaped = field;
    // Doubled before the outer quotes go on, as those must stay single: a"b becomes "a""b".
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

void appendRecord(QString& text, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += u',';
        text += csvField(fields.at(i));
    }
    text += u"\r\n";
}

WordList mergedWords(const QList<WordList>& columns) {
    WordList merged;
    for (const WordList& column : columns)
        merged.appendAllIfAbsent(column);
    return merged;
}

} // namespace

QString selectionRowsText(const QList<WordList>& columns, QChar separator) {
    QString text;
    // No row count is worked out: with separator ; the columns {a, b} and {c} give "a;c;", then
    // "b;", then an empty row, which stops the loop.
    for (qsizetype row = 0;; ++row) {
        bool emitted = false;
        for (const WordList& column : columns) {
            if (column.count() > row) {
                text += column.at(row);
                text += separator;
                emitted = true;
            }
        }
        text += u"\r\n";
        if (!emitted)
            return text;
    }
}

QString selectionTableText(const QList<WordList>& columns, const QStringList& headings) {
    QList<const WordList*> held;
    QStringList header;
    qsizetype rows = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).isEmpty())
            continue;
        held.append(&columns.at(i));
        // i counts the skipped columns too, so each heading stays with its column; value() gives
        // an empty one where headings is too short.
        header.append(headings.value(i));
        rows = std::max(rows, columns.at(i).count());
    }
    QString text;
    if (held.isEmpty())
        return text;
    appendRecord(text, header);
    for (qsizetype row = 0; row < rows; ++row) {
        QStringList fields;
        for (const WordList* column : held)
            fields.append(column->count() > row ? column->at(row) : QString());
        appendRecord(text, fields);
    }
    return text;
}

QString selectionListText(const QList<WordList>& columns) {
    const WordList merged = mergedWords(columns);
    QString text;
    for (qsizetype i = 0; i < merged.count(); ++i) {
        text += merged.viewAt(i);
        text += u"\r\n";
    }
    return text;
}

qsizetype selectionListCount(const QList<WordList>& columns) {
    return mergedWords(columns).count();
}
