// SPDX-License-Identifier: MIT
#include "app/window/StandardErrorReport.h"

#include "app/window/ModalBoxes.h"
#include "text/FailureText.h"

#include <QCoreApplication>
#include <QFileInfo>

// Names the program after its file and shows failures under that name in a critical message box.
// The name is cut before its case is changed, so "/opt/MYAPP.EXE" gives "Myapp"; a name starting
// with a full stop gives an empty title.
QString applicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    const qsizetype stop = name.indexOf(u'.');
    if (stop >= 0)
        name.truncate(stop);
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle() {
    return applicationTitle(QCoreApplication::applicationFilePath());
}

void showStandardErrorReport(ModalBoxes& boxes, const QString& message, QWidget* parent) {
    boxes.showMessageBox(parent, {applicationTitle(), errorReportText(message),
                                  QMessageBox::Critical, QMessageBox::Ok});
}
