// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Program start and the title screen; "&Start" and the game's board.

#include "flow/game.h"
#include "rules/number_text.h"
#include "rules/phases.h"
#include "screen/places.h"
#include "screen/window_definition.h"

namespace kelvora {

Game::Game(RandomSource& chance) : chance_(chance) { startUp(); }

void Game::startUp() {
    // The hi-score label's design caption already shows it.
    state_.hiScore = kFirstHiScore;
    screen_.disableMenu(MenuName::Stop);
    layOutTitle();
}

// Hides nothing: the board is hidden already when the title is laid out.
void Game::layOutTitle() {
    using enum ControlName;
    for (int i = 0; i < kTitleTiles; ++i) c(TitleTile, i).setLeft(titleTileLeft(i));
    for (int i = 0; i < kTitleTiles; ++i) {
        c(TitleTile, i).setTop(kTitleRowTop);
        c(TitleTile, i).show();
    }
    for (const CreditPlaces& credit : kCreditPlaces) c(credit.credit).moveTo(credit.titleLeft, credit.titleTop);
}

void Game::startGame() {
    using enum ControlName;
    c(PhaseTitle).setCaption(std::string(phaseTitle(1)));
    screen_.disableMenu(MenuName::Start);
    screen_.enableMenu(MenuName::Stop);
    c(FinalScoreHeading).hide();
    c(FinalScore).hide();
    for (int i = 0; i < kTitleTiles; ++i) c(TitleTile, i).hide();
    hideAndEnableSticks();
    layOutBoard();
    for (int i = 0; i < arraySizeOf(BoardLine); ++i) c(BoardLine, i).show();
    for (int i = 0; i < arraySizeOf(LegendStick); ++i) {
        c(LegendLabel, i).show();
        c(LegendStick, i).show();
    }
    c(kPlainBar).show();
    resetPhaseList();
    resetDrawList();
    // " Bonus phase 3 : Extra" stays hidden until that phase is won.
    for (int phase = 0; phase <= kBonusPhase2; ++phase) c(PhaseList, phase).show();

    state_.roundNumber = 1;
    state_.draw = 0;
    state_.extraDraws = 0;
    state_.roundScore = 0;
    state_.earlierPoints = 0;
    state_.extraBonus = 0;
    state_.drawPoints = 0;
    state_.bonusResult = 0;
    state_.freeGameSticks = 0;

    c(panelValue(PanelRow::RoundScore)).setCaption(numberText(state_.roundScore));
    c(panelValue(PanelRow::EarlierPoints)).setCaption(numberText(state_.earlierPoints));
    c(panelValue(PanelRow::RoundNumber)).setCaption(numberText(static_cast<double>(state_.roundNumber)));
    c(panelValue(PanelRow::FreeGameSticks)).setCaption(numberText(state_.freeGameSticks));
    for (int i = 0; i < arraySizeOf(ScorePanel); ++i) c(ScorePanel, i).show();
    for (int draw = 1; draw <= kRegularDraws; ++draw) c(drawEntry(draw)).show();
    c(PrizeTableHeading).show();
    waitStep(1);
}

// The title tiles move to the left strip and the credits to the right
// column.
void Game::layOutBoard() {
    using enum ControlName;
    for (const CreditPlaces& credit : kCreditPlaces) c(credit.credit).hide();
    for (const CreditPlaces& credit : kCreditPlaces) c(credit.credit).moveTo(credit.boardLeft, credit.boardTop);
    for (int i = 0; i < kTitleTiles; ++i) c(TitleTile, i).setTop(boardTileTop(i));
    for (int i = 0; i < kTitleTiles; ++i) {
        c(TitleTile, i).setLeft(kBoardTileLeft);
        c(TitleTile, i).show();
    }
    for (const CreditPlaces& credit : kCreditPlaces) c(credit.credit).show();
}

// Every layout expects all the sticks hidden and pickable.
void Game::hideAndEnableSticks() {
    for (int i = 0; i < kStickCount; ++i) {
        c(stick(i)).hide();
        c(stick(i)).enable();
    }
}

// Round phase 1 highlighted, " Bonus phase 3 : Extra" hidden until won.
void Game::resetPhaseList() {
    for (int i = 0; i < arraySizeOf(ControlName::PhaseList); ++i) c(ControlName::PhaseList, i).setForeColor(kButtonText);
    c(phaseEntry(kBonusPhase3)).hide();
    c(phaseEntry(1)).setForeColor(kCurrentPhaseText);
}

// "1st draw" highlighted, every other entry in the button-text colour.
void Game::resetDrawList() {
    for (int draw = 2; draw <= kMaxDraws; ++draw) c(drawEntry(draw)).setForeColor(kButtonText);
    c(drawEntry(1)).setForeColor(kCurrentDrawText);
}

}  // namespace kelvora
