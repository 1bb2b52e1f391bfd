// SPDX-License-Identifier: MIT
#include "app/window/WindowColours.h"

#include "controls/ReadableColours.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

// Windows' caption-text colour has no role of its own. The base of text
// fields is white where it is and comes with a text colour made for it, so
// the headers drawn on it stay readable in dark palettes too.
struct ColourPair {
    QPalette::ColorRole background;
    QPalette::ColorRole text;
};
constexpr ColourPair CaptionText{QPalette::Base, QPalette::Text};

// Windows' desktop colour: the darkest fill a style uses for panels.
QColor desktopColour(const QPalette& palette) {
    return palette.color(QPalette::Dark);
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Background and text from one pair of roles, in every colour group.
void setColours(QWidget* widget, const QPalette& from, ColourPair pair) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, from.color(group, pair.background));
        palette.setColor(group, QPalette::WindowText, from.color(group, pair.text));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

WindowColours::WindowColours(QWidget* window, QWidget* clientPanel, const QList<QWidget*>& panels)
    : m_window(window)
    , m_clientPanel(clientPanel)
    , m_panels(panels) {}

// Texts sit on their own role's pair: window text on the panels, text on the
// headers' base.
void WindowColours::apply() {
    const QScopedValueRollback<bool> applying(m_applying, true);
    const QPalette standard = QApplication::palette(m_window);
    setColours(m_window, standard, CaptionText);
    setBackground(m_clientPanel, desktopColour(standard));
    for (QWidget* panel : m_panels)
        setColours(panel, standard, {QPalette::Window, QPalette::WindowText});
    for (QLabel* header : m_clientPanel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (header->objectName().startsWith(QLatin1String("Label")))
            setColours(header, standard, CaptionText);
    }
    // A drop-down a thesaurus cannot serve is greyed, and still says what it shows.
    for (QComboBox* choice : m_window->findChildren<QComboBox*>()) {
        QPalette palette = choice->palette();
        for (const ColourPair pair : {ColourPair{QPalette::Button, QPalette::ButtonText},
                                      ColourPair{QPalette::Base, QPalette::Text}})
            palette.setColor(
                QPalette::Disabled, pair.text,
                ReadableColours::readableOn(standard.color(QPalette::Disabled, pair.text),
                                            standard.color(QPalette::Disabled, pair.background)));
        choice->setPalette(palette);
    }
}

void WindowColours::windowChanged(const QEvent& event) {
    const QEvent::Type type = event.type();
    if ((type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange) && !m_applying)
        apply();
}
