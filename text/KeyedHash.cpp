// SPDX-License-Identifier: MIT
#include "text/KeyedHash.h"

#include <QRandomGenerator>

// Draws the seed on first use; later calls return it.
quint64 KeyedHash::processSeed() {
    static const quint64 seed = QRandomGenerator::system()->generate64();
    return seed;
}
