// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// A draw's sticks laid on the table: the rules choose them from the random
// source, and the layout puts them in place.

#include "flow/game.h"
#include "rules/bonus_layouts.h"
#include "rules/phases.h"
#include "rules/round_layout.h"

namespace kelvora {

void Game::layOut(int phase) {
    if (isRoundPhase(phase)) layRoundDraw(phase);
    if (phase == kBonusPhase1) layBonusPhase1();
    if (phase == kBonusPhase2) layBonusPhase2();
    if (phase == kBonusPhase3) layBonusPhase3();
}

void Game::layRoundDraw(int phase) {
    state_.phase = static_cast<std::int16_t>(phase);
    state_.draw += 1;
    state_.xxlKind = XxlKind::Plain;
    const Layout layout = roundLayout(phase, chance_, shownSticks());
    state_.xxlKind = layout.xxlKind;
    lay(layout);
    askForPick();
}

void Game::layBonusPhase1() {
    state_.phase = kBonusPhase1;
    state_.xxlKind = XxlKind::Plain;
    state_.drawPoints = 0;
    lay(bonusPhase1Layout(chance_));
    askForPick();
}

void Game::layBonusPhase2() {
    state_.phase = kBonusPhase2;
    const Layout layout = bonusPhase2Layout(chance_, state_.roundScore, state_.bonusResult, shownSticks());
    lay(layout);
    for (const LaidStick& laid : layout.sticks) state_.stickPrize[laid.stick] = laid.prize;
    askForPick();
}

void Game::layBonusPhase3() {
    state_.phase = kBonusPhase3;
    // The bars stay as the bonus phase 2 pick left them: the plain one up.
    lay(bonusPhase3Layout(chance_));
}

void Game::lay(const Layout& layout) {
    for (const LaidStick& laid : layout.sticks) {
        Control& s = c(stick(laid.stick));
        s.setLeft(laid.left);
        s.setTop(kLayTop);
        s.show();
    }
}

void Game::askForPick() {
    c(kAskingBar).show();
    c(kPlainBar).hide();
}

ShownSticks Game::shownSticks() const {
    ShownSticks shown{};
    for (int i = 0; i < kStickCount; ++i) shown[i] = screen_(stick(i)).visible();
    return shown;
}

}  // namespace kelvora
