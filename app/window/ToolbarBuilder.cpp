// SPDX-License-Identifier: MIT
#include "app/window/ToolbarBuilder.h"

#include "app/window/GlyphButton.h"
#include "app/window/SeedTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

// Creates each control as a child of the panel, which therefore owns it, and passes it through one
// helper for its object name and bounds. The helper hands back the control's own type, so each
// method can go on to the settings of its kind. Callers get plain pointers and must not outlive
// the panel with them.
template <typename Control>
Control* ToolbarBuilder::place(Control* control, const QString& name, const QRect& bounds) {
    control->setObjectName(name);
    control->setGeometry(bounds);
    return control;
}

QLabel* ToolbarBuilder::picture(const QString& name, const QRect& bounds, Qt::Alignment alignment) {
    QLabel* label = place(new QLabel(m_panel), name, bounds);
    label->setAlignment(alignment);
    return label;
}

QLineEdit* ToolbarBuilder::editBox(const QString& name, const QRect& bounds, const QString& text) {
    return place(new SeedTextBox(text, m_panel), name, bounds);
}

GlyphButton* ToolbarBuilder::glyphButton(const QString& name, const QRect& bounds,
                                         const QString& caption, const QString& hint) {
    GlyphButton* button = place(new GlyphButton(caption, m_panel), name, bounds);
    button->setToolTip(hint);
    button->setMargin(5);
    button->setSpacing(5);
    // Enter on a focused button presses that button, as on Windows.
    button->setAutoDefault(true);
    return button;
}

// With no items there is nothing to choose, and the current index stays -1.
QComboBox* ToolbarBuilder::dropDown(const QString& name, const QRect& bounds,
                                    const QStringList& items) {
    QComboBox* list = place(new QComboBox(m_panel), name, bounds);
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

// The control must exist before its label, as the label takes it for its buddy; without a buddy,
// the '&' in the text would give no shortcut.
QLabel* ToolbarBuilder::label(const QString& name, const QRect& bounds, const QString& text,
                              QWidget* control) {
    QLabel* label = place(new QLabel(text, m_panel), name, bounds);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBuddy(control);
    return label;
}

QCheckBox* ToolbarBuilder::checkBox(const QString& name, const QRect& bounds, const QString& text) {
    return place(new QCheckBox(text, m_panel), name, bounds);
}

QProgressBar* ToolbarBuilder::progressBar(const QString& name, const QRect& bounds) {
    QProgressBar* bar = place(new QProgressBar(m_panel), name, bounds);
    bar->setTextVisible(false);
    // Hidden explicitly, so that showing the panel later does not bring the bar up with it.
    bar->hide();
    return bar;
}
