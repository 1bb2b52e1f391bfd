// SPDX-License-Identifier: MIT
#pragma once

#include "text/SenseTable.h"
#include "thesaurus/mythes/FileEncoding.h"
#include "thesaurus/mythes/LabelTable.h"

#include <absl/container/flat_hash_map.h>

#include <memory>
#include <string>
#include <string_view>

/**
 * The numbers, in an open thesaurus's SenseTable, of its meanings' labels and
 * its terms' notes, found by their bytes as the file has them. One met
 * before costs a hash of its bytes; a new one is decoded and read through
 * the language's LabelTable. A thesaurus has few of either.
 */
class SenseIds {
public:
    SenseIds(SenseTable& senses, const FileEncoding& encoding,
             std::shared_ptr<const LabelTable> labels);
    SenseIds(const SenseIds&) = delete;
    SenseIds& operator=(const SenseIds&) = delete;

    /** The number of the label bytes spell. */
    quint32 label(std::string_view bytes);
    /** The number of the notes bytes spell, joined by MeaningTerms::noteSeparator; 0 for none. */
    quint32 notes(std::string_view bytes);

    const LabelTable& labelTable() const { return *m_labels; }

private:
    SenseTable& m_senses;
    FileEncoding m_encoding;
    std::shared_ptr<const LabelTable> m_labels;
    absl::flat_hash_map<std::string, quint32> m_labelNumbers;
    absl::flat_hash_map<std::string, quint32> m_noteNumbers;
};
