// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a round ends once its last bonus draw is scored.

#include "rules/score.h"

namespace kelvora {

enum class RoundEnd {
    NextRound,          // the round score reached the bonus result (a tie counts)
    NextRoundForStick,  // it fell short, and a free-game stick carries play on
    GameOver,           // it fell short with no free-game stick held
};

constexpr RoundEnd roundEnd(Score bonusResult, Score roundScore, int freeGameSticks) {
    if (bonusResult <= roundScore) return RoundEnd::NextRound;
    return freeGameSticks > 0 ? RoundEnd::NextRoundForStick : RoundEnd::GameOver;
}

}  // namespace kelvora
