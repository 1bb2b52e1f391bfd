// SPDX-License-Identifier: MIT
#include "app/cli/ProgressLine.h"

#include <QString>

#include <cstdio>

// Keeps one status line on standard error current by going back to its start and writing over it.
// linesDone() drops calls that come too soon after a drawing and has text() compose the others,
// while erase() clears what is shown. The newest object registers itself in s_current, through
// which eraseShown() reaches it without being handed the object.
ProgressLine* ProgressLine::s_current = nullptr;

namespace {

constexpr std::chrono::milliseconds redrawEvery(100);
// Before this, a rate would be a guess from a handful of lines.
constexpr double rateAfterSeconds = 0.2;

// The smaller unit is cut, not rounded, and padded to two digits: 65 gives "1 min 05 s", 3725
// gives "1 h 02 min".
QString duration(qint64 seconds) {
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1 min %2 s")
            .arg(seconds / 60)
            .arg(seconds % 60, 2, 10, QChar(u'0'));
    return QStringLiteral("%1 h %2 min")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'));
}

void put(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// "1 line", "2 lines".
QString lines(qint64 count) {
    return count == 1 ? QStringLiteral("line") : QStringLiteral("lines");
}

} // namespace

QString ProgressLine::text(qint64 done, qint64 total, double elapsed) {
    QString shown =
        total >= 0
            ? QStringLiteral("verbaloom-cli: %1 of %2 %3").arg(done).arg(total).arg(lines(total))
            : QStringLiteral("verbaloom-cli: %1 %2").arg(done).arg(lines(done));
    if (elapsed >= rateAfterSeconds && done > 0) {
        const double rate = double(done) / elapsed;
        const qint64 shownRate = qint64(rate + 0.5);
        shown += QStringLiteral(", %1 %2/s").arg(shownRate).arg(lines(shownRate));
        // False for an unknown total of -1, and once done has passed total. With 150 of 1000 lines
        // in 0.5 s the rate is 300, and 850 / 300 + 0.5 is cut to 3 s left.
        if (total >= done)
            shown += QStringLiteral(", about %1 left")
                         .arg(duration(qint64(double(total - done) / rate + 0.5)));
    }
    return shown;
}

ProgressLine::ProgressLine(qint64 total)
    : m_total(total)
    , m_start(Clock::now()) {
    s_current = this;
}

ProgressLine::~ProgressLine() {
    erase();
    // An object made later may have taken the place, and then stays registered.
    if (s_current == this)
        s_current = nullptr;
}

void ProgressLine::linesDone(qint64 done) {
    const Clock::time_point now = Clock::now();
    // m_drawn holds no real time until the first drawing, which m_everDrawn lets through.
    if (m_everDrawn && now - m_drawn < redrawEvery)
        return;
    m_drawn = now;
    m_everDrawn = true;
    m_shown = true;
    const double elapsed = std::chrono::duration<double>(now - m_start).count();
    // Cleared to the end: the text before may have been longer.
    put(QStringLiteral("\r") + text(done, m_total, elapsed) + QStringLiteral("\033[K"));
}

void ProgressLine::erase() {
    if (!m_shown)
        return;
    m_shown = false;
    put(QStringLiteral("\r\033[K"));
}

void ProgressLine::eraseShown() {
    if (s_current)
        s_current->erase();
}
