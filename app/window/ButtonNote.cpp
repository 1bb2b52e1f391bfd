// SPDX-License-Identifier: MIT
#include "app/window/ButtonNote.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

// Shown, an alert is what screen readers read out without being asked.
class NoteAccessible : public QAccessibleWidget {
public:
    explicit NoteAccessible(QWidget* note)
        : QAccessibleWidget(note, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const ButtonNote*>(widget())->said();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* noteAccessible(const QString& key, QObject* object) {
    // Qt passes a class name as the key; returning null for any other leaves the object to the
    // remaining factories.
    if (key == QLatin1String("ButtonNote") && object && object->isWidgetType())
        return new NoteAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

constexpr int Gap = 2;

} // namespace

ButtonNote::ButtonNote(QWidget* window)
    : QLabel(window) {
    // A static local, so the factory is installed once, with the first note, however many notes
    // are made.
    static const bool installed = [] {
        QAccessible::installFactory(noteAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("note"));
    // Words and file names, never markup.
    setTextFormat(Qt::PlainText);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    // Clicks go through the note to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(ShownForMs);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void ButtonNote::showFor(const QString& text, const QWidget* button) {
    // Hidden first, so that a second note in a row is read out too.
    hide();
    // Kept whole and set before show(), because the label itself may hold only the shortened text
    // while screen readers ask for said().
    m_said = text;
    const QWidget* window = parentWidget();
    // With a frame width of 1, a window 300 wide leaves 300 - 4 - 8 - 2 = 286 pixels for the text.
    const int room = window->width() - 2 * Gap - 2 * (margin() + frameWidth()) - 2;
    setText(fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(0, room)));
    adjustSize();
    const QPoint under = button->mapTo(window, QPoint(0, button->height() + Gap));
    // In a window 300 wide, a note of 120 under a button at 250 moves left to 180. The inner max
    // keeps the upper bound from going below 0, which std::clamp does not allow.
    const int x = std::clamp(under.x(), 0, std::max(0, window->width() - width()));
    const int y = std::clamp(under.y(), 0, std::max(0, window->height() - height()));
    move(x, y);
    show();
    raise();
    // Starting a running timer restarts it, so a second note gets its full time.
    m_timer.start();
}
