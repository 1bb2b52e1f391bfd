// SPDX-License-Identifier: MIT
#include "text/SenseTable.h"

// Takes number 0 of both lists for the empty entry before any other add, so later entries count
// from 1; each add extends a list and its relation list together, which keeps one number valid in
// both.
SenseTable::SenseTable() {
    addLabel({});
    addNotes({});
}

quint32 SenseTable::addLabel(Label label) {
    // Read before the move below gives the label away.
    m_labelRelations.push_back(label.relation);
    m_labels.push_back(std::move(label));
    return quint32(m_labels.size() - 1);
}

quint32 SenseTable::addNotes(Notes notes) {
    m_noteRelations.push_back(notes.relation);
    m_notes.push_back(std::move(notes));
    return quint32(m_notes.size() - 1);
}
