// SPDX-License-Identifier: MIT
#pragma once

#include "app/window/ModalBoxes.h"

#include <QList>

#include <deque>
#include <variant>

// Answers the window's modal boxes from a queue and records every box. A box
// that nothing answers fails the running test at once and is cancelled.
class ScriptedModalBoxes : public ModalBoxes {
public:
    struct Box {
        bool isSaveDialog = false;
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString directory;          // where a save dialog opens
        QString selectedNameFilter; // the type it starts on
        QStringList nameFilters;
    };

    void answer(QMessageBox::StandardButton button) { m_answers.emplace_back(button); }
    // An empty name cancels the dialog; an empty filter keeps the type it starts on.
    void answerSaveDialog(const QString& fileName, const QString& nameFilter = QString()) {
        m_answers.emplace_back(SaveDialogAnswer{fileName, nameFilter});
    }

    const QList<Box>& boxes() const { return m_boxes; }
    qsizetype unusedAnswers() const { return qsizetype(m_answers.size()); }

    QMessageBox::StandardButton showMessageBox(QWidget* parent,
                                               const MessageBoxRequest& request) override;
    SaveDialogAnswer getSaveFileName(QWidget* parent, const SaveDialogSettings& settings) override;

private:
    QList<Box> m_boxes;
    std::deque<std::variant<QMessageBox::StandardButton, SaveDialogAnswer>> m_answers;
};
