// SPDX-License-Identifier: MIT
#include "app/window/SeedTextValidator.h"

#include "text/SplitFns.h"

SeedTextValidator::SeedTextValidator(QObject* parent)
    : QValidator(parent) {}

QValidator::State SeedTextValidator::validate(QString& input, int& pos) const {
    const QString spaced = breaksToSpaces(input);
    if (spaced != input) {
        // A CR LF pair becomes one space, so the cursor may move left.
        pos = int(breaksToSpaces(input.left(pos)).size());
        input = spaced;
    }
    return Acceptable;
}
