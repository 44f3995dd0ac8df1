// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the bonus phases pay. In bonus phases 1 and 3 each outcome lies
// under a fixed stick, so the stick alone tells the prize; in bonus phase 2
// the layout records which prize lies under which stick.

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/sticks.h"

namespace kelvora {

// Bonus phase 1: the round's bonus result, the longer the stick the higher.
struct BonusAmount {
    int stick;
    int amount;
    std::string_view text;
};

inline constexpr int kBonusPhase1Outcomes = 10;

// Outcome v of the bonus phase 1 shuffle is row v.
inline constexpr std::array<BonusAmount, kBonusPhase1Outcomes> kBonusPhase1Amounts{{
    {S2, 11000, "11 000 points"},
    {S1, 12000, "12 000 points"},
    {M2, 13000, "13 000 points"},
    {M1, 14000, "14 000 points"},
    {L2, 15000, "15 000 points"},
    {L1, 16000, "16 000 points"},
    {Xl2, 17000, "17 000 points"},
    {Xl1, 18000, "18 000 points"},
    {Xxl2, 19000, "19 000 points"},
    {Xxl1, 20000, "20 000 points"},
}};

// Bonus phase 2: seven prizes in a shuffled row.
enum class BonusPrize : std::int16_t {
    ExtraPoints,
    DoubleBonus,
    HalfBonus,
    NormalBonus,
    FreeGameStick,
    ExtraBonusRound,
    DoubleRoundScore,
};
inline constexpr int kBonusPhase2Outcomes = 7;

struct BonusPhase2Prize {
    BonusPrize prize;
    std::string_view text;
    int extraBonus = 0;  // the round's extra bonus when won, 0 for none
};

// Row p is the prize whose code is p.
inline constexpr std::array<BonusPhase2Prize, kBonusPhase2Outcomes> kBonusPhase2Prizes{{
    {BonusPrize::ExtraPoints, "20 000 extra points", 20000},
    {BonusPrize::DoubleBonus, "Double bonus"},
    {BonusPrize::HalfBonus, "Half bonus"},
    {BonusPrize::NormalBonus, "Normal bonus"},
    {BonusPrize::FreeGameStick, "Free game - stick"},
    {BonusPrize::ExtraBonusRound, "Extra bonus round"},
    {BonusPrize::DoubleRoundScore, "Round score x 2"},
}};
static_assert([] {
    for (int p = 0; p < kBonusPhase2Outcomes; ++p)
        if (static_cast<int>(kBonusPhase2Prizes[p].prize) != p) return false;
    return true;
}(), "row p is the prize whose code is p");

constexpr const BonusPhase2Prize& bonusPhase2Prize(BonusPrize prize) {
    return kBonusPhase2Prizes[static_cast<int>(prize)];
}

// Bonus phase 3: a free-game stick or the round's extra bonus.
struct BonusPhase3Prize {
    int stick;
    std::string_view text;
    int extraBonus = 0;          // the round's extra bonus when won
    bool freeGameStick = false;  // or one more free-game stick
};

inline constexpr int kBonusPhase3Outcomes = 5;

// Outcome v of the bonus phase 3 shuffle is row v.
inline constexpr std::array<BonusPhase3Prize, kBonusPhase3Outcomes> kBonusPhase3Prizes{{
    {.stick = Xxl1, .text = "Free game - stick", .freeGameStick = true},
    {.stick = Xl1, .text = "20 000 extra points", .extraBonus = 20000},
    {.stick = L1, .text = "15 000 extra points", .extraBonus = 15000},
    {.stick = M1, .text = "10 000 extra points", .extraBonus = 10000},
    {.stick = S1, .text = "5 000 extra points", .extraBonus = 5000},
}};

}  // namespace kelvora
