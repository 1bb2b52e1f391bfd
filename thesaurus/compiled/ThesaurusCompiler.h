// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/compiled/CompiledSections.h"

#include <QString>

#include <stdexcept>
#include <vector>

class MyThesReader;
class SenseTable;
class WordTable;

/**
 * Reads a whole MyThes thesaurus and lays it out as a compiled thesaurus
 * (CompiledFormat): every headword's answer as the reader gives it, its words
 * and their index, its labels and notes.
 */
class ThesaurusCompiler {
public:
    /** What ties the compiled file to its sources: their stamps and resolved paths. */
    struct Sources {
        CompiledFormat::SourceStamp dat;
        CompiledFormat::SourceStamp idx;
        QString datPath;
        QString idxPath;
    };

    /** The answers alone would make a compiled file larger than its limit. */
    class TooLarge : public std::runtime_error {
    public:
        explicit TooLarge(quint64 limit);
    };

    /**
     * The compiled file of the thesaurus reader reads, in its sections.
     * Throws ThesaurusFileError when an entry cannot be read, TooLarge as
     * soon as its answers pass maxBytes.
     */
    static CompiledSections compile(MyThesReader& reader, const Sources& sources,
                                    quint64 tablesDigest, quint64 maxBytes);

private:
    // The compile's phases, in order.
    struct ReadAnswers {
        struct Headword {
            quint32 folded; // its folded form's id in the reader's table
            quint32 at;     // of its answer in data, as AnswerOf holds it
        };
        std::vector<Headword> headwords;
        std::vector<quint32> data;
    };
    struct WordOrder {
        std::vector<quint32> oldId; // the reader's id of each word, in the file's order
        std::vector<quint32> newId; // the file's id of each of the reader's words
        quint32 ownFolds = 0;       // the words first in it that are their own folded form
    };
    static ReadAnswers readAnswers(MyThesReader& reader, const Sources& sources, quint64 maxBytes);
    static WordOrder orderWords(const WordTable& table);
    static std::vector<quint32> renumberAnswers(ReadAnswers& answers, const WordOrder& order);
    static void writeWords(CompiledSections& sections, CompiledFormat::CompiledHeader& header,
                           const WordTable& table, const WordOrder& order);
    static void writeSenses(CompiledSections& sections, CompiledFormat::CompiledHeader& header,
                            const SenseTable& senses);
    static void writeSources(CompiledSections& sections, CompiledFormat::CompiledHeader& header,
                             const Sources& sources);
};
