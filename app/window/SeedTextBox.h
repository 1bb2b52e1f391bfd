// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// The seed-word box. It starts with its designed text, which asks for the
// words; while it still holds that text, taking the focus (a click, Tab)
// selects it whole, so that the first word typed replaces it rather than
// joining it.
class SeedTextBox : public QLineEdit {
    Q_OBJECT
public:
    SeedTextBox(const QString& designedText, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool holdsDesignedText() const { return text() == m_designedText; }

    QString m_designedText;
    // The press of the click that gave the focus has placed the caret.
    bool m_selectOnRelease = false;
};
