// SPDX-License-Identifier: MIT
// Loaded with LD_PRELOAD into a program under test, so that the program needs
// no hook of its own. Once the application object exists it watches the
// widgets: a visible message box (or other dialog) is printed and dismissed;
// once the footer's link is shown, the three footer labels are printed and the
// program quits.
//
// Output, one line each, fields separated by tabs, with \, tab, CR and LF
// escaped: "message <text>" and "<objectName> <x> <y> <width> <text> <toolTip>".

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

QString escaped(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\n', QStringLiteral("\\n"));
}

void printLine(const QStringList& fields) {
    std::fputs(fields.join(u'\t').toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

QWidget* findWidget(const QString& name) {
    const auto widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

void printLabel(const QString& name) {
    const auto* label = qobject_cast<const QLabel*>(findWidget(name));
    if (!label) {
        printLine({name, QStringLiteral("missing")});
        return;
    }
    printLine({name, QString::number(label->x()), QString::number(label->y()),
               QString::number(label->width()), escaped(label->text()), escaped(label->toolTip())});
}

void poll(const QElapsedTimer& running) {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog || !dialog->isVisible())
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            printLine({QStringLiteral("message"), escaped(box->text())});
            box->done(QMessageBox::Ok);
        } else {
            QStringList texts;
            const auto labels = dialog->findChildren<QLabel*>();
            for (const QLabel* label : labels)
                texts.append(label->text());
            printLine({QStringLiteral("message"), escaped(texts.join(u' '))});
            dialog->reject();
        }
        return;
    }
    const QWidget* link = findWidget(QStringLiteral("lbLink"));
    if (link && link->isVisible()) {
        printLabel(QStringLiteral("lbText1"));
        printLabel(QStringLiteral("lbLink"));
        printLabel(QStringLiteral("lbText2"));
        QCoreApplication::exit(0);
    } else if (running.hasExpired(30000)) {
        printLine({QStringLiteral("timeout")});
        QCoreApplication::exit(3);
    }
}

void startProbe() {
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [running = QElapsedTimer()]() mutable {
        if (!running.isValid())
            running.start();
        poll(running);
    });
    timer->start(20);
}

struct ProbeRegistration {
    ProbeRegistration() { qAddPreRoutine(startProbe); }
} registration;

} // namespace
