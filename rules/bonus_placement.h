// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which stick carries each bonus phase 2 prize, by where the round score R
// stands against the bonus result A. The rules are tried in order for each
// slot; the first whose prize matches, whose condition holds and whose
// stick is still free fills the slot.
//
// A tie belongs to the standing above it, as the round's end counts a
// reached bonus result: R = A/2 stands with A/2 < R < A, R = A with
// A < R < 2A and R = 2A with 2A < R. So every prize finds a stick in every
// standing and all seven slots are filled.

#include <array>

#include "rules/bonus_prizes.h"
#include "rules/score.h"
#include "rules/sticks.h"

namespace kelvora {

enum class Standing : unsigned char {
    Always,
    TwoAAtMostR,         // 2A <= R
    RBelowTwoA,          // R < 2A
    HalfAAtMostRBelowA,  // A/2 <= R < A
    AAtMostR,            // A <= R
    RBelowHalfA,         // R < A/2
    AAtMostRBelowTwoA,   // A <= R < 2A
    AAtMostTwoR,         // A <= 2R
    TwoRBelowA,          // 2R < A
};

constexpr bool holds(Standing s, Score r, Score a) {
    switch (s) {
    case Standing::Always: return true;
    case Standing::TwoAAtMostR: return 2 * a <= r;
    case Standing::RBelowTwoA: return r < 2 * a;
    case Standing::HalfAAtMostRBelowA: return a / 2 <= r && r < a;
    case Standing::AAtMostR: return a <= r;
    case Standing::RBelowHalfA: return r < a / 2;
    case Standing::AAtMostRBelowTwoA: return a <= r && r < 2 * a;
    case Standing::AAtMostTwoR: return a <= 2 * r;
    case Standing::TwoRBelowA: return 2 * r < a;
    }
    return false;
}

struct PlacementRule {
    BonusPrize prize;
    Standing when;
    int stick;
};

inline constexpr std::array<PlacementRule, 35> kPlacementRules = [] {
    using enum BonusPrize;
    using enum Standing;
    return std::array<PlacementRule, 35>{{
        {ExtraPoints, Always, L1},
        {ExtraPoints, Always, L2},
        {DoubleBonus, TwoAAtMostR, Xxl1},
        {DoubleBonus, TwoAAtMostR, Xxl2},
        {DoubleBonus, RBelowTwoA, Xs1},
        {DoubleBonus, RBelowTwoA, Xs2},
        {HalfBonus, HalfAAtMostRBelowA, L1},
        {HalfBonus, HalfAAtMostRBelowA, L2},
        {HalfBonus, HalfAAtMostRBelowA, L3},
        {HalfBonus, AAtMostR, M1},
        {HalfBonus, RBelowHalfA, S1},
        {HalfBonus, RBelowHalfA, S2},
        {HalfBonus, RBelowHalfA, S3},
        {NormalBonus, AAtMostRBelowTwoA, Xl1},
        {NormalBonus, AAtMostRBelowTwoA, Xl2},
        {NormalBonus, AAtMostRBelowTwoA, Xl3},
        {NormalBonus, TwoAAtMostR, L1},
        {NormalBonus, TwoAAtMostR, L2},
        {NormalBonus, TwoAAtMostR, L3},
        {NormalBonus, RBelowHalfA, S1},
        {NormalBonus, RBelowHalfA, S2},
        {NormalBonus, RBelowHalfA, S3},
        {NormalBonus, HalfAAtMostRBelowA, Xs1},
        {NormalBonus, HalfAAtMostRBelowA, Xs2},
        {FreeGameStick, Always, Xxl1},
        {FreeGameStick, Always, Xxl2},
        {ExtraBonusRound, Always, Xl1},
        {ExtraBonusRound, Always, Xl2},
        {ExtraBonusRound, Always, Xl3},
        {DoubleRoundScore, AAtMostTwoR, Xl1},
        {DoubleRoundScore, AAtMostTwoR, Xl2},
        {DoubleRoundScore, AAtMostTwoR, Xl3},
        {DoubleRoundScore, TwoRBelowA, S1},
        {DoubleRoundScore, TwoRBelowA, S2},
        {DoubleRoundScore, TwoRBelowA, S3},
    }};
}();

// The stick that carries each slot's prize, -1 where none is free. shown
// tells which sticks already stand on the table; every stick placed here
// counts as shown for the slots to its right.
std::array<int, kBonusPhase2Outcomes> placeBonusPrizes(const std::array<BonusPrize, kBonusPhase2Outcomes>& order,
                                                       Score r, Score a, std::array<bool, kStickCount> shown);

}  // namespace kelvora
