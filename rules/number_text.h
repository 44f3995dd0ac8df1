// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kelvora {

// A number as every label writes it: a blank before a number that is not
// negative, a minus sign before one that is; plain digits, no fraction, no
// exponent and no separators.
std::string numberText(double x);

}  // namespace kelvora
