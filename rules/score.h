// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kelvora {

// Scores are doubles holding whole values: every sum, doubling, tripling and
// halving of play is exact and none overflows.
using Score = double;

// The hi-score at every program start; nothing outlives the program.
inline constexpr Score kFirstHiScore = 10000;

}  // namespace kelvora
