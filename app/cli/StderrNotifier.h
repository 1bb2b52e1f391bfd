// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/MessageNotifier.h"

// Writes every message to standard error as "caption: text" and counts them.
class StderrNotifier : public MessageNotifier {
public:
    void showMessage(const QString& text, const QString& caption) override;
    int messageCount() const { return m_count; }

private:
    int m_count = 0;
};
