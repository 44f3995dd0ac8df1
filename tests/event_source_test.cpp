// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// How the window's events reach the game: clicks by the stacking order,
// access keys, the idle timer's batched ticks, and the program's end.

#include <gtest/gtest.h>

#include <set>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

TEST(ClickRouting, OnlyTheUncoveredHeadOfAStickTakesTheClick) {
    struct Case {
        int y;
        bool raises;
    };
    // The stick stands at Top 4680; the bar's top edge is at 5640.
    for (Case c : {Case{4680, true}, Case{5000, true}, Case{5639, true}, Case{5640, false}, Case{6000, false},
                   Case{6300, false}, Case{8000, false}, Case{9700, false}}) {
        // Each point gets a driver of its own: a click that raises starts the rise and disables
        // the sticks, so a second click on the same table would be refused whatever its place.
        Driver d = awaitingAPick();
        // The last head row and the first bar row are one unit apart: y=5639 raises the stick,
        // y=5640 belongs to the bar and does nothing.
        EXPECT_EQ(d.clickAt(4200 + 187, c.y), c.raises) << "y=" << c.y;
        EXPECT_EQ(d.timer(TimerName::Rise).enabled, c.raises) << "y=" << c.y;
    }
}

TEST(ClickRouting, ThePointBelongsToTheUppermostShownControl) {
    Driver d = awaitingAPick();
    const ScreenModel& screen = d.game().screen();
    EXPECT_EQ(screen.controlAt(4300, 5700), (ControlRef{kAskingBar}));
    EXPECT_EQ(screen.controlAt(4300, 6300), (ControlRef{PrizeTableHeading, 0}));
    // Heading and table overlap here. At y=6300 the heading is found, at y=6730 the table is,
    // although the heading reaches down that far.
    EXPECT_EQ(screen.controlAt(4300, 6730), (ControlRef{prizeTable(1)})) << "the table covers the heading's foot";
    EXPECT_EQ(screen.controlAt(4300, 5000), (ControlRef{stick(L1)}));
    EXPECT_EQ(screen.controlAt(900, 6300), (ControlRef{panelCaption(PanelRow::RoundScore)}));
    EXPECT_EQ(screen.controlAt(2885, 100), (ControlRef{BoardLine, 1}));
    EXPECT_FALSE(screen.controlAt(5000, 2000).has_value());
}

TEST(ClickRouting, HiddenAndDisabledControlsTakeNoClick) {
    Driver d = awaitingAPick();
    // Xs2 is hidden, and the hidden NextDrawButton lies where the bar is.
    EXPECT_FALSE(d.click(stick(Xs2)));
    EXPECT_FALSE(d.click(NextDrawButton));
    EXPECT_FALSE(d.accessKey('C'));
    EXPECT_FALSE(d.clickAt(3200, 5800)) << "the bar raises nothing";
    // During the rise every stick is shown but disabled.
    ASSERT_TRUE(d.click(stick(M1)));
    EXPECT_FALSE(d.click(stick(M2)));
    EXPECT_FALSE(d.clickAt(4680 + 100, 4700));
    // A refused click must also leave the state alone: the pick made before it still stands.
    EXPECT_EQ(d.state().pickedStick, M1);
    // Labels and the background raise nothing.
    EXPECT_FALSE(d.clickAt(900, 6300));
    EXPECT_FALSE(d.clickAt(5000, 2000));
}

TEST(AccessKeys, AltCReachesTheShownContinueButtonOnly) {
    Driver d = awaitingAPick();
    // pick() carries the stick through its whole rise to the result, which is what brings up the
    // Continue button; click() on a stick only starts the rise.
    d.pick(L1);
    ASSERT_TRUE(d.shown(NextDrawButton));
    // Continue lays out the next draw while the key is being handled, so the rolls for that draw
    // have to be queued beforehand.
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    EXPECT_FALSE(d.accessKey('X'));
    EXPECT_TRUE(d.accessKey('c'));
    EXPECT_FALSE(d.shown(NextDrawButton));
    EXPECT_EQ(d.state().draw, 2);
}

TEST(IdleTimer, UsesUpOneNumberPerTickWithoutBeingWokenForEachTick) {
    constexpr int kSpell = 10000;  // ms on the title screen
    Driver d;
    d.advance(kSpell);
    EXPECT_EQ(d.rolls().idleNumbers(), 0u) << "idle ticks wait for the next other event";
    d.start();
    EXPECT_EQ(d.rolls().idleNumbers(), static_cast<std::uint64_t>(kSpell / kIdleTickMs));
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(kPhaseWaitMs);
    // The expected count divides the whole time once. Dividing each spell separately could lose a
    // tick that starts in the first spell and ends in the second.
    EXPECT_EQ(d.rolls().idleNumbers(), static_cast<std::uint64_t>((kSpell + kPhaseWaitMs) / kIdleTickMs))
        << "the phase timer's tick comes after the idle ticks due with it";
}

