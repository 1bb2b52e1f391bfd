// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/compiled/CompiledSections.h"

#include <QString>

#include <stdexcept>

class MyThesReader;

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
};
