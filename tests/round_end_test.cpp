// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a round: banking it, and the buttons that lead to the next.

#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/phases.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum BonusPrize;

// The score of 12000 reaches the bonus result of 11000, so the plain next-round button shows. The
// 20000 extra points are banked but do not raise that mark, which 12000 would miss at 31000.
TEST(NextRound, TheNextRoundButtonBanksTheRoundAndOpensRoundPhase1) {
    Driver d;
    d.start();
    playToBonusPhase2(d, 12000, 11000);
    d.pick(stickWithPrize(d, ExtraPoints));
    ASSERT_TRUE(d.shown(NextRoundButton));
    ASSERT_TRUE(d.accessKey('C'));
    // All three amounts move into the earlier points, 43000 together, and their own fields go back
    // to 0 so that the next round cannot bank them again.
    EXPECT_EQ(d.state().earlierPoints, 12000 + 11000 + 20000);
    EXPECT_EQ(d.state().roundScore, 0);
    EXPECT_EQ(d.state().bonusResult, 0);
    EXPECT_EQ(d.state().extraBonus, 0);
    EXPECT_EQ(d.state().roundNumber, 2);
    EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), " 0");
    EXPECT_EQ(d.caption(panelValue(PanelRow::EarlierPoints)), " 43000");
    EXPECT_EQ(d.caption(panelValue(PanelRow::RoundNumber)), " 2");
    EXPECT_EQ(d.caption(panelValue(PanelRow::FreeGameSticks)), " 0");
    EXPECT_FALSE(d.shown(NextRoundButton));
    EXPECT_FALSE(d.shown(ResultText));
    EXPECT_TRUE(d.shownSticks().empty());
    for (int i = 0; i < arraySizeOf(BonusLabel); ++i) EXPECT_FALSE(d.shown(BonusLabel, i));
    expectListsAtRoundStart(d);
    EXPECT_EQ(d.caption(PhaseTitle), "Round phase 1 : 5 sticks");
    for (int phase = 1; phase <= kPhaseCount; ++phase) EXPECT_EQ(d.shown(prizeTable(phase)), phase == 1);
    EXPECT_TRUE(d.timer(phaseWaitTimer(1)).enabled);
    // The new round plays: its first layout stands at kLayTop, enabled.
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    // The layout takes its rolls when the phase wait runs out, so they are queued before the clock
    // moves.
    d.advance(kPhaseWaitMs);
    for (int s : d.shownSticks()) {
        EXPECT_EQ(d.control(stick(s)).top(), kLayTop) << stickName(s);
        EXPECT_TRUE(d.control(stick(s)).enabled()) << stickName(s);
    }
}

// A score of -20 is below the bonus result of 11000 and still below the 5500 that halving leaves,
// so only a free game stick could carry the game on.
TEST(NextRound, ARoundShortOfItsBonusResultWithNoFreeGameStickEndsTheGame) {
    Driver d;
    d.start();
    playToBonusPhase2(d, -20, 11000, {2, 0, 1, 3, 4, 5, 6});
    d.pick(stickWithPrize(d, HalfBonus));
    EXPECT_TRUE(d.shown(GameOverButton));
    EXPECT_FALSE(d.shown(NextRoundForStickButton));
}

TEST(NextRound, TheFreeGameStickButtonSpendsAStickAndStillBanksTheWholeBonus) {
    Driver d;
    d.start();
    playToBonusPhase2(d, -20, 11000);
    d.pick(stickWithPrize(d, ExtraBonusRound));
    d.click(ExtraBonusRoundButton);
    d.script(bonusOrder({0, 1, 2, 3, 4}));
    d.advance(kPhaseWaitMs);
    d.pick(Xxl1);  // "Free game - stick"
    ASSERT_TRUE(d.shown(NextRoundForStickButton));
    ASSERT_TRUE(d.click(NextRoundForStickButton));
    // The stick won in the extra bonus phase is the one spent, which brings the count back to 0.
    EXPECT_EQ(d.state().freeGameSticks, 0);
    EXPECT_EQ(d.caption(panelValue(PanelRow::FreeGameSticks)), " 0");
    // A negative round score is banked as it is and lowers the total to 10980, while the bonus is
    // not cut for the score falling short of it.
    EXPECT_EQ(d.state().earlierPoints, -20 + 11000);
    EXPECT_EQ(d.caption(panelValue(PanelRow::EarlierPoints)), " 10980");
    EXPECT_FALSE(d.shown(phaseEntry(kBonusPhase3))) << "the extra phase is hidden again";
    // The colour is checked as well as the hiding, since a changed one would come back with the
    // entry.
    EXPECT_EQ(d.control(phaseEntry(kBonusPhase3)).foreColor(), kButtonText);
    EXPECT_EQ(d.state().roundNumber, 2);
}

// The score of 8000 misses 15000 but reaches the halved 7500, so the plain button is offered and
// 15500 is banked.
TEST(NextRound, AHalvedBonusIsBankedAtItsHalvedValue) {
    Driver d;
    d.start();
    playToBonusPhase2(d, 8000, 15000);
    d.pick(stickWithPrize(d, HalfBonus));
    ASSERT_TRUE(d.click(NextRoundButton));
    EXPECT_EQ(d.state().earlierPoints, 8000 + 7500);
}

}  // namespace
}  // namespace kelvora::testing
