// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Scoring the picked stick by its phase's prize table.

#include <limits>
#include <string>

#include "flow/game.h"
#include "rules/bonus_prizes.h"
#include "rules/number_text.h"
#include "rules/phases.h"
#include "rules/round_awards.h"

namespace kelvora {

// riseStep calls this once a pick has fully risen. The three bonus scorers return at once outside
// their own phase, so all can be called in turn. They must run before the tests below, because
// decideRoundEnd reads the scores and the stick count they change.
void Game::scorePick() {
    using enum ControlName;
    scoreRoundDraw();
    scoreBonusPhase1();
    scoreBonusPhase2();
    scoreBonusPhase3();
    c(ResultText).show();
    // The award is not in the round score yet: stopGame takes this button being visible as the
    // sign that drawPoints must still be added.
    if (state_.phase < kBonusPhase1) c(NextDrawButton).show();
    // What follows a bonus pick.
    if (state_.phase == kBonusPhase1) c(NextBonusPhaseButton).show();
    // A shown extra-bonus-round button marks that this pick drew "Extra
    // bonus round": the round's end then waits for bonus phase 3.
    if (state_.phase == kBonusPhase2 && !c(ExtraBonusRoundButton).visible()) decideRoundEnd();
    if (state_.phase == kBonusPhase3) decideRoundEnd();
}

void Game::scoreRoundDraw() {
    // Every rule is its own test and sees what the rules before it changed.
    for (const AwardRule& rule : kRoundAwardRules) {
        if (state_.phase != rule.phase || state_.pickedStick != rule.stick) continue;
        if (rule.xxlKind && state_.xxlKind != *rule.xxlKind) continue;
        // An empty condition matches any state. Row order matters: a row that sets extraDraws to 1
        // lets a later row for the same phase and stick that asks for 1 match as well.
        if (rule.extraDraws && state_.extraDraws != *rule.extraDraws) continue;
        c(ControlName::ResultText).setCaption(std::string(rule.award.text));
        // Assigned, not added, so the last matching row decides. With a round score of 300, a
        // factor of 1 and 50 points give 350, while a factor of 0 gives the 50 alone.
        state_.drawPoints = rule.award.roundScoreTimes * state_.roundScore + rule.award.points;
        if (rule.extraDrawsAfter) state_.extraDraws = static_cast<std::int16_t>(*rule.extraDrawsAfter);
    }
}

void Game::scoreBonusPhase1() {
    if (state_.phase != kBonusPhase1) return;
    for (const BonusAmount& row : kBonusPhase1Amounts) {
        if (row.stick != state_.pickedStick) continue;
        c(ControlName::ResultText).setCaption(std::string(row.text));
        // The amount serves twice: decideRoundEnd compares the round score with it, and bankRound
        // adds it to the earlier points.
        state_.bonusResult = row.amount;
    }
    c(bonusValue(BonusRow::BonusPhase1Result)).setCaption(numberText(state_.bonusResult));
    c(bonusCaption(BonusRow::BonusPhase1Result)).show();
    c(bonusValue(BonusRow::BonusPhase1Result)).show();
}

void Game::scoreBonusPhase2() {
    using enum BonusPrize;
    if (state_.phase != kBonusPhase2) return;
    // layBonusPhase2 writes entries just for the sticks it lays; the others keep older prizes, so
    // the picked stick must belong to the current layout.
    const BonusPhase2Prize& won = bonusPhase2Prize(state_.stickPrize[state_.pickedStick]);
    c(ControlName::ResultText).setCaption(std::string(won.text));
    switch (won.prize) {
    case ExtraPoints: state_.extraBonus = won.extraBonus; break;
    // Doubling 500 to 1000 raises the mark the round must reach as well as the points banked
    // later; halving lowers both to 250.
    case DoubleBonus: state_.bonusResult = state_.bonusResult * 2; break;
    case HalfBonus: state_.bonusResult = state_.bonusResult / 2; break;
    case NormalBonus: break;
    case FreeGameStick: addFreeGameStick(); break;
    case ExtraBonusRound:
        // Besides offering bonus phase 3, this makes scorePick skip decideRoundEnd for now.
        c(ControlName::ExtraBonusRoundButton).show();
        c(phaseEntry(kBonusPhase3)).show();
        break;
    case DoubleRoundScore:
        // Doubled before decideRoundEnd runs, so a round at 300 meets a mark of 500 with 600.
        state_.roundScore = state_.roundScore * 2;
        c(panelValue(PanelRow::RoundScore)).setCaption(numberText(state_.roundScore));
        break;
    }
    c(bonusValue(BonusRow::TotalBonusResult)).setCaption(numberText(state_.bonusResult));
    c(bonusCaption(BonusRow::TotalBonusResult)).show();
    c(bonusValue(BonusRow::TotalBonusResult)).show();
    showExtraBonus();
}

void Game::scoreBonusPhase3() {
    if (state_.phase != kBonusPhase3) return;
    for (const BonusPhase3Prize& row : kBonusPhase3Prizes) {
        if (row.stick != state_.pickedStick) continue;
        c(ControlName::ResultText).setCaption(std::string(row.text));
        // The extra bonus can be assigned rather than added, since the phase 2 prize that offers
        // this phase sets none and bankRound clears it between rounds.
        if (row.freeGameStick)
            addFreeGameStick();
        else
            state_.extraBonus = row.extraBonus;
    }
    showExtraBonus();
}

// Runs before decideRoundEnd, so a stick won by this very pick already counts there.
void Game::addFreeGameStick() {
    // A held count past the 16-bit limit stays at the limit.
    if (state_.freeGameSticks < std::numeric_limits<std::int16_t>::max()) state_.freeGameSticks += 1;
    c(panelValue(PanelRow::FreeGameSticks)).setCaption(numberText(state_.freeGameSticks));
}

// The extra bonus shows once the round has one.
void Game::showExtraBonus() {
    if (state_.extraBonus <= 0) return;
    c(bonusValue(BonusRow::ExtraBonus)).setCaption(numberText(state_.extraBonus));
    c(bonusCaption(BonusRow::ExtraBonus)).show();
    c(bonusValue(BonusRow::ExtraBonus)).show();
}

}  // namespace kelvora
