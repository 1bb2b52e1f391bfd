// SPDX-License-Identifier: MIT
#include "tests/app/window/ScriptedModalBoxes.h"

#include <QTest>

namespace {
// Plays the user's part when the window opens a modal box: the box is recorded, then the next
// queued answer is returned if it is of the kind asked for. qFail marks the test as failed but
// returns, so both methods still give back a cancelling answer.
void failUnanswered(const char* kind, const QString& caption, const QString& text) {
    const QByteArray message =
        QStringLiteral("Unexpected %1 \"%2\": %3").arg(QLatin1String(kind), caption, text).toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}
} // namespace

QMessageBox::StandardButton ScriptedModalBoxes::showMessageBox(QWidget*,
                                                               const MessageBoxRequest& request) {
    m_boxes.append({false, request.caption, request.text, request.icon, request.buttons,
                    request.defaultButton, QString(), QString(), QStringList()});
    // An answer of the other kind counts as none and stays at the front of the queue, where
    // unusedAnswers() still counts it.
    if (m_answers.empty() ||
        !std::holds_alternative<QMessageBox::StandardButton>(m_answers.front())) {
        failUnanswered("message box", request.caption, request.text);
        return QMessageBox::NoButton;
    }
    const auto button = std::get<QMessageBox::StandardButton>(m_answers.front());
    m_answers.pop_front();
    return button;
}

SaveDialogAnswer ScriptedModalBoxes::getSaveFileName(QWidget*, const SaveDialogSettings& settings) {
    m_boxes.append({true, settings.title, QString(), QMessageBox::NoIcon, QMessageBox::NoButton,
                    QMessageBox::NoButton, settings.directory, settings.selectedNameFilter,
                    settings.nameFilters});
    if (m_answers.empty() || !std::holds_alternative<SaveDialogAnswer>(m_answers.front())) {
        failUnanswered("save dialog", settings.title, QString());
        return {};
    }
    SaveDialogAnswer answer = std::get<SaveDialogAnswer>(m_answers.front());
    m_answers.pop_front();
    // Like a real dialog, it reports a type even when the script names none: the one it started
    // on, else the first on offer.
    if (answer.nameFilter.isEmpty())
        answer.nameFilter = settings.selectedNameFilter.isEmpty() ? settings.nameFilters.value(0)
                                                                  : settings.selectedNameFilter;
    return answer;
}
