// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

struct MessageBoxRequest {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // What Enter presses; NoButton leaves the choice to the toolkit.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

struct SaveDialogSettings {
    QString title;
    QString defaultSuffix;
    QStringList nameFilters;
    bool confirmOverwrite = true;
    bool pathMustExist = true;
    bool resizable = true;
    // The folder the dialog opens in; empty for the toolkit's choice.
    QString directory;
};

// Every modal box of the window goes through here, so that tests can answer
// them in advance instead of blocking on a real dialog.
class ModalBoxes {
public:
    virtual ~ModalBoxes() = default;

    virtual QMessageBox::StandardButton showMessageBox(QWidget* parent,
                                                       const MessageBoxRequest& request);
    // The chosen file, empty when the user cancelled.
    virtual QString getSaveFileName(QWidget* parent, const SaveDialogSettings& settings);
};
