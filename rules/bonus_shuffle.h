// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "rules/random_source.h"

namespace kelvora {

inline constexpr int kMaxBonusOutcomes = 10;

// Cell s holds the outcome of slot s; cells from n on are unused.
using BonusOrder = std::array<int, kMaxBonusOutcomes>;

// The bonus layouts' random order of n outcomes (n at most 10): each cell
// is filled with a rollBelow(n); then, while two cells hold the same
// outcome, the later cell of the first such pair (scanning cell by cell
// from the start) is drawn again and the scan starts over. It ends with
// each of 0 to n - 1 in one cell.
BonusOrder bonusShuffle(int n, RandomSource& chance);

}  // namespace kelvora
