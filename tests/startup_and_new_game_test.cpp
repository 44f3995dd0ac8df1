/*
 * Drives the program from its title screen through Start to the first layout of sticks, and out
 * again through Exit. Each test builds its own Driver, whose clock stands still until advance
 * moves it, so due times and tick counts can be checked to the millisecond. Start opens a wait of
 * two seconds, and the tick that ends it lays out the sticks from the scripted rolls, which must
 * be queued by then. The idle timer meanwhile uses up random numbers of its own, counted apart
 * from the scripted ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// The tiles stand 480 apart, with a double step of 960 before tiles 11 and 15.
constexpr int kTitleLefts[17] = {900,  1380, 1860, 2340, 2820, 3300, 3780, 4260, 4740,
                                 5220, 5700, 6660, 7140, 7620, 8100, 9060, 9540};
// The same row turned into a column with the same gaps: each top is the title left less 540, as in
// 900 - 540 = 360.
constexpr int kBoardTops[17] = {360,  840,  1320, 1800, 2280, 2760, 3240, 3720, 4200,
                                4680, 5160, 6120, 6600, 7080, 7560, 8520, 9000};

// Compares the complete dump, so a control that shows without being listed here fails the test
// too.
TEST(StartUp, OpensOnTheTitleScreenWithNothingElseShown) {
    Driver d;
    // The order of the lines counts as well: the tiles by index, then the four credits, each with
    // its left before its top.
    const std::string expected = [] {
        std::string s;
        for (int i = 0; i < 17; ++i)
            s += "TitleTile(" + std::to_string(i) + ") " + std::to_string(kTitleLefts[i]) + ",2740\n";
        return s + "NameCredit 4460,5700\nCopyrightCredit 4460,5200\nAuthorsCredit 3960,6800\nMottoCredit 3960,7300\n";
    }();
    EXPECT_EQ(d.dump(), expected);
    EXPECT_TRUE(d.menuItem(MenuName::Start).enabled);
    EXPECT_FALSE(d.menuItem(MenuName::Stop).enabled);
    EXPECT_TRUE(d.menuItem(MenuName::Exit).enabled);
    EXPECT_EQ(d.state().hiScore, 10000);
    EXPECT_EQ(d.caption(panelValue(PanelRow::HiScore)), " 10000");
    EXPECT_TRUE(d.timer(TimerName::Idle).enabled);
    EXPECT_FALSE(d.events().nextDue().has_value()) << "only the idle timer runs on the title screen";
}

TEST(StartUp, StopCannotBeChosenBeforeTheFirstStart) {
    Driver d;
    EXPECT_FALSE(d.stop());
    EXPECT_FALSE(d.shown(FinalScoreHeading));
}

// One number per 2 ms makes 5000 in the first 10000 ms, handed over when Start comes, and 1000
// more during the wait of 2000 ms.
TEST(IdleTimer, UsesUpOneNumberPerTwoMillisecondsWithoutBeingWokenEachTick) {
    Driver d;
    d.advance(10000);
    EXPECT_EQ(d.rolls().idleNumbers(), 0u) << "idle ticks wait for the next other event";
    d.start();
    EXPECT_EQ(d.rolls().idleNumbers(), 5000u);
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(2000);
    EXPECT_EQ(d.rolls().idleNumbers(), 6000u) << "the phase timer's tick comes after the idle ticks due with it";
}

TEST(IdleTimer, CatchesUpALongIdleSpellInOneStepAndKeepsItsBeat) {
    // Thirty days of 2 ms ticks: the first event afterwards hands them all
    // over at once, and the next tick falls due on the same beat.
    constexpr std::int64_t kThirtyDays = 30LL * 24 * 3600 * 1000;
    Driver d;
    // The odd millisecond puts Start between two ticks, so the test can tell a kept beat, next due
    // one millisecond later, from one counted afresh from the event.
    d.advance(kThirtyDays + 1);
    d.start();
    EXPECT_EQ(d.rolls().idleNumbers(), static_cast<std::uint64_t>(kThirtyDays / 2));
    EXPECT_EQ(d.timer(TimerName::Idle).due, kThirtyDays + 2);
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(2000);
    // The clock is now 2001 ms past the thirty days, and the ticks at 2, 4 and so on up to 2000 ms
    // make 1000.
    EXPECT_EQ(d.rolls().idleNumbers(), static_cast<std::uint64_t>(kThirtyDays / 2 + 1000));
}

// Uses a real random source instead of a script, since the idle ticks are what should make the
// layouts differ.
TEST(IdleTimer, TheSameEventsLayOutTheSameSticksAndOtherTimingsDoNot) {
    auto layoutAfter = [](int idleMs) {
        Driver d(std::make_unique<LcgSource>());
        d.advance(idleMs);
        d.start();
        d.advance(2000);
        std::vector<int> sticks = d.shownSticks();
        // Two layouts can show the same sticks and differ just in the kind of XXL, so the kind is
        // part of the comparison.
        sticks.push_back(static_cast<int>(d.state().xxlKind));
        return sticks;
    };
    EXPECT_EQ(layoutAfter(1234), layoutAfter(1234));
    std::set<std::vector<int>> seen;
    // Twenty idle times, each one tick longer than the last. Different times may still give equal
    // layouts, so the check asks for more than 3 different ones and not for 20.
    for (int ms = 0; ms < 40; ms += 2) seen.insert(layoutAfter(ms));
    EXPECT_GT(seen.size(), 3u) << "the idle ticks must move the random source on";
}

TEST(Exit, EndsTheProgramAtOnceInAnyState) {
    struct Case {
        const char* state;
        int advanceMs;
        bool pick;
    };
    // The times pick the state: 500 ms is inside the wait, 2000 ms ends it, and a click after that
    // starts the rise.
    for (const Case& c : {Case{"title", 0, false}, Case{"wait", 500, false}, Case{"pick awaited", 2000, false},
                          Case{"rise", 2000, true}}) {
        Driver d;
        d.script(roundDraw(1, LongStick::L, ShortStick::S));
        if (std::string(c.state) != "title") d.start();
        d.advance(c.advanceMs);
        if (c.pick) d.click(stick(L1));
        EXPECT_TRUE(d.menu(MenuName::Exit)) << c.state;
        EXPECT_TRUE(d.ended()) << c.state;
        const GameState before = d.state();
        const int top = d.control(stick(L1)).top();
        // Long enough for the tick of an open wait to fall due, so a timer that outlived the exit
        // would show.
        d.advance(5000);
        EXPECT_EQ(d.control(stick(L1)).top(), top) << c.state << ": no tick follows the exit";
        EXPECT_EQ(d.state().draw, before.draw) << c.state;
        EXPECT_FALSE(d.start()) << c.state;
    }
}

TEST(Exit, ClosingTheWindowEndsTheProgramLikeExit) {
    Driver d;
    d.start();
    d.events().closeWindow();
    EXPECT_TRUE(d.ended());
    d.advance(3000);
    EXPECT_TRUE(d.shown(PhaseTitle)) << "the wait's tick never came";
}

TEST(NewGame, StartLaysOutTheBoardAndOpensTheRoundPhase1Wait) {
    Driver d;
    d.start();
    EXPECT_FALSE(d.menuItem(MenuName::Start).enabled);
    EXPECT_TRUE(d.menuItem(MenuName::Stop).enabled);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(d.control(TitleTile, i).left(), 120);
        EXPECT_EQ(d.control(TitleTile, i).top(), kBoardTops[i]);
        EXPECT_TRUE(d.shown(TitleTile, i));
    }
    struct Place {
        ControlName name;
        int left, top;
    };
    for (Place p : {Place{CopyrightCredit, 8400, 6480}, Place{NameCredit, 8400, 6960}, Place{AuthorsCredit, 7920, 8160},
                    Place{MottoCredit, 7920, 8640}}) {
        EXPECT_EQ(d.control(p.name).left(), p.left);
        EXPECT_EQ(d.control(p.name).top(), p.top);
        EXPECT_TRUE(d.shown(p.name));
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(d.shown(BoardLine, i));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(d.shown(LegendLabel, i) && d.shown(LegendStick, i));
    EXPECT_TRUE(d.shown(kPlainBar));
    EXPECT_FALSE(d.shown(kAskingBar));
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(d.shown(PhaseList, i), i <= 7) << i;
        EXPECT_EQ(d.control(PhaseList, i).foreColor(), i == 1 ? kCurrentPhaseText : kButtonText) << i;
    }
    // Entry 0 is already highlighted although s.draw is still 0 during the wait. Entries 10 and 11
    // stay hidden at the start.
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(d.shown(DrawList, i), i <= 9) << i;
        EXPECT_EQ(d.control(DrawList, i).foreColor(), i == 0 ? kCurrentDrawText : kButtonText) << i;
    }
    const char* panel[10] = {"Points from this round :", " 0", "Points from earlier rounds :", " 0",
                             "Round number :", " 1", "Free game - sticks :", " 0", "Hi-score :", " 10000"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(d.shown(ScorePanel, i));
        EXPECT_EQ(d.caption(ScorePanel, i), panel[i]);
    }
    EXPECT_TRUE(d.shown(PrizeTableHeading));
    for (int i = 0; i < kStickCount; ++i) EXPECT_FALSE(d.shown(Stick, i));

    // The round phase 1 wait.
    EXPECT_TRUE(d.shown(PhaseTitle));
    EXPECT_EQ(d.caption(PhaseTitle), "Round phase 1 : 5 sticks");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.shown(PrizeTable, i), i == 0) << i;
    EXPECT_TRUE(d.timer(TimerName::PhaseWait1).enabled);
    EXPECT_EQ(d.timer(TimerName::PhaseWait1).due, d.now() + 2000);

    const GameState& s = d.state();
    EXPECT_EQ(s.roundNumber, 1);
    EXPECT_EQ(s.draw, 0);
    EXPECT_EQ(s.extraDraws, 0);
    EXPECT_EQ(s.roundScore, 0);
    EXPECT_EQ(s.earlierPoints, 0);
    EXPECT_EQ(s.drawPoints, 0);
    EXPECT_EQ(s.bonusResult, 0);
    EXPECT_EQ(s.extraBonus, 0);
    EXPECT_EQ(s.freeGameSticks, 0);
}

// Started at 777, the wait is due at 2777. The first advance stops at 2776, one millisecond short,
// and the script is queued there because nothing should have asked for a roll yet.
TEST(NewGame, ThePhaseTimerFiresOnceTwoSecondsAfterTheWaitBegan) {
    Driver d;
    d.advance(777);
    d.start();
    d.advance(1999);
    EXPECT_TRUE(d.shown(PhaseTitle));
    EXPECT_EQ(d.shownSticks().size(), 0u);
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(1);
    EXPECT_FALSE(d.timer(TimerName::PhaseWait1).enabled);
    EXPECT_FALSE(d.shown(PhaseTitle));
    EXPECT_EQ(d.caption(PhaseTitle), "Round phase 1 : 5 sticks") << "the tick hides the title, its caption stays";
    EXPECT_EQ(d.shownSticks().size(), 5u);
    d.advance(10000);
    EXPECT_EQ(d.rolls().used(), 7u) << "laid out exactly once";
}

// The first F2 starts the game and thereby disables Start, so both later attempts must be refused
// and leave the screen as it was.
TEST(NewGame, StartAndF2DoNothingWhileDisabled) {
    Driver d;
    EXPECT_TRUE(d.pressF2());
    const std::string board = d.dump();
    EXPECT_FALSE(d.pressF2());
    EXPECT_FALSE(d.start());
    EXPECT_EQ(d.dump(), board);
    EXPECT_EQ(d.timer(TimerName::PhaseWait1).due, 2000) << "the wait was not started again";
}

}  // namespace
}  // namespace kelvora::testing
