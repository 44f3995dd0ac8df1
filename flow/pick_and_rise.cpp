// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's pick of a stick and its rise out of the cover.

#include "flow/game.h"

namespace kelvora {

void Game::pickStick(int index) {
    state_.pickedStick = static_cast<std::int16_t>(index);
    for (int i = 0; i < kStickCount; ++i) c(stick(i)).disable();
    c(kPlainBar).show();
    c(kAskingBar).hide();
    screen_.startTimer(TimerName::Rise);
}

void Game::riseStep() {
    Control& picked = c(stick(state_.pickedStick));
    // The test comes before the move: a tick either moves or scores.
    if (picked.top() == kRisenTop) {
        screen_.stopTimer(TimerName::Rise);
        scorePick();
        return;
    }
    picked.setTop(picked.top() - kRiseStep);
}

}  // namespace kelvora
