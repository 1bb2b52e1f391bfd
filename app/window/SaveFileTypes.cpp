// SPDX-License-Identifier: MIT
#include "app/window/SaveFileTypes.h"

#include <QSettings>

namespace {
// Holds one fixed table of file types and finds entries in it by dialog filter or by stored key.
// Only the key goes into the settings, so a filter's wording can change without losing the user's
// last choice. Both lookups fall back to the table's first entry.
const QString typeKey = QStringLiteral("saveType");
} // namespace

const QList<SaveFileTypes::Type>& SaveFileTypes::types() {
    // Name filters match without regard to case, so *.txt covers *.TXT.
    static const QList<Type> all{
        {QStringLiteral("Text files (*.txt)"), QStringLiteral("text"), Layout::Rows},
        {QStringLiteral("All files (*)"), QStringLiteral("all"), Layout::Rows},
        {QStringLiteral("Table with a header row (*.csv)"), QStringLiteral("table"), Layout::Table},
        {QStringLiteral("One word a line (*.txt)"), QStringLiteral("list"), Layout::List},
    };
    return all;
}

QStringList SaveFileTypes::nameFilters() {
    QStringList filters;
    for (const Type& type : types())
        filters.append(type.filter);
    return filters;
}

// The whole filter text is compared, not its pattern, because "*.txt" stands in two filters: one
// writes Rows, the other List. The reference stays valid, as the table is static.
const SaveFileTypes::Type& SaveFileTypes::byFilter(const QString& filter) {
    for (const Type& type : types()) {
        if (type.filter == filter)
            return type;
    }
    return types().first();
}

const SaveFileTypes::Type& SaveFileTypes::remembered(const QSettings& settings) {
    const QString key = settings.value(typeKey).toString();
    for (const Type& type : types()) {
        if (type.key == key)
            return type;
    }
    return types().first();
}

void SaveFileTypes::remember(QSettings& settings, const Type& type) {
    settings.setValue(typeKey, type.key);
}
