// SPDX-License-Identifier: MIT
#include "app/window/FooterLine.h"

#include "app/window/HyperlinkLabel.h"

#include <QLabel>

namespace {

// Shared by the three labels, which keeps them on one line.
constexpr int labelTop = 8;

QLabel* makeTextLabel(QWidget* panel, const QString& name, const QString& caption, int left) {
    auto* label = new QLabel(caption, panel);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(left, labelTop);
    label->adjustSize();
    return label;
}

// Leaves one pixel between them: after a label at 10 that is 80 wide, the next starts at 91. The
// previous label must already have its final place and size.
void placeAfter(QWidget* label, const QWidget* previous) {
    label->move(previous->x() + previous->width() + 1, labelTop);
}

} // namespace

TFooterLine::TFooterLine(QWidget* panel)
    : m_lbText1(
          makeTextLabel(panel, QStringLiteral("lbText1"), QStringLiteral("Brought to You By "), 8))
    , m_lbLink(new THyperlinkLabel(panel))
    , m_lbText2(makeTextLabel(panel, QStringLiteral("lbText2"),
                              QStringLiteral(" Visit today for more information"), 176)) {
    m_lbLink->setObjectName(QStringLiteral("lbLink"));
    m_lbLink->setText(designTarget());
    m_lbLink->setUrl(designTarget());
    m_lbLink->setToolTip(designTarget());
    m_lbLink->move(96, labelTop);
    m_lbLink->adjustSize();
}

void TFooterLine::setUp(const QString& linkAddress) {
    m_lbLink->setText(linkAddress);
    m_lbLink->adjustSize();
    m_lbLink->setUrl(linkAddress);
    // Read back from the label, so the hint shows the target the link really holds.
    m_lbLink->setToolTip(m_lbLink->url());
    m_lbText1->move(10, labelTop);
    // Goes from left to right, since each label is placed by the one before it; the link was
    // resized to its new caption above.
    placeAfter(m_lbLink, m_lbText1);
    placeAfter(m_lbText2, m_lbLink);
}
