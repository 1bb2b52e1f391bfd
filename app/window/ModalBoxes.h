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
    // The name filter the dialog starts on; empty for the first.
    QString selectedNameFilter;
};

struct SaveDialogAnswer {
    // Empty when the user cancelled.
    QString fileName;
    // The name filter chosen.
    QString nameFilter;
};

// Every modal box of the window goes through here, so that tests can answer
// them in advance instead of blocking on a real dialog.
class ModalBoxes {
public:
    virtual ~ModalBoxes() = default;

    virtual QMessageBox::StandardButton showMessageBox(QWidget* parent,
                                                       const MessageBoxRequest& request);
    // The chosen file and type. A file typed without a suffix gets the
    // suffix of the type chosen (*.csv), or the default one.
    virtual SaveDialogAnswer getSaveFileName(QWidget* parent, const SaveDialogSettings& settings);
};
