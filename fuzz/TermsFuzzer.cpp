// SPDX-License-Identifier: MIT
// An encoding name and a meaning line in it: the system's converter and the
// note rule on any input. The first line is the name; the rest, the line.

#include "thesaurus/mythes/FileEncoding.h"
#include "thesaurus/mythes/MeaningTerms.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t feed = input.find('\n');
    if (feed == std::string_view::npos)
        return 0;
    const std::optional<FileEncoding> encoding = FileEncoding::fromLine(input.substr(0, feed));
    if (!encoding)
        return 0;
    const std::string_view line = input.substr(feed + 1);

    // Text read from the file goes back to the same bytes' text.
    const QString text = encoding->decode(line);
    if (const std::optional<std::string> bytes = encoding->codec().encode(text))
        if (encoding->decode(*bytes) != text)
            std::abort();
    (void)encoding->isOwnFold(line);
    (void)encoding->folded(text);

    // Every term is not empty and has no space at either end; what is left
    // of it without its notes has no space at either end and no note left to
    // take (cleaning it again changes nothing and finds no notes).
    std::string scratch;
    std::string noteScratch;
    std::string again;
    std::string againNotes;
    const MeaningTerms::Fields fields = MeaningTerms::fields(line);
    (void)encoding->decode(fields.label);
    MeaningTerms::forEach(fields.terms, [&](std::string_view term) {
        if (term.empty() || term.front() == ' ' || term.back() == ' ')
            std::abort();
        const std::size_t open = term.find('(');
        if (open == std::string_view::npos)
            return;
        std::string_view cleaned;
        std::string_view notes;
        if (!MeaningTerms::clean(term, open, scratch, noteScratch, cleaned, notes))
            return;
        (void)encoding->decode(notes);
        if (cleaned.empty() || cleaned.front() == ' ' || cleaned.back() == ' ')
            std::abort();
        const std::string kept(cleaned);
        std::string_view cleanedAgain;
        std::string_view moreNotes;
        if (kept.find('(') != std::string::npos &&
            (!MeaningTerms::clean(kept, kept.find('('), again, againNotes, cleanedAgain,
                                  moreNotes) ||
             cleanedAgain != kept || !moreNotes.empty()))
            std::abort();
    });
    return 0;
}
