// SPDX-License-Identifier: MIT
#include "app/branding/HyperlinkError.h"
#include "app/branding/LinkAddress.h"
#include "app/window/FooterLine.h"
#include "app/window/HyperlinkLabel.h"
#include "tests/Thrown.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include <optional>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// A 255-byte link field: the given bytes, then spaces.
QByteArray field(std::string_view start) {
    return QByteArray(start.data(), static_cast<qsizetype>(start.size())) +
           QByteArray(255 - static_cast<qsizetype>(start.size()), ' ');
}

// Records the addresses the desktop would have opened.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // In the order they came; openLink() compares the whole list, so an address opened twice fails
    // as well.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this slot by the name given as a string, so a renamed or non-slot
    // open() would still compile and fail only when a link is opened.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

// QtTest runs each test slot once for every row of the slot with the same name and _data at the
// end. The names and types given to addColumn must match those in QFETCH.
class TestBranding : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void linkAddressFromField_data();
    void linkAddressFromField();
    void linkAddressCheck_data();
    void linkAddressCheck();
    void footerSetUp_data();
    void footerSetUp();
    void linkLabel_looksLikeALinkAndTurnsRedWhileHovered();
    void linkLabel_clickEmitsClicked();
    void openLink_data();
    void openLink();
};

// A handler left behind would take the next test's links.
void TestBranding::cleanup() {
    // Done here and not at the end of openLink(), because a failed QCOMPARE returns from the test
    // function at once, while cleanup() still runs after every row.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestBranding::linkAddressFromField_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("address");

    // The sv suffix keeps the NUL in the literal; a view made from a plain char pointer would end
    // before it.
    QTest::newRow("value, NUL, spaces")
        << field("http://verbaloom.app/\0"sv) << QStringLiteral("http://verbaloom.app/");
    QTest::newRow("leftovers of a longer value after the NUL")
        << field("http://a.example/\0ple.com/older/and/longer"sv)
        << QStringLiteral("http://a.example/");
    QTest::newRow("leading spaces dropped")
        << field("   https://a.example/\0"sv) << QStringLiteral("https://a.example/");
    QTest::newRow("only spaces") << field({}) << QString();
    QTest::newRow("NUL then spaces") << field("\0"sv) << QString();
    // No NUL in this row: the two control characters at the end and the padding behind them all
    // have to go by trimming.
    QTest::newRow("control characters trimmed like spaces")
        << field("\t\r\nftp://a.example/\x01\x1f"sv) << QStringLiteral("ftp://a.example/");
    // 7 + 248 = 255 bytes, so there is no room for a NUL and the end of the field must end the
    // value.
    QTest::newRow("value fills the field without a NUL")
        << QByteArray("http://") + QByteArray(248, 'x')
        << QStringLiteral("http://") + QString(248, u'x');
    // The literal is split because the c of "cher" is a hex digit and would be read as part of
    // \xbc. The last byte before the NUL is 0xbc, which is negative as a signed char: a trim that
    // compared signed bytes with the space would cut the character in half.
    QTest::newRow("UTF-8 value keeps its last non-ASCII character")
        << field("http://b\xc3\xbc"
                 "cher.example/\xc3\xbc\0"sv)
        << QStringLiteral("http://bücher.example/ü");
}

void TestBranding::linkAddressFromField() {
    QFETCH(QByteArray, field);
    QFETCH(QString, address);
    // Checks the row itself: a value typed too long would otherwise test a field of the wrong
    // size.
    QCOMPARE(field.size(), 255);
    // The :: is needed, since the test slot of the same name hides the free function here.
    QCOMPARE(::linkAddressFromField(field), address);
}

