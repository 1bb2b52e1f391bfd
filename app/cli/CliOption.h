// SPDX-License-Identifier: MIT
#pragma once

#include "app/cli/CliOptions.h"

#include <QByteArray>

#include <span>

/**
 * One row of verbaloom-cli's table of options, which both the parser
 * (CliArguments) and the options part of --help read: adding an option is a
 * row, and the reading of its value in its group's step of CliOptions::parse.
 */
struct CliOption {
    enum class Kind {
        /** Given or not. */
        Flag,
        /** Takes a value; given more than once, the last one counts. */
        Value,
        /** Takes a value each time it is given; all of them count, in order. */
        Repeatable,
        /** Given, it is what the program does (action) instead of a lookup. */
        Action,
    };
    /**
     * The steps that read the options, in this order. An action given ends
     * the reading after its own group: it takes the options of the groups up
     * to its own and leaves the rest unread.
     */
    enum class Group {
        Program,
        Listing,
        Output,
        Thesaurus,
        Cache,
        Seeds,
        Meanings,
        Columns,
        Stems
    };

    /** The long name, given as --name. */
    const char* name;
    Kind kind;
    Group group;
    /** What a Value or Repeatable takes, as --help names it; nullptr for the others. */
    const char* valueName;
    /** Its lines in --help, '\n' between them; nullptr: not listed. */
    const char* help;
    /** The one-letter name, given as -x; 0 for none. */
    char letter = 0;
    /** What an Action does. */
    CliOptions::Action action = CliOptions::Action::Run;

    /** The listed rows of table as --help shows them: the name, then the help's lines in a column.
     */
    static QByteArray helpOf(std::span<const CliOption> table);
};
