// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game in its one window: it owns the screen model and the game state,
// and its handlers carry a game from the title screen through rounds of
// phases to "GAME OVER!". Its methods are spread over one file per stage
// of play in this folder.

#include <cstdint>

#include "flow/game_state.h"
#include "rules/layout.h"
#include "rules/random_source.h"
#include "screen/event_handlers.h"
#include "screen/screen_model.h"
#include "screen/window_definition.h"

namespace kelvora {

class Game final : public EventHandlers {
public:
    // Builds the window from its definition and lays out the title screen.
    explicit Game(RandomSource& chance);

    ScreenModel& screen() override { return screen_; }
    const ScreenModel& screen() const { return screen_; }
    const GameState& state() const { return state_; }
    bool ended() const override { return ended_; }

    // The window's events (dispatch.cpp).
    void idleTicks(std::uint64_t count) override;
    void timerTick(TimerName timer) override;
    void stickClicked(int stick) override;
    void buttonClicked(ControlName button) override;
    void menuChosen(MenuName entry) override;
    void windowClosed() override;

private:
    Control& c(ControlRef ref) { return screen_(ref); }
    Control& c(ControlName name, int index = 0) { return screen_(name, index); }

    // Title and start (title_and_start.cpp).
    void startUp();
    void layOutTitle();
    void startGame();
    void layOutBoard();
    void hideAndEnableSticks();
    void resetPhaseList();
    void resetDrawList();

    // A phase's wait for its first draw (phase_wait.cpp).
    void waitStep(int phase);
    void endWait(int phase);

    // A draw's sticks laid on the table (layout.cpp).
    void layOut(int phase);
    void layRoundDraw(int phase);
    void layBonusPhase1();
    void layBonusPhase2();
    void layBonusPhase3();
    void lay(const Layout& layout);
    void askForPick();
    ShownSticks shownSticks() const;

    // The pick and the rise (pick_and_rise.cpp).
    void pickStick(int stick);
    void riseStep();

    // Scoring the picked stick (scoring.cpp).
    void scorePick();
    void scoreRoundDraw();
    void scoreBonusPhase1();
    void scoreBonusPhase2();
    void scoreBonusPhase3();
    void addFreeGameStick();
    void showExtraBonus();

    // The Continue buttons of the phases (continue_buttons.cpp).
    void continueToNextDraw();
    void nextPhase();
    void openBonusPhase(ControlName button, int phase);

    // The end of a round (round_end.cpp).
    void decideRoundEnd();
    void bankRound();
    void startNextRound(ControlName button, bool spendFreeGameStick);

    // The end of a game (game_end.cpp).
    void showGameOver();
    void closeGameOver();
    void stopGame();
    void closeGame();

    RandomSource& chance_;
    ScreenModel screen_;
    GameState state_;
    bool ended_ = false;
};

}  // namespace kelvora
