// Test-only stand-in for the window program: a window with a 31-pixel footer
// panel whose footer line is set up from this program's branding block, the
// way the window does at the end of its creation.

#include "app/BrandingBlock.h"
#include "app/FooterLine.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(949, 598);
    auto* panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, window.height() - 31, window.width(), 31);

    TFooterLine footer(panel);
    try {
        footer.setUp(LinkAddress());
    } catch (const std::exception& failure) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromUtf8(failure.what()));
    }
    window.show();
    return app.exec();
}