void TestBranding::linkAddressCheck_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("http") << QStringLiteral("http://verbaloom.app/") << true;
    QTest::newRow("https upper case") << QStringLiteral("HTTPS://VERBALOOM.APP/") << true;
    QTest::newRow("mailto") << QStringLiteral("mailto:sales@verbaloom.app") << true;
    QTest::newRow("mailto mixed case") << QStringLiteral("MailTo:sales@verbaloom.app") << true;
    QTest::newRow("file") << QStringLiteral("file:///usr/share/doc") << true;
    QTest::newRow("ftp") << QStringLiteral("ftp://ftp.verbaloom.app/") << true;
    QTest::newRow("bare host") << QStringLiteral("verbaloom.app") << false;
    QTest::newRow("www host") << QStringLiteral("www.verbaloom.app") << false;
    QTest::newRow("http with one slash") << QStringLiteral("http:/verbaloom.app") << false;
    // The check does not trim; blanks are dropped earlier, when the address is read from the
    // field.
    QTest::newRow("leading space") << QStringLiteral(" http://verbaloom.app/") << false;
    QTest::newRow("other scheme") << QStringLiteral("javascript:alert(1)") << false;
    // Only mailto goes without the two slashes.
    QTest::newRow("ftp without slashes") << QStringLiteral("ftp:verbaloom.app") << false;
}

void TestBranding::linkAddressCheck() {
    QFETCH(QString, url);
    QFETCH(bool, accepted);

    QCOMPARE(isAcceptedLinkAddress(url), accepted);
    THyperlinkLabel label;
    // A known address first, so that a refused one can be seen to leave it alone, and an empty one
    // to replace it.
    label.setUrl(QStringLiteral("file:///"));
    const auto failure = thrown<EHyperlinkError>([&] { label.setUrl(url); });
    if (accepted) {
        // QFAIL instead of QVERIFY, to show the message of the unexpected failure.
        if (failure)
            QFAIL(failure->what());
        QCOMPARE(label.url(), url);
    } else {
        QVERIFY2(failure, "a refused address was taken");
        QCOMPARE(QString::fromUtf8(failure->what()),
                 QStringLiteral("Protocol not recognised for URL \"%1\"").arg(url));
        QCOMPARE(label.url(), QStringLiteral("file:///"));
    }
}

void TestBranding::footerSetUp_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("web address") << QStringLiteral("https://verbaloom.app/") << true;
    QTest::newRow("empty address") << QString() << true;
    QTest::newRow("bare host refused") << QStringLiteral("verbaloom.app") << false;
}

void TestBranding::footerSetUp() {
    QFETCH(QString, address);
    QFETCH(bool, accepted);

    QWidget panel;
    panel.resize(949, 31);
    TFooterLine footer(&panel);
    auto* lbText1 = panel.findChild<QLabel*>(QStringLiteral("lbText1"));
    auto* lbLink = panel.findChild<THyperlinkLabel*>(QStringLiteral("lbLink"));
    auto* lbText2 = panel.findChild<QLabel*>(QStringLiteral("lbText2"));
    QVERIFY(lbText1 && lbLink && lbText2);

    // The failure is caught and kept, because a refused address must still leave a complete
    // footer, which the checks below look at.
    const auto failure = thrown<EHyperlinkError>([&] { footer.setUp(address); });
    panel.show();

    QCOMPARE(lbText1->text(), QStringLiteral("Brought to You By "));
    QCOMPARE(lbText2->text(), QStringLiteral(" Visit today for more information"));
    // Holds for a refused address too: the caption shows it although the link's target does not
    // change.
    QCOMPARE(lbLink->text(), address);
    // The cast gives the braced list one element type; without it the loop would not compile.
    for (const QLabel* label : {lbText1, static_cast<QLabel*>(lbLink), lbText2}) {
        QCOMPARE(label->y(), 8);
        QCOMPARE(label->size(), label->sizeHint()); // sized to its caption
    }
    if (accepted) {
        QVERIFY(!failure);
        QCOMPARE(lbLink->url(), address);
        QCOMPARE(lbLink->toolTip(), address);
        QCOMPARE(lbText1->x(), 10);
        QCOMPARE(lbLink->x(), lbText1->x() + lbText1->width() + 1);
        QCOMPARE(lbText2->x(), lbLink->x() + lbLink->width() + 1);
    } else {
        // After a refusal the target, the tool tip and the three positions are still the designed
        // ones; only the captions and the sizes have changed.
        QVERIFY(failure);
        QCOMPARE(QString::fromUtf8(failure->what()),
                 QStringLiteral("Protocol not recognised for URL \"%1\"").arg(address));
        QCOMPARE(lbLink->url(), TFooterLine::designTarget());
        QCOMPARE(lbLink->toolTip(), TFooterLine::designTarget());
        QCOMPARE(lbText1->x(), 8);
        QCOMPARE(lbLink->x(), 96);
        QCOMPARE(lbText2->x(), 176);
    }
    // With a first text 100 wide, the link stands at 10 + 100 + 1 = 111 and the second text at 111
    // + 0 + 1 = 112.
    if (address.isEmpty())
        QCOMPARE(lbLink->width(), 0); // nothing to click between the two texts
}

