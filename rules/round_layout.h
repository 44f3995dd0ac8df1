// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The random layout of one round-phase draw: one long stick ("XXL", "XL" or
// "L"), one short stick ("S" or "XS", in round phases 4 and 5 also "M") and,
// in round phases 1 to 3, an "M" filler in every other slot.

#include <array>

#include "rules/layout.h"
#include "rules/phases.h"
#include "rules/random_source.h"

namespace kelvora {

// Slots of each round phase's layout.
inline constexpr std::array<int, kRoundPhaseCount> kRoundPhaseSlots{5, 4, 3, 2, 2};

// The fillers, taken in this order.
inline constexpr std::array<int, 3> kFillers{M1, M2, M3};

// Slot `slot` of `slots`, so that the row's middle is the hide bar's.
constexpr int roundSlotLeft(int slot, int slots) { return 5160 + kSlotPitch * slot - 240 * (slots - 1); }

// The rolls, in this order: the long and the short stick's slots (again in
// pairs until they differ), two rollBelow(15) (equal: "XXL", and a
// rollBelow(3) for its kind; else a rollBelow(5), 0 for "XL"), two
// rollBelow(20) (equal: "XS"), and in round phases 4 and 5 a rollBelow(5)
// that turns an "S" into an "M" unless it gives 0.
Layout roundLayout(int phase, RandomSource& chance, const ShownSticks& shown);

}  // namespace kelvora
