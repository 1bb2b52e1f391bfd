#include "app/SeedTextValidator.h"

#include "text/SplitFns.h"

SeedTextValidator::SeedTextValidator(QObject* parent)
    : QValidator(parent) {}

QValidator::State SeedTextValidator::validate(QString& input, int& pos) const {
    const QString spaced = BreaksToSpaces(input);
    if (spaced != input) {
        // A CR LF pair becomes one space, so the cursor may move left.
        pos = int(BreaksToSpaces(input.left(pos)).size());
        input = spaced;
    }
    return Acceptable;
}
