// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The Continue buttons of the phases: from draw to draw, from a round
// phase's last draw to the next phase, and from one bonus phase to the next.

#include "flow/game.h"
#include "rules/number_text.h"
#include "rules/phases.h"

namespace kelvora {

void Game::continueToNextDraw() {
    using enum ControlName;
    c(NextDrawButton).hide();
    hideAndEnableSticks();
    bool anotherDraw = false;
    // An extra draw shows in the list from the Continue after it was earned.
    if (state_.extraDraws == 1) c(drawEntry(kRegularDraws + 1)).show();
    if (state_.extraDraws == 2) c(drawEntry(kRegularDraws + 2)).show();
    state_.roundScore += state_.drawPoints;
    c(ResultText).hide();
    c(panelValue(PanelRow::RoundScore)).setCaption(numberText(state_.roundScore));

    // Each test reads the draw and the extra draws as the tests before it
    // left them; nextPhase clears both, so nothing after it matches.
    auto highlightNextDraw = [&](int draw) {
        c(drawEntry(draw)).setForeColor(kButtonText);
        c(drawEntry(draw + 1)).setForeColor(kCurrentDrawText);
        anotherDraw = true;
    };
    for (int n = 1; n < kRegularDraws; ++n)
        if (state_.draw == n) highlightNextDraw(n);
    if (state_.extraDraws == 0 && state_.draw == 10) nextPhase();
    if (state_.extraDraws > 0 && state_.draw == 10) highlightNextDraw(10);
    if (state_.extraDraws == 1 && state_.draw == 11) nextPhase();
    if (state_.extraDraws > 1 && state_.draw == 11) highlightNextDraw(11);
    if (state_.draw == 12) nextPhase();

    // The next draw of the same phase comes at once, with no title or wait.
    if (anotherDraw && isRoundPhase(state_.phase)) layRoundDraw(state_.phase);
}

void Game::nextPhase() {
    state_.draw = 0;
    state_.extraDraws = 0;
    resetDrawList();
    c(drawEntry(kRegularDraws + 1)).hide();
    c(drawEntry(kRegularDraws + 2)).hide();
    const int finished = state_.phase;
    if (!isRoundPhase(finished)) return;
    c(phaseEntry(finished)).setForeColor(kButtonText);
    c(phaseEntry(finished + 1)).setForeColor(kCurrentPhaseText);
    // The bonus phases have no draw list.
    if (finished == kRoundPhaseCount)
        for (int draw = 1; draw <= kMaxDraws; ++draw) c(drawEntry(draw)).hide();
    // Round phases 2 to 5, then bonus phase 1.
    waitStep(finished + 1);
}

// From the result of one bonus phase to the wait of the next.
void Game::openBonusPhase(ControlName button, int phase) {
    c(button).hide();
    hideAndEnableSticks();
    c(ControlName::ResultText).hide();
    c(phaseEntry(phase - 1)).setForeColor(kButtonText);
    c(phaseEntry(phase)).setForeColor(kCurrentPhaseText);
    waitStep(phase);
}

}  // namespace kelvora
