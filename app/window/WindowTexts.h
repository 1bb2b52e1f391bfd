// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Texts of the window made of counts and names.
namespace WindowTexts {

// "1 word", "1,497 words".
QString wordCount(qsizetype count);

} // namespace WindowTexts
