// SPDX-License-Identifier: MIT
#include "app/window/HyperlinkLabel.h"

#include "app/branding/HyperlinkError.h"
#include "app/branding/LinkAddress.h"

#include "controls/ReadableColours.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

// Shows a link in a colour that suits the window background and turns mouse events into clicked().
// Entering, leaving and palette changes go through setHot, which gets its colour from linkColour
// and writes it into the label's own palette. A left press sets m_pressed, and a release emits the
// signal only while that flag stands. The address is checked when it is set, and opened only by
// openLink.
THyperlinkLabel::THyperlinkLabel(QWidget* parent)
    : QLabel(parent) {
    // The address comes from a patchable field of the program: never render it as markup.
    setTextFormat(Qt::PlainText);
    QFont linkFont(QStringLiteral("MS Sans Serif"));
    linkFont.setStyleHint(QFont::SansSerif);
    linkFont.setPointSize(8);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    setHot(false);
}

void THyperlinkLabel::setUrl(const QString& url) {
    // Runs before the assignment, so that a throw leaves m_url as it was.
    checkLinkAddress(url);
    m_url = url;
}

void THyperlinkLabel::openLink() const {
    if (m_url.isEmpty())
        return;
    if (!QDesktopServices::openUrl(QUrl(m_url, QUrl::TolerantMode)))
        throw EHyperlinkError::cannotAccess(m_url);
}

void THyperlinkLabel::enterEvent(QEnterEvent* event) {
    setHot(true);
    QLabel::enterEvent(event);
}

void THyperlinkLabel::leaveEvent(QEvent* event) {
    setHot(false);
    // Forgets a pending press, so a release that arrives after the leave emits nothing.
    m_pressed = false;
    QLabel::leaveEvent(event);
}

void THyperlinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void THyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        // Qt sends the release to the widget that took the press, even when the mouse was dragged
        // off it; letting go outside the label is no click.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void THyperlinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The background came from the parent's palette: a new one may need another link colour.
    if (event->type() == QEvent::PaletteChange)
        setHot(m_hot);
}

QColor THyperlinkLabel::linkColour(bool hot, const QPalette& palette) {
    using namespace ReadableColours;
    const QColor background = palette.color(QPalette::Window);
    if (hot)
        return readableOn(QColor(255, 0, 0), background);
    const QColor navy(0, 0, 128);
    if (contrastRatio(navy, background) >= MinimumContrast)
        return navy;
    // Dark palettes: the palette's own link colour, made readable where even that is too dim.
    return readableOn(palette.color(QPalette::Link), background);
}

void THyperlinkLabel::setHot(bool hot) {
    m_hot = hot;
    const QColor colour = linkColour(hot, palette());
    // setPalette raises a PaletteChange, and changeEvent then calls setHot again; returning once
    // the colour is explicitly set ends that loop.
    if (palette().color(QPalette::WindowText) == colour &&
        palette().isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::WindowText, colour);
    setPalette(colours);
}
