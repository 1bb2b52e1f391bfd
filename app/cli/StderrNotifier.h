// SPDX-License-Identifier: MIT
#pragma once

#include "thesaurus/MessageNotifier.h"

// Writes every message to standard error as "caption: text" and counts them; in a
// batch, after "verbaloom-cli: line N: ".
class StderrNotifier : public MessageNotifier {
public:
    void showMessage(const QString& text, const QString& caption) override;
    int messageCount() const { return m_count; }
    /** The batch line the messages that follow come from; 0 for none. */
    void setLine(qint64 line) { m_line = line; }

private:
    int m_count = 0;
    qint64 m_line = 0;
};
