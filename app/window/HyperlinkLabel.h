// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that shows a link: navy and underlined, red while the mouse is over
// it, with a hand cursor. A click emits clicked(); the owner decides whether
// to openLink(), which throws, so it must be called under a handler's guard.
class THyperlinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit THyperlinkLabel(QWidget* parent = nullptr);

    QString url() const { return m_url; }
    // Throws EHyperlinkError for an address that isAcceptedLinkAddress refuses; keeps the old one.
    void setUrl(const QString& url);
    // Opens a non-empty address with the desktop's handler; throws EHyperlinkError on failure.
    void openLink() const;
    bool isHot() const { return m_hot; }
    // The text colour on the palette's window colour: navy, or red while hot,
    // as long as it reads at 4.5:1 there; otherwise the palette's link
    // colour, or the nearest readable shade of red.
    static QColor linkColour(bool hot, const QPalette& palette);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setHot(bool hot);

    QString m_url;
    bool m_hot = false;
    bool m_pressed = false;
};
