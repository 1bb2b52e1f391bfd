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

    // Every kept term is not empty and has no note left to take.
    std::string scratch;
    std::string again;
    MeaningTerms::forEach(line, *encoding, scratch, [&](std::string_view term) {
        if (term.empty())
            std::abort();
        const std::string kept(term);
        std::string_view cleaned;
        if (kept.find('(') != std::string::npos &&
            (!MeaningTerms::clean(kept, kept.find('('), *encoding, again, cleaned) ||
             cleaned != kept))
            std::abort();
    });
    return 0;
}
