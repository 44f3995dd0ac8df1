#pragma once

// Which stick carries each bonus phase 2 prize, by where the round score R
// stands against the bonus result A. The rules are tried in order for each
// slot; the first whose prize matches, whose condition holds and whose
// stick is still hidden fills the slot.
//
// A tie belongs to the standing above it, as the round's end counts a
// reached bonus result: R = A/2 stands with A/2 < R < A, R = A with
// A < R < 2A and R = 2A with 2A < R. So every prize finds a stick in every
// standing and all seven slots are filled.

#include <array>

#include "game/game_state.h"

namespace kelvora {

enum class Standing : unsigned char {
    Always,
    TwoAAtMostR,        // 2A <= R
    RBelowTwoA,         // R < 2A
    HalfAAtMostRBelowA, // A/2 <= R < A
    AAtMostR,           // A <= R
    RBelowHalfA,        // R < A/2
    AAtMostRBelowTwoA,  // A <= R < 2A
    AAtMostTwoR,        // A <= 2R
    TwoRBelowA,         // 2R < A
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
    Prizecode prize;
    Standing when;
    int stick;
};

inline constexpr std::array<PlacementRule, 35> kPlacementRules = [] {
    using enum Prizecode;
    using enum Standing;
    return std::array<PlacementRule, 35>{{
        {prizeextrapoints, Always, 6},
        {prizeextrapoints, Always, 7},
        {prizedoublebonus, TwoAAtMostR, 0},
        {prizedoublebonus, TwoAAtMostR, 1},
        {prizedoublebonus, RBelowTwoA, 16},
        {prizedoublebonus, RBelowTwoA, 17},
        {prizehalfbonus, HalfAAtMostRBelowA, 6},
        {prizehalfbonus, HalfAAtMostRBelowA, 7},
        {prizehalfbonus, HalfAAtMostRBelowA, 8},
        {prizehalfbonus, AAtMostR, 9},
        {prizehalfbonus, RBelowHalfA, 13},
        {prizehalfbonus, RBelowHalfA, 14},
        {prizehalfbonus, RBelowHalfA, 15},
        {prizenormalbonus, AAtMostRBelowTwoA, 3},
        {prizenormalbonus, AAtMostRBelowTwoA, 4},
        {prizenormalbonus, AAtMostRBelowTwoA, 5},
        {prizenormalbonus, TwoAAtMostR, 6},
        {prizenormalbonus, TwoAAtMostR, 7},
        {prizenormalbonus, TwoAAtMostR, 8},
        {prizenormalbonus, RBelowHalfA, 13},
        {prizenormalbonus, RBelowHalfA, 14},
        {prizenormalbonus, RBelowHalfA, 15},
        {prizenormalbonus, HalfAAtMostRBelowA, 16},
        {prizenormalbonus, HalfAAtMostRBelowA, 17},
        {prizefreegame, Always, 0},
        {prizefreegame, Always, 1},
        {prizeextraround, Always, 3},
        {prizeextraround, Always, 4},
        {prizeextraround, Always, 5},
        {prizedoublescore, AAtMostTwoR, 3},
        {prizedoublescore, AAtMostTwoR, 4},
        {prizedoublescore, AAtMostTwoR, 5},
        {prizedoublescore, TwoRBelowA, 13},
        {prizedoublescore, TwoRBelowA, 14},
        {prizedoublescore, TwoRBelowA, 15},
    }};
}();

// The stick that carries each slot's prize, -1 where none is free. shown
// tells which sticks already stand on the table; every stick placed here
// counts as shown for the slots to its right.
inline std::array<int, kPrizeCount> placeBonusPrizes(const std::array<Prizecode, kPrizeCount>& order, Score r,
                                                     Score a, std::array<bool, kStickCount> shown) {
    std::array<int, kPrizeCount> sticks{};
    for (int s = 0; s < kPrizeCount; ++s) {
        sticks[s] = -1;
        for (const PlacementRule& rule : kPlacementRules) {
            if (rule.prize != order[s] || !holds(rule.when, r, a) || shown[rule.stick]) continue;
            sticks[s] = rule.stick;
            shown[rule.stick] = true;
            break;
        }
    }
    return sticks;
}

}  // namespace kelvora
