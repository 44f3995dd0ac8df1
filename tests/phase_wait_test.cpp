// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every phase opens with its title and its own prize table for one wait of
// kPhaseWaitMs; the end of the wait lays out the phase's first draw.

#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/phases.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum BonusPrize;

TEST(PhaseWait, TheWaitEndsOnceAfterItsTimeAndLaysOutThePhasesFirstDraw) {
    Driver d;
    // The clock already stands at 777 ms when the game starts, so a wait timed from zero instead
    // of from the start would end too early and fail below.
    d.advance(777);
    d.start();
    d.advance(kPhaseWaitMs - 1);
    EXPECT_TRUE(d.shown(PhaseTitle));
    EXPECT_TRUE(d.shownSticks().empty());
    // The rolls are scripted before the last millisecond passes, because the tick inside the next
    // advance uses them at once.
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(1);
    EXPECT_FALSE(d.timer(phaseWaitTimer(1)).enabled);
    EXPECT_FALSE(d.shown(PhaseTitle));
    EXPECT_EQ(d.caption(PhaseTitle), "Round phase 1 : 5 sticks") << "the tick hides the title, its caption stays";
    EXPECT_EQ(d.shownSticks().size(), 5u);
    // Five more waits give a timer left running the time to lay out again. One layout takes 2k + 5
    // rolls, where k counts the pairs of slot rolls; a first pair that differs makes k = 1, hence
    // 7.
    d.advance(5 * kPhaseWaitMs);
    EXPECT_EQ(d.rolls().used(), 7u) << "laid out exactly once";
}

// What the player sees during one phase's wait.
void expectWaitOf(const Driver& d, int phase, const char* title) {
    SCOPED_TRACE(title);
    EXPECT_TRUE(d.shown(PhaseTitle));
    EXPECT_EQ(d.caption(PhaseTitle), title);
    for (int p = 1; p <= kPhaseCount; ++p) EXPECT_EQ(d.shown(prizeTable(p)), p == phase) << "prize table " << p;
    for (int p = 1; p <= kPhaseCount; ++p)
        EXPECT_EQ(d.timer(phaseWaitTimer(p)).enabled, p == phase) << "wait timer " << p;
    // This holds just at the moment the phase opens: call the helper before advancing the clock,
    // or the due time is nearer than a full wait.
    EXPECT_EQ(d.timer(phaseWaitTimer(phase)).due, d.now() + kPhaseWaitMs);
    EXPECT_TRUE(d.shownSticks().empty());
    EXPECT_EQ(d.control(phaseEntry(phase)).foreColor(), kCurrentPhaseText);
}

TEST(PhaseWait, EveryPhaseOpensWithItsTitleAndOnlyItsOwnPrizeTable) {
    Driver d;
    d.start();
    const char* roundTitles[kRoundPhaseCount] = {"Round phase 1 : 5 sticks", "Round phase 2 : 4 sticks",
                                                 "Round phase 3 : 3 sticks", "Round phase 4 : 2 sticks",
                                                 "Round phase 5 : Double"};
    // Each pass relies on playRoundPhase stopping right where the next phase's wait begins. The
    // pass for phase 5 therefore leads into bonus phase 1, which is checked after the loop.
    for (int phase = 1; phase <= kRoundPhaseCount; ++phase) {
        expectWaitOf(d, phase, roundTitles[phase - 1]);
        playRoundPhase(d, phase);
    }
    expectWaitOf(d, kBonusPhase1, "Bonus phase 1 : Score");
    playBonusPhase1(d, 11000);
    ASSERT_TRUE(d.click(NextBonusPhaseButton));
    expectWaitOf(d, kBonusPhase2, "Bonus phase 2 : Special");
    d.script(bonusOrder({0, 1, 2, 3, 4, 5, 6}));
    d.advance(kPhaseWaitMs);
    // The stick is looked up by its prize after the layout, so the test does not depend on which
    // stick the scripted order gives that prize.
    d.pick(stickWithPrize(d, ExtraBonusRound));
    ASSERT_TRUE(d.click(ExtraBonusRoundButton));
    expectWaitOf(d, kBonusPhase3, "Bonus phase 3 : Extra");
}

}  // namespace
}  // namespace kelvora::testing
