// SPDX-License-Identifier: MIT
#include "app/cli/CliArguments.h"

#include "app/cli/QuotedInput.h"

#include <QCommandLineParser>

namespace {

// Turns a table row into Qt's form, the letter before the long name. The description stays empty
// because --help is put together by CliOption::helpOf, not by Qt.
QCommandLineOption parserOption(const CliOption& option) {
    QStringList names;
    if (option.letter != 0)
        names.append(QString(QLatin1Char(option.letter)));
    names.append(QString::fromLatin1(option.name));
    const bool takesValue =
        option.kind == CliOption::Kind::Value || option.kind == CliOption::Kind::Repeatable;
    // Qt tells from an empty value name that an option takes none, so a row whose kind and
    // valueName disagree would be parsed against its kind.
    Q_ASSERT(takesValue == (option.valueName != nullptr));
    return QCommandLineOption(names, QString(),
                              takesValue ? QString::fromLatin1(option.valueName) : QString());
}

// Qt's own text, the names of the options it does not know quoted as any input is.
QString parseProblem(const QCommandLineParser& parser) {
    const QString text = parser.errorText();
    const QStringList unknown = parser.unknownOptionNames();
    QStringList quoted;
    for (const QString& name : unknown)
        quoted.append(quotedInput(name));
    const QString one = QCommandLineParser::tr("Unknown option '%1'.");
    const QString many = QCommandLineParser::tr("Unknown options: %1.");
    const QString comma = QStringLiteral(", ");
    // Another error, such as a missing value, can occur along with unknown names, so the names are
    // swapped only where Qt's text is exactly this sentence. Otherwise the whole text is escaped.
    if (unknown.size() == 1 && text == one.arg(unknown.first()))
        return one.arg(quoted.first());
    if (unknown.size() > 1 && text == many.arg(unknown.join(comma)))
        return many.arg(quoted.join(comma));
    return escapedInput(text);
}

} // namespace

CliArguments::CliArguments(std::span<const CliOption> table, const QStringList& arguments)
    : m_table(table) {
    QCommandLineParser parser;
    QList<QCommandLineOption> options;
    for (const CliOption& option : table)
        options.append(parserOption(option));
    parser.addOptions(options);
    if (!parser.parse(arguments)) {
        m_problem = parseProblem(parser);
        // m_given and m_values stay empty here, and the size checks in isSet(), values() and
        // action() rely on that: after a problem nothing counts as given.
        return;
    }
    // options was filled in table order, so entry r of both vectors belongs to row r.
    for (const QCommandLineOption& option : options) {
        m_given.push_back(parser.isSet(option));
        m_values.push_back(parser.values(option));
    }
    m_words = parser.positionalArguments();
}

qsizetype CliArguments::rowOf(const char* name) const {
    for (qsizetype row = 0; row < qsizetype(m_table.size()); ++row) {
        if (qstrcmp(m_table[row].name, name) == 0)
            return row;
    }
    // Where assertions are off, -1 makes the callers answer as for an option that was not given.
    Q_ASSERT_X(false, "CliArguments", "an option the table does not have");
    return -1;
}

bool CliArguments::isSet(const char* name) const {
    const qsizetype row = rowOf(name);
    return row >= 0 && row < qsizetype(m_given.size()) && m_given[row];
}

QString CliArguments::value(const char* name) const {
    Q_ASSERT(rowOf(name) < 0 || m_table[rowOf(name)].kind == CliOption::Kind::Value);
    const QStringList given = values(name);
    return given.isEmpty() ? QString() : given.last();
}

QStringList CliArguments::values(const char* name) const {
    const qsizetype row = rowOf(name);
    return row >= 0 && row < qsizetype(m_values.size()) ? m_values[row] : QStringList();
}

// The strict < on groups keeps the earlier row within a group: --version --help gives help, whose
// row comes first, while --list-languages beats --compile by its group.
const CliOption* CliArguments::action() const {
    const CliOption* first = nullptr;
    for (qsizetype row = 0; row < qsizetype(m_given.size()); ++row) {
        const CliOption& option = m_table[row];
        if (option.kind == CliOption::Kind::Action && m_given[row] &&
            (first == nullptr || option.group < first->group))
            first = &option;
    }
    return first;
}