void TestBranding::linkLabel_looksLikeALinkAndTurnsRedWhileHovered() {
    THyperlinkLabel label;
    label.setText(QStringLiteral("https://verbaloom.app/"));
    label.show();

    QVERIFY(label.font().underline());
    QCOMPARE(label.font().pointSize(), 8);
    // QFont reports the family asked for, so this passes where the font is not installed.
    QCOMPARE(label.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 128));

    const QPointF inside(2, 2);
    // Sent by hand, so the test does not depend on where the real pointer is.
    QEnterEvent enter(inside, inside, label.mapToGlobal(inside));
    QCoreApplication::sendEvent(&label, &enter);
    QVERIFY(label.isHot());
    // Red, as dark as the background needs for reading.
    const QColor hot = label.palette().color(QPalette::WindowText);
    // A range, since the exact shade depends on the background. Darkening pure red lowers its red
    // channel alone; lightening it would raise green and blue and fail here.
    QVERIFY2(hot.red() >= 200 && hot.green() == 0 && hot.blue() == 0, qPrintable(hot.name()));
    QVERIFY(label.font().underline());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

void TestBranding::linkLabel_clickEmitsClicked() {
    THyperlinkLabel label;
    label.setText(QStringLiteral("https://verbaloom.app/"));
    label.adjustSize();
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    int clicks = 0;
    connect(&label, &THyperlinkLabel::clicked, this, [&clicks] { ++clicks; });

    // The right button goes first, so that the single click counted afterwards can only be the
    // left one's.
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(clicks, 0);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

void TestBranding::openLink_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("failure");

    QTest::newRow("handled address opens")
        << QStringLiteral("https://verbaloom.app/buy") << true << QString();
    QTest::newRow("empty address does nothing") << QString() << false << QString();
    // The address check accepts ftp, so setUrl() takes this one and the failure comes from
    // openLink(), as only https has a handler.
    QTest::newRow("unhandled address fails")
        << QStringLiteral("ftp://verbaloom.example/") << false
        << QStringLiteral("Can't access URL \"ftp://verbaloom.example/\"");
}

void TestBranding::openLink() {
    QFETCH(QString, url);
    QFETCH(bool, opened);
    QFETCH(QString, failure);
    // Only the offscreen platform is sure to have no handler of its own to start.
    if (QGuiApplication::platformName() != QLatin1StringView("offscreen"))
        QSKIP("needs the offscreen platform");

    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    THyperlinkLabel label;
    // Outside thrown(), so that a refusal here is not mistaken for a failure to open.
    label.setUrl(url);
    const auto raised = thrown<EHyperlinkError>([&] { label.openLink(); });

    QCOMPARE(raised ? QString::fromUtf8(raised->what()) : QString(), failure);
    QCOMPARE(recorder.opened, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
}

// Widgets need a QApplication, which this main creates. The moc file has to be included below
// because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestBranding)
#include "TestBranding.moc"
