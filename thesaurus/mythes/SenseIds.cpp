// SPDX-License-Identifier: MIT
#include "thesaurus/mythes/SenseIds.h"

#include "thesaurus/mythes/MeaningTerms.h"

// Turns the raw bytes of labels and notes into SenseTable numbers. Both lookups try the small ring
// of recent texts, then a hash map, and only then decode the bytes, read them through the
// LabelTable and add them to the table. A text found by either later step is put into the ring,
// replacing its oldest entry. Labels and notes have separate rings and maps, since the same bytes
// may be numbered in each.
SenseIds::SenseIds(SenseTable& senses, const FileEncoding& encoding,
                   std::shared_ptr<const LabelTable> labels)
    : m_senses(senses)
    , m_encoding(encoding)
    , m_labels(std::move(labels)) {}

quint32 SenseIds::label(std::string_view bytes) {
    // 0 means no text here, and findRecent takes a slot numbered 0 for an unused one.
    if (bytes.empty())
        return 0;
    if (const Recent* recent = findRecent(m_recentLabels, bytes))
        return recent->number;
    const auto held = m_labelNumbers.find(absl::string_view(bytes.data(), bytes.size()));
    if (held != m_labelNumbers.end()) {
        keepRecent(m_recentLabels, m_nextLabel, bytes, held->second);
        return held->second;
    }
    const QString text = m_encoding.decode(bytes);
    const LabelTable::Reading reading = m_labels->label(text);
    const quint32 number = m_senses.addLabel(
        {text, reading.kinds, reading.relation ? Relations(*reading.relation) : Relations()});
    m_labelNumbers.emplace(std::string(bytes), number);
    keepRecent(m_recentLabels, m_nextLabel, bytes, number);
    return number;
}

quint32 SenseIds::notes(std::string_view bytes) {
    if (bytes.empty())
        return 0;
    if (const Recent* recent = findRecent(m_recentNotes, bytes))
        return recent->number;
    const auto held = m_noteNumbers.find(absl::string_view(bytes.data(), bytes.size()));
    if (held != m_noteNumbers.end()) {
        keepRecent(m_recentNotes, m_nextNote, bytes, held->second);
        return held->second;
    }
    SenseTable::Notes notes;
    for (const QString& note :
         m_encoding.decode(bytes).split(QLatin1Char(MeaningTerms::noteSeparator))) {
        const QString text = note.trimmed();
        notes.notes.append(text);
        const LabelTable::Reading reading = m_labels->note(text);
        // The first note that has a relation sets it for the whole list; later notes are still
        // appended.
        if (!notes.relation && reading.relation)
            notes.relation = *reading.relation;
    }
    const quint32 number = m_senses.addNotes(std::move(notes));
    m_noteNumbers.emplace(std::string(bytes), number);
    keepRecent(m_recentNotes, m_nextNote, bytes, number);
    return number;
}
