// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

// Turns the tabs and line breaks that enter the seed-word box, typed or
// pasted, into spaces: every line of a pasted list becomes a seed word.
class SeedTextValidator : public QValidator {
    Q_OBJECT
public:
    explicit SeedTextValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
