// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLabel;
class QWidget;
class THyperlinkLabel;

// The footer line naming the seller: "Brought to You By ", the link and
// " Visit today for more information", created on the footer panel at their
// designed positions.
class TFooterLine {
public:
    // The link's target until setUp() gives it one: a harmless local address.
    static QString designTarget() { return QStringLiteral("file:///"); }

    explicit TFooterLine(QWidget* panel);

    // Shows the address as the link's caption, makes it the link's target and
    // hint, and places the three labels one after another. A refused address
    // throws EHyperlinkError after the caption is set; the labels then keep
    // their designed positions and the link its design target.
    void setUp(const QString& linkAddress);

    QLabel* lbText1() const { return m_lbText1; }
    THyperlinkLabel* lbLink() const { return m_lbLink; }
    QLabel* lbText2() const { return m_lbText2; }

private:
    QLabel* m_lbText1;
    THyperlinkLabel* m_lbLink;
    QLabel* m_lbText2;
};
