#pragma once

// The game's one window: it owns the screen model and the game state and
// holds every event handler and method of play. Its methods are spread over
// one source file per concern in game/ (the flow of a game) and phases/ (the
// phases' waits, layouts and scoring).

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "game/random_source.h"
#include "game/screen_model.h"

namespace kelvora {

class Frmosk {
public:
    // Builds the window from its definition and runs its Load handler.
    explicit Frmosk(RandomSource& chance);

    ScreenModel& screen() { return screen_; }
    const ScreenModel& screen() const { return screen_; }
    const GameState& state() const { return state_; }
    // True once the program has been told to end: nothing more is handled.
    bool ended() const { return ended_; }

    // Event handlers, each run to its end on the one event thread.
    void Form_Load();
    void mnustart_Click();
    void mnustop_Click();
    void mnuexit_Click();
    void closeWindow();
    void Tmr1_Timer(std::uint64_t ticks);  // a batch of idle ticks
    void Tmrvaihe_Timer(int phase);        // phase 1 to 8
    void Tmr2_Timer();
    void Picstick_Click(int index);
    void Cmdcontinue_Click();
    void Cmdcontinue2_Click();
    void Cmdcontinue3_Click();
    void Cmdcontinue4_Click();
    void Cmdcontinue5_Click();
    void Cmdgameover_Click();

    // Dispatch by name, for the event source.
    void timerTick(TimerName timer);
    void buttonClick(ControlName button);
    void menuClick(MenuName entry);

private:
    Control& c(ControlName name, int index = 0) { return screen_(name, index); }
    int rollbelow(int n) { return chance_.rollbelow(n); }

    // Game flow.
    void titlelayout();
    void boardlayout();
    void hideAndEnableSticks();
    void resetPhaseList();
    void resetDrawList();
    void seuraavavaihe();
    void openBonusPhase(ControlName button, int phase);
    void bankround();
    void nextRound(ControlName button, bool spendFreeGameStick);
    void peliloppu();
    void closeGame();

    // Phases: the wait steps roundphase1odotus to bonusphase3odotus, one per
    // phase 1 to 8, and the layout draws roundphase1arv to bonusphase3arv.
    void waitStep(int phase);
    void roundphase1odotus() { waitStep(1); }
    void layout(int phase);
    void roundphasearv(int phase);
    void bonusshuffle(int n);
    void bonusphase1arv();
    void bonusphase2arv();
    void bonusphase3arv();
    void layStick(int stick, int left);

    // Scoring.
    void tarkistus1();
    void scoreRoundPhase();
    void scoreBonusPhase1();
    void scoreBonusPhase2();
    void scoreBonusPhase3();
    void addFreeGameStick();
    void roundendrule();

    RandomSource& chance_;
    ScreenModel screen_;
    GameState state_;
    bool ended_ = false;
};

}  // namespace kelvora
