// SPDX-License-Identifier: MIT
#include "app/window/GlyphButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Paints the button in parts: the style draws the bevel and the focus frame, while glyph and
// caption are placed from the left edge by margin and spacing. The glyph is picked for the enabled
// state at each paint, so setGlyphs() only stores the pixmaps and asks for a repaint.
GlyphButton::GlyphButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void GlyphButton::setGlyphs(const QPixmap& normal, const QPixmap& disabled) {
    m_normal = normal;
    m_disabled = disabled;
    update();
}

QPixmap GlyphButton::currentGlyph() const {
    if (isEnabled() || m_normal.isNull())
        return m_normal;
    if (!m_disabled.isNull())
        return m_disabled;
    QStyleOption option;
    option.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, m_normal, &option);
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int shift = isDown() ? 1 : 0;
    const QPixmap glyph = currentGlyph();
    // In logical pixels: a 32-pixel pixmap with a device pixel ratio of 2 takes up 16.
    const QSize glyphSize = glyph.deviceIndependentSize().toSize();
    int x = m_margin;
    if (!glyph.isNull()) {
        painter.drawPixmap(x + shift, (height() - glyphSize.height()) / 2 + shift, glyph);
        // With the default margin and spacing, a glyph 16 wide puts the caption at 5 + 16 + 5 =
        // 26; without a glyph it starts at the margin.
        x += glyphSize.width() + m_spacing;
    }
    const QRect textArea(x + shift, contents.top() + shift, width() - x, contents.height());
    painter.drawItemText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         palette(), isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
