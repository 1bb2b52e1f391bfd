// SPDX-License-Identifier: MIT
#include "app/cli/CliOption.h"

namespace {

// Where the help's lines start; a name that reaches it puts them below it.
constexpr qsizetype helpColumn = 22;

// Built with a margin of two spaces, as in "  -h, --help" or "  --level N".
QByteArray nameOf(const CliOption& option) {
    QByteArray name = "  ";
    if (option.letter != 0)
        name += QByteArray("-") + option.letter + ", ";
    name += QByteArray("--") + option.name;
    if (option.valueName != nullptr)
        name += QByteArray(" ") + option.valueName;
    return name;
}

} // namespace

QByteArray CliOption::helpOf(std::span<const CliOption> table) {
    const QByteArray indent(helpColumn, ' ');
    QByteArray text;
    for (const CliOption& option : table) {
        if (option.help == nullptr)
            continue;
        const QByteArray name = nameOf(option);
        // The strict < leaves at least one space before the help: "  --level N" has 11 characters
        // and gets 11 spaces, while "  --format tsv|json|csv" has 23, so its help starts on the
        // next line behind 22 spaces.
        text += name.size() < helpColumn ? name.leftJustified(helpColumn) : name + '\n' + indent;
        text += QByteArray(option.help).replace('\n', '\n' + indent) + '\n';
    }
    return text;
}
