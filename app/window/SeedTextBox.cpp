// SPDX-License-Identifier: MIT
#include "app/window/SeedTextBox.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include <utility>

SeedTextBox::SeedTextBox(const QString& designedText, QWidget* parent)
    : QLineEdit(designedText, parent)
    , m_designedText(designedText) {}

// Tab and Backtab select the whole text already (QLineEdit); a click places
// the caret when it is pressed, after this, so its release selects.
void SeedTextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason && holdsDesignedText();
}

void SeedTextBox::focusOutEvent(QFocusEvent* event) {
    m_selectOnRelease = false;
    QLineEdit::focusOutEvent(event);
}

void SeedTextBox::mouseReleaseEvent(QMouseEvent* event) {
    // Selected once the release has been handled: the release hands the
    // box's selection to the X11 selection, which the designed text must not
    // take from the user.
    QLineEdit::mouseReleaseEvent(event);
    const bool focusingClick = std::exchange(m_selectOnRelease, false);
    // A drag that chose part of the text keeps its choice.
    if (focusingClick && event->button() == Qt::LeftButton && holdsDesignedText() &&
        !hasSelectedText())
        selectAll();
}
