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

    // Every kept term is not empty, has no space at either end and no note
    // left to take; its notes, when it has any, are not empty.
    std::string scratch;
    std::string noteScratch;
    std::string again;
    std::string againNotes;
    (void)MeaningTerms::label(line);
    MeaningTerms::forEach(line, scratch, noteScratch,
                          [&](std::string_view term, std::string_view notes) {
                              if (term.empty() || term.front() == ' ' || term.back() == ' ')
                                  std::abort();
                              (void)encoding->decode(notes);
                              const std::string kept(term);
                              std::string_view cleaned;
                              std::string_view moreNotes;
                              if (kept.find('(') != std::string::npos &&
                                  (!MeaningTerms::clean(kept, kept.find('('), again, againNotes,
                                                        cleaned, moreNotes) ||
                                   cleaned != kept || !moreNotes.empty()))
                                  std::abort();
                          });
    return 0;
}
