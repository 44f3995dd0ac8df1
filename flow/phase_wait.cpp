// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every phase opens with its title and its own prize table for one wait;
// the end of the wait lays out the phase's first draw.

#include "flow/game.h"
#include "rules/phases.h"

namespace kelvora {

void Game::waitStep(int phase) {
    using enum ControlName;
    c(PhaseTitle).setCaption(std::string(phaseTitle(phase)));
    c(PhaseTitle).show();
    for (int p = 1; p <= kPhaseCount; ++p) c(prizeTable(p)).hide();
    c(prizeTable(phase)).show();
    screen_.startTimer(phaseWaitTimer(phase));
}

void Game::endWait(int phase) {
    // Stopped first, so each wait lays out its phase exactly once.
    screen_.stopTimer(phaseWaitTimer(phase));
    c(ControlName::PhaseTitle).hide();
    layOut(phase);
}

}  // namespace kelvora
