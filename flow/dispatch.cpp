// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's events, each handed to the handler of its control, timer or
// menu entry.

#include "flow/game.h"
#include "rules/phases.h"

namespace kelvora {

static_assert(kPhaseWaitTimers == kPhaseCount, "one wait timer per phase");

void Game::idleTicks(std::uint64_t count) {
    // Nothing reads the roll: the ticks only use up numbers of the source.
    if (count > 0) state_.idleRoll = chance_.idleRolls(count, 10);
}

void Game::timerTick(TimerName timer) {
    switch (timer) {
    case TimerName::Idle: idleTicks(1); break;
    case TimerName::Rise: riseStep(); break;
    default: endWait(phaseOf(timer)); break;
    }
}

void Game::stickClicked(int stick) { pickStick(stick); }

void Game::buttonClicked(ControlName button) {
    using enum ControlName;
    switch (button) {
    case NextDrawButton: continueToNextDraw(); break;
    case NextBonusPhaseButton: openBonusPhase(NextBonusPhaseButton, kBonusPhase2); break;
    case ExtraBonusRoundButton: openBonusPhase(ExtraBonusRoundButton, kBonusPhase3); break;
    case NextRoundForStickButton: startNextRound(NextRoundForStickButton, true); break;
    case NextRoundButton: startNextRound(NextRoundButton, false); break;
    case GameOverButton: closeGameOver(); break;
    default: break;
    }
}

void Game::menuChosen(MenuName entry) {
    if (!screen_.menu(entry).enabled) return;
    switch (entry) {
    case MenuName::Start: startGame(); break;
    case MenuName::Stop: stopGame(); break;
    case MenuName::Exit: ended_ = true; break;
    case MenuName::File:
    case MenuName::Count: break;
    }
}

// Closing the window ends the program, as "&Exit" does.
void Game::windowClosed() { ended_ = true; }

}  // namespace kelvora