TEST(IdleTimer, CatchesUpALongIdleSpellInOneStepAndKeepsItsBeat) {
    // Thirty days of idle ticks: the first event afterwards hands them all
    // over at once, and the next tick falls due on the same beat.
    constexpr std::int64_t kThirtyDays = 30LL * 24 * 3600 * 1000;
    Driver d;
    // One millisecond past thirty days, so the start comes slightly off the beat. The next tick
    // must be counted from the last tick, at kThirtyDays, and not from the moment of the start.
    d.advance(kThirtyDays + 1);
    d.start();
    EXPECT_EQ(d.rolls().idleNumbers(), static_cast<std::uint64_t>(kThirtyDays / kIdleTickMs));
    EXPECT_EQ(d.timer(TimerName::Idle).due, kThirtyDays + kIdleTickMs);
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(kPhaseWaitMs);
    EXPECT_EQ(d.rolls().idleNumbers(), static_cast<std::uint64_t>((kThirtyDays + kPhaseWaitMs) / kIdleTickMs));
}

TEST(IdleTimer, TheSameEventsLayOutTheSameSticksAndOtherTimingsDoNot) {
    auto layoutAfter = [](int idleMs) {
        Driver d(std::make_unique<LcgSource>());
        d.advance(idleMs);
        d.start();
        d.advance(kPhaseWaitMs);
        std::vector<int> sticks = d.shownSticks();
        // The kind of the XXL sticks is part of the layout too, so two layouts with the same
        // sticks but another kind count as different.
        sticks.push_back(static_cast<int>(d.state().xxlKind));
        return sticks;
    };
    EXPECT_EQ(layoutAfter(1234), layoutAfter(1234));
    std::set<std::vector<int>> seen;
    // Twenty spells, from 0 to 19 idle ticks, each one tick longer than the one before. Some may
    // give equal layouts, so the check below asks for four different ones, not twenty.
    for (int ms = 0; ms < 20 * kIdleTickMs; ms += kIdleTickMs) seen.insert(layoutAfter(ms));
    EXPECT_GT(seen.size(), 3u) << "the idle ticks must move the random source on";
}

TEST(Exit, EndsTheProgramAtOnceInAnyState) {
    enum class At { Title, Wait, PickAwaited, Rise };
    struct Case {
        const char* name;
        At at;
    };
    for (const Case& c : {Case{"title", At::Title}, Case{"wait", At::Wait}, Case{"pick awaited", At::PickAwaited},
                          Case{"rise", At::Rise}}) {
        SCOPED_TRACE(c.name);
        Driver d;
        // Queued for every case, but only the two that wait out the full phase time reach the
        // layout that uses these rolls.
        d.script(roundDraw(1, LongStick::L, ShortStick::S));
        if (c.at != At::Title) d.start();
        if (c.at == At::Wait) d.advance(kPhaseWaitMs / 4);
        if (c.at == At::PickAwaited || c.at == At::Rise) d.advance(kPhaseWaitMs);
        if (c.at == At::Rise) {
            ASSERT_TRUE(d.click(stick(L1)));
        }
        EXPECT_TRUE(d.menu(MenuName::Exit));
        EXPECT_TRUE(d.ended());
        // A copy, not a reference: the draw number is compared after more time has passed, and a
        // reference would compare the state with itself.
        const GameState before = d.state();
        const int top = d.control(stick(L1)).top();
        d.advance(2 * kPhaseWaitMs);
        EXPECT_EQ(d.control(stick(L1)).top(), top) << "no tick follows the exit";
        EXPECT_EQ(d.state().draw, before.draw);
        // The end is final: even the start command is refused from then on.
        EXPECT_FALSE(d.start());
    }
}

TEST(Exit, ClosingTheWindowEndsTheProgramLikeExit) {
    Driver d;
    d.start();
    d.events().closeWindow();
    EXPECT_TRUE(d.ended());
    d.advance(kPhaseWaitMs + 1000);
    EXPECT_TRUE(d.shown(PhaseTitle)) << "the wait's tick never came";
}

}  // namespace
}  // namespace kelvora::testing
