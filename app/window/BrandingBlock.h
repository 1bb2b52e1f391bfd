// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The footer link's address as it stands in this program's branding block,
// read from the program image each time (re-branding tools overwrite it in
// the finished executable).
QString LinkAddress();
