// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class ModalBoxes;
class QWidget;

// The program file's name without its folder, cut at its first full stop,
// every character after the first lower-cased.
QString applicationTitle(const QString& programPath);
// The running program's title.
QString applicationTitle();

// The standard error report: error icon, OK, the application title as caption.
void showStandardErrorReport(ModalBoxes& boxes, const QString& message, QWidget* parent = nullptr);
