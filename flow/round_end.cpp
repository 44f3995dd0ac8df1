// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a round: what follows its last bonus draw, banking it, and
// the next round.

#include <limits>

#include "flow/game.h"
#include "rules/number_text.h"
#include "rules/phases.h"
#include "rules/round_end.h"

namespace kelvora {

void Game::decideRoundEnd() {
    switch (roundEnd(state_.bonusResult, state_.roundScore, state_.freeGameSticks)) {
    case RoundEnd::NextRound: c(ControlName::NextRoundButton).show(); break;
    case RoundEnd::NextRoundForStick: c(ControlName::NextRoundForStickButton).show(); break;
    case RoundEnd::GameOver: showGameOver(); break;
    }
}

// The round's points, its bonus result and its extra bonus go to the points
// from earlier rounds, whether or not the round reached its bonus result.
void Game::bankRound() {
    state_.earlierPoints += state_.roundScore;
    state_.earlierPoints += state_.bonusResult;
    state_.earlierPoints += state_.extraBonus;
    state_.roundScore = 0;
    state_.bonusResult = 0;
    state_.extraBonus = 0;
}

void Game::startNextRound(ControlName button, bool spendFreeGameStick) {
    using enum ControlName;
    c(button).hide();
    hideAndEnableSticks();
    if (spendFreeGameStick) {
        state_.freeGameSticks -= 1;
        c(panelValue(PanelRow::FreeGameSticks)).setCaption(numberText(state_.freeGameSticks));
    }
    if (state_.roundNumber < std::numeric_limits<std::int64_t>::max()) state_.roundNumber += 1;
    c(panelValue(PanelRow::RoundNumber)).setCaption(numberText(static_cast<double>(state_.roundNumber)));
    c(ResultText).hide();
    bankRound();
    c(panelValue(PanelRow::RoundScore)).setCaption(numberText(state_.roundScore));
    c(panelValue(PanelRow::EarlierPoints)).setCaption(numberText(state_.earlierPoints));
    for (int i = 0; i < arraySizeOf(BonusLabel); ++i) c(BonusLabel, i).hide();
    resetPhaseList();
    resetDrawList();
    for (int draw = 1; draw <= kRegularDraws; ++draw) c(drawEntry(draw)).show();
    waitStep(1);
}

}  // namespace kelvora
