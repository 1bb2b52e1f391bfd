// SPDX-License-Identifier: MIT
#pragma once

#include "text/WordSense.h"

#include <QString>
#include <QStringList>

#include <vector>

/**
 * The meanings' labels and the terms' notes an open thesaurus's answers name
 * by number, each as written, with what it says of kinds of word and of
 * relations. Number 0 is the empty label, and no notes.
 */
class SenseTable {
public:
    struct Label {
        /** As written, brackets and all: "(noun)", "[v]", "-". */
        QString text;
        WordKinds kinds;
        /** The relation its terms have unless a note says otherwise; 0 when it names none. */
        Relations relation;
    };
    struct Notes {
        /** Each as written, without its parentheses: "generic term", "ugs.". */
        QStringList notes;
        /** The relation the first note that names one names; 0 when none does. */
        Relations relation;
    };

    SenseTable();
    SenseTable(const SenseTable&) = delete;
    SenseTable& operator=(const SenseTable&) = delete;

    quint32 addLabel(Label label);
    quint32 addNotes(Notes notes);
    quint32 labelCount() const { return quint32(m_labels.size()); }
    quint32 notesCount() const { return quint32(m_notes.size()); }
    const Label& label(quint32 number) const { return m_labels[number]; }
    const Notes& notes(quint32 number) const { return m_notes[number]; }
    WordKinds kinds(quint32 label) const { return m_labels[label].kinds; }
    /** Whether a label's or notes' relation is antonym: whether a term under it may be one. */
    bool labelIsAntonym(quint32 label) const {
        return m_labelRelations[label] == Relation::Antonym;
    }
    bool notesAreAntonym(quint32 notes) const {
        return m_noteRelations[notes] == Relation::Antonym;
    }
    /** A term's relation: its notes', else its meaning's label's, else synonym. */
    Relation relation(quint32 label, quint32 notes) const {
        const Relations named =
            m_noteRelations[notes] ? m_noteRelations[notes] : m_labelRelations[label];
        return named ? Relation(named.toInt()) : Relation::Synonym;
    }

private:
    std::vector<Label> m_labels;
    std::vector<Notes> m_notes;
    // Apart, for filtering: a term's relation is read for every term of an answer.
    std::vector<Relations> m_labelRelations;
    std::vector<Relations> m_noteRelations;
};
