// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/number_text.h"

#include <cmath>
#include <cstdio>

namespace kelvora {

std::string numberText(double x) {
    // "%.0f" writes every digit of a double's whole value; 310 characters
    // hold the largest finite one. A negative zero is written as " 0".
    char digits[320];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(x));
    return (x < 0 ? "-" : " ") + std::string(digits);
}

}  // namespace kelvora
