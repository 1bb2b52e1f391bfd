// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class GlyphButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRect;
class QWidget;

// Makes the toolbar's controls on its panel, each with its designed name and
// bounds and the settings its kind shares there, so that a further control
// on the toolbar is one call.
class ToolbarBuilder {
public:
    explicit ToolbarBuilder(QWidget* panel)
        : m_panel(panel) {}

    // A picture drawn unscaled from the corner or centre `alignment` names.
    QLabel* picture(const QString& name, const QRect& bounds, Qt::Alignment alignment);
    // The seed-word box (SeedTextBox), starting with its designed text.
    QLineEdit* editBox(const QString& name, const QRect& bounds, const QString& text);
    // A bitmap button: its glyph 5 pixels in, its caption 5 after the glyph,
    // its hint shown as a tooltip.
    GlyphButton* glyphButton(const QString& name, const QRect& bounds, const QString& caption,
                             const QString& hint);
    // A drop-down list that takes no typing, its first item chosen.
    QComboBox* dropDown(const QString& name, const QRect& bounds, const QStringList& items);
    // A caption for `control`, which its shortcut letter (after '&') focuses
    // and which names it to screen readers.
    QLabel* label(const QString& name, const QRect& bounds, const QString& text, QWidget* control);
    // A check box, unticked, its shortcut letter after '&'.
    QCheckBox* checkBox(const QString& name, const QRect& bounds, const QString& text);
    // Hidden until a command shows it; the bar alone tells the progress.
    QProgressBar* progressBar(const QString& name, const QRect& bounds);

private:
    template <typename Control>
    Control* place(Control* control, const QString& name, const QRect& bounds);

    QWidget* m_panel;
};
