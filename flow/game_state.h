// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "rules/bonus_prizes.h"
#include "rules/score.h"
#include "rules/sticks.h"

namespace kelvora {

// Everything the game remembers between events, all of it in memory only.
struct GameState {
    std::int16_t pickedStick = 0;
    std::int16_t phase = 0;  // 1 to 5 the round phases, 6 to 8 the bonus phases
    std::int16_t draw = 0;   // of the current round phase: 1 to 10, then 11 and 12 for extra draws
    std::int16_t extraDraws = 0;  // earned in the current round phase, 0 to 2
    XxlKind xxlKind = XxlKind::Plain;
    Score drawPoints = 0;  // the last round-phase draw's award, added to the round at its Continue
    Score roundScore = 0;
    Score earlierPoints = 0;  // banked from earlier rounds; the final score when a game ends
    Score bonusResult = 0;    // the mark the round score must reach
    std::int32_t extraBonus = 0;
    // Held sticks stop counting at the 16-bit limit rather than wrap.
    std::int16_t freeGameSticks = 0;
    // A round count wide enough that no game can reach its limit.
    std::int64_t roundNumber = 0;
    // A final score is a score number, so the hi-score is one too: it can
    // take any final score exactly, however large.
    Score hiScore = 0;
    int idleRoll = 0;  // what the idle timer drew last; nothing reads it

    // Bonus phase 2: the prize under each stick the layout laid.
    std::array<BonusPrize, kStickCount> stickPrize{};
};

}  // namespace kelvora
