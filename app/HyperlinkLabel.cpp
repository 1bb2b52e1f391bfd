/*
 * Gives a label the look and behaviour of a web link, with underlined text that is red under the
 * pointer and navy otherwise. setUrl() checks and stores the address that openLink() later hands
 * to the desktop. The mouse handlers share m_pressed to turn a left press and release into
 * clicked(), and open nothing themselves.
 */
#include "HyperlinkLabel.h"

#include "HyperlinkError.h"
#include "LinkAddress.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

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
    checkLinkAddress(url);
    // The check throws first, so a refused address leaves the previous one in place.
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
        // Qt sends the release to the widget that took the press even when the pointer has moved
        // off it, so the position decides whether this was a click.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void THyperlinkLabel::setHot(bool hot) {
    m_hot = hot;
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, hot ? QColor(255, 0, 0) : QColor(0, 0, 128)); // red, navy
    setPalette(colors);
}
