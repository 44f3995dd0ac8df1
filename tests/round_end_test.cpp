#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum BonusPrize;

TEST(NextRound, Continue5BanksTheRoundAndOpensTheNextOne) {
    Driver d;
    d.start();
    playToBonusPhase2(d, 12000, 11000);
    d.pick(stickWithPrize(d, ExtraPoints));
    ASSERT_TRUE(d.shown(NextRoundButton));
    ASSERT_TRUE(d.accessKey('C'));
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
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(d.shown(BonusLabel, i));
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(d.control(PhaseList, i).foreColor(), i == 1 ? kCurrentPhaseText : kButtonText);
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(d.shown(DrawList, i), i <= 9);
        EXPECT_EQ(d.control(DrawList, i).foreColor(), i == 0 ? kCurrentDrawText : kButtonText);
    }
    EXPECT_EQ(d.caption(PhaseTitle), "Round phase 1 : 5 sticks");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.shown(PrizeTable, i), i == 0);
    EXPECT_TRUE(d.timer(TimerName::PhaseWait1).enabled);
    // The new round plays: its first layout stands at Top 4680, enabled.
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(2000);
    for (int s : d.shownSticks()) {
        EXPECT_EQ(d.control(Stick, s).top(), 4680);
        EXPECT_TRUE(d.control(Stick, s).enabled());
    }
}

TEST(NextRound, Continue4SpendsTheStickAndStillBanksTheWholeBonus) {
    Driver d;
    d.start();
    playToBonusPhase2(d, -20, 11000, {2, 0, 1, 3, 4, 5, 6});
    d.pick(stickWithPrize(d, HalfBonus));
    ASSERT_TRUE(d.shown(GameOverButton)) << "no free-game stick: this round ends the game";

    Driver e;
    e.start();
    playToBonusPhase2(e, -20, 11000);
    e.pick(stickWithPrize(e, ExtraBonusRound));
    e.click(ExtraBonusRoundButton);
    e.script(bonusOrder({0, 1, 2, 3, 4}));
    e.advance(2000);
    e.pick(0);  // a free-game stick
    ASSERT_TRUE(e.shown(NextRoundForStickButton));
    ASSERT_TRUE(e.click(NextRoundForStickButton));
    EXPECT_EQ(e.state().freeGameSticks, 0);
    EXPECT_EQ(e.caption(panelValue(PanelRow::FreeGameSticks)), " 0");
    EXPECT_EQ(e.state().earlierPoints, -20 + 11000);
    EXPECT_EQ(e.caption(panelValue(PanelRow::EarlierPoints)), " 10980");
    EXPECT_FALSE(e.shown(phaseEntry(8))) << "the extra phase is hidden again";
    EXPECT_EQ(e.control(phaseEntry(8)).foreColor(), kButtonText);
    EXPECT_EQ(e.state().roundNumber, 2);
}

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
