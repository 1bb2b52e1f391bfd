// SPDX-License-Identifier: MIT
#pragma once

#include "app/cli/CliOption.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

/**
 * The arguments of a command line read against a table of options: which
 * options were given, with their values, and the words that are not options.
 * A name asked for is one of the table's.
 */
class CliArguments {
public:
    /** arguments: the program's name first, as QCoreApplication::arguments() has it. */
    CliArguments(std::span<const CliOption> table, const QStringList& arguments);

    /** Why the arguments do not fit the table, the names of unknown options quoted; empty when they
     * do. */
    const QString& problem() const { return m_problem; }
    bool isSet(const char* name) const;
    /** The last value given to a Value option; empty when it was not given. */
    QString value(const char* name) const;
    /** Every value given to a Repeatable option, in the order given. */
    QStringList values(const char* name) const;
    const QStringList& words() const { return m_words; }
    /** The action given that comes first by group, then in the table; nullptr for none. */
    const CliOption* action() const;

private:
    qsizetype rowOf(const char* name) const;

    std::span<const CliOption> m_table;
    QString m_problem;
    /** By row of the table: whether it was given, and its values. */
    std::vector<bool> m_given;
    std::vector<QStringList> m_values;
    QStringList m_words;
};
