// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The two ends of a game: "GAME OVER!" and its Continue, and "S&top" at any
// moment. Both show the final score on the title screen.

#include "flow/game.h"
#include "rules/number_text.h"
#include "rules/phases.h"

namespace kelvora {

// The board of the last bonus draw stays up beside "GAME OVER!".
void Game::showGameOver() {
    c(ControlName::GameOverLabel).show();
    c(ControlName::GameOverButton).show();
}

void Game::closeGameOver() {
    using enum ControlName;
    c(GameOverButton).hide();
    c(GameOverLabel).hide();
    c(ResultText).hide();
    bankRound();
    closeGame();
}

void Game::stopGame() {
    using enum ControlName;
    // While the draw's Continue shows, its points are not yet in the round.
    const bool openDraw = c(NextDrawButton).visible();
    for (int phase = 1; phase <= kPhaseCount; ++phase) screen_.stopTimer(phaseWaitTimer(phase));
    screen_.stopTimer(TimerName::Rise);
    for (ControlName n : {PhaseTitle, GameOverButton, NextDrawButton, NextBonusPhaseButton, ExtraBonusRoundButton,
                          NextRoundForStickButton, NextRoundButton, GameOverLabel, ResultText})
        c(n).hide();
    // The round is banked, with the open draw's points.
    bankRound();
    if (openDraw) state_.earlierPoints += state_.drawPoints;
    closeGame();
}

// The closing steps shared by both ways a game ends.
void Game::closeGame() {
    using enum ControlName;
    c(FinalScore).setCaption(numberText(state_.earlierPoints));
    c(FinalScoreHeading).show();
    c(FinalScore).show();
    // Written while the panel still shows, just before it is hidden: the
    // player sees the new hi-score in the next game's panel.
    if (state_.earlierPoints > state_.hiScore) {
        state_.hiScore = state_.earlierPoints;
        c(panelValue(PanelRow::HiScore)).setCaption(numberText(state_.hiScore));
    }
    for (int i = 0; i < arraySizeOf(BonusLabel); ++i) c(BonusLabel, i).hide();
    for (int i = 0; i < arraySizeOf(LegendStick); ++i) {
        c(LegendLabel, i).hide();
        c(LegendStick, i).hide();
    }
    for (int i = 0; i < arraySizeOf(ScorePanel); ++i) c(ScorePanel, i).hide();
    for (int i = 0; i < kStickCount; ++i) c(stick(i)).hide();
    for (int i = 0; i < arraySizeOf(PhaseList); ++i) c(PhaseList, i).hide();
    for (int i = 0; i < arraySizeOf(DrawList); ++i) c(DrawList, i).hide();
    c(kPlainBar).hide();
    c(kAskingBar).hide();
    for (int i = 0; i < arraySizeOf(BoardLine); ++i) c(BoardLine, i).hide();
    c(PrizeTableHeading).hide();
    for (int p = 1; p <= kPhaseCount; ++p) c(prizeTable(p)).hide();
    for (int i = 0; i < arraySizeOf(TitleTile); ++i) c(TitleTile, i).hide();
    layOutTitle();
    screen_.enableMenu(MenuName::Start);
    screen_.disableMenu(MenuName::Stop);
}

}  // namespace kelvora
