// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordList.h"

#include <QString>
#include <QStringList>

/** What verbaloom-cli was asked to do, read from its arguments. */
struct CliOptions {
    enum class Action { Run, Help, Version, ListLanguages, UsageError };
    enum class Format { Tsv, Json };

    Action action = Action::Run;
    /** Why the arguments are refused, when action is UsageError. */
    QString problem;

    int level = 1;
    Format format = Format::Tsv;
    /** The .dat given; empty for the thesaurus of language. */
    QString thesaurus;
    /** The language tag given (de_DE); empty for English. */
    QString language;
    bool exact = false;
    /** The .aff given; empty for the default dictionary. */
    QString dictionary;
    WordList seeds;

    static CliOptions parse(const QStringList& arguments);
    /** The text of --help. */
    static const char* helpText();

    static constexpr int maxSeeds = 10;
};
