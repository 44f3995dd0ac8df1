#pragma once

// What lies under each stick in bonus phases 1 and 3, and the texts and
// effects of the seven bonus phase 2 prizes.

#include <array>
#include <string_view>

#include "game/game_state.h"

namespace kelvora {

struct BonusAmount {
    int stick;
    int amount;  // the round's bonus result when this stick is picked
    std::string_view text;
};

// Outcome v of the bonus phase 1 shuffle is the amount (v + 11) * 1000, row v.
inline constexpr std::array<BonusAmount, 10> kBonusPhase1Amounts{{
    {14, 11000, "11 000 points"},
    {13, 12000, "12 000 points"},
    {10, 13000, "13 000 points"},
    {9, 14000, "14 000 points"},
    {7, 15000, "15 000 points"},
    {6, 16000, "16 000 points"},
    {4, 17000, "17 000 points"},
    {3, 18000, "18 000 points"},
    {1, 19000, "19 000 points"},
    {0, 20000, "20 000 points"},
}};

struct BonusPhase3Prize {
    int stick;
    std::string_view text;
    int extrabonus;  // 0: the prize is a free-game stick
};

// Outcome v of the bonus phase 3 shuffle, row v.
inline constexpr std::array<BonusPhase3Prize, 5> kBonusPhase3Prizes{{
    {0, "Free game - stick", 0},
    {3, "20 000 extra points", 20000},
    {6, "15 000 extra points", 15000},
    {9, "10 000 extra points", 10000},
    {13, "5 000 extra points", 5000},
}};

// Result texts of the bonus phase 2 prizes, by prize code.
inline constexpr std::array<std::string_view, kPrizeCount> kBonusPhase2Texts{
    "20 000 extra points", "Double bonus",      "Half bonus",     "Normal bonus",
    "Free game - stick",   "Extra bonus round", "Round score x 2"};

}  // namespace kelvora
