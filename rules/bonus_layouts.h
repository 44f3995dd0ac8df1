// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The layouts of the three bonus phases: their outcomes in a shuffled row.
// In bonus phases 1 and 3 each outcome lies under its fixed stick; in bonus
// phase 2 the placement rules choose a stick for each prize.

#include "rules/layout.h"
#include "rules/random_source.h"
#include "rules/score.h"

namespace kelvora {

// The leftmost slot of each bonus phase's row.
inline constexpr int kBonusPhase1FirstLeft = 3000;
inline constexpr int kBonusPhase2FirstLeft = 3720;
inline constexpr int kBonusPhase3FirstLeft = 4200;

// The ten amounts, by a shuffle of ten.
Layout bonusPhase1Layout(RandomSource& chance);
// The seven prizes by a shuffle of seven, each on the stick the placement
// rules give it for the round score and bonus result; `shown` tells which
// sticks already stand on the table.
Layout bonusPhase2Layout(RandomSource& chance, Score roundScore, Score bonusResult, const ShownSticks& shown);
// The five prizes, by a shuffle of five.
Layout bonusPhase3Layout(RandomSource& chance);

}  // namespace kelvora
