// SPDX-License-Identifier: MIT
#include "app/window/GenerateHistory.h"

// Steps are kept in a list with the index of the one shown, -1 before the first record. step()
// only looks: a caller generates what it returns, then calls stepped() to move the index.
void GenerateHistory::record(const GenerateState& state) {
    if (m_shown >= 0 && m_steps[std::size_t(m_shown)] == state)
        return;
    m_steps.resize(std::size_t(m_shown + 1));
    m_steps.push_back(state);
    m_shown = int(m_steps.size()) - 1;
}

const GenerateState* GenerateHistory::step(int by) const {
    const int to = m_shown + by;
    if (m_shown < 0 || to < 0 || to >= int(m_steps.size()))
        return nullptr;
    return &m_steps[std::size_t(to)];
}

void GenerateHistory::stepped(int by) {
    if (step(by))
        m_shown += by;
}

void GenerateHistory::changeShown(const GenerateState& state) {
    if (m_shown >= 0)
        m_steps[std::size_t(m_shown)] = state;
}
