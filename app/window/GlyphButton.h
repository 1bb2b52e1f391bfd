// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button that draws its glyph `margin` pixels from its left edge and
// its caption `spacing` pixels after the glyph, like a bitmap button.
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    explicit GlyphButton(const QString& caption, QWidget* parent = nullptr);

    // Without a disabled glyph the style greys the normal one.
    void setGlyphs(const QPixmap& normal, const QPixmap& disabled = QPixmap());
    void setMargin(int margin) { m_margin = margin; }
    void setSpacing(int spacing) { m_spacing = spacing; }
    int margin() const { return m_margin; }
    int spacing() const { return m_spacing; }

    QPixmap currentGlyph() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_normal;
    QPixmap m_disabled;
    int m_margin = 5;
    int m_spacing = 5;
};
