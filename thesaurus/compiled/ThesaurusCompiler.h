// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/compiled/CompiledSections.h"

#include <QString>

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

    /**
     * The compiled file of the thesaurus reader reads, in its sections.
     * Throws ThesaurusFileError when an entry cannot be read.
     */
    static CompiledSections compile(MyThesReader& reader, const Sources& sources,
                                    quint64 tablesDigest);
};
