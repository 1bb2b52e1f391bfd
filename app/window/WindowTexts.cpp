// SPDX-License-Identifier: MIT
#include "app/window/WindowTexts.h"

#include <QLocale>

QString WindowTexts::wordCount(qsizetype count) {
    // The window speaks English: thousands grouped with commas whatever the locale.
    const QString number =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(count));
    return count == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(number);
}
