#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum Prizecode;

TEST(NextRound, Continue5BanksTheRoundAndOpensTheNextOne) {
    Driver d;
    d.start();
    playToBonusPhase2(d, 12000, 11000);
    d.pick(stickWithPrize(d, prizeextrapoints));
    ASSERT_TRUE(d.shown(Cmdcontinue5));
    ASSERT_TRUE(d.accessKey('C'));
    EXPECT_EQ(d.state().earlierpoints, 12000 + 11000 + 20000);
    EXPECT_EQ(d.state().roundscore, 0);
    EXPECT_EQ(d.state().bonusresult, 0);
    EXPECT_EQ(d.state().extrabonus, 0);
    EXPECT_EQ(d.state().roundnumber, 2);
    EXPECT_EQ(d.caption(Lbltilanne, 1), " 0");
    EXPECT_EQ(d.caption(Lbltilanne, 3), " 43000");
    EXPECT_EQ(d.caption(Lbltilanne, 5), " 2");
    EXPECT_EQ(d.caption(Lbltilanne, 7), " 0");
    EXPECT_FALSE(d.shown(Cmdcontinue5));
    EXPECT_FALSE(d.shown(Lbltulos));
    EXPECT_TRUE(d.shownSticks().empty());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(d.shown(Lblbonustulos1, i));
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(d.control(Lblphase, i).foreColor(), i == 1 ? kCyan : kButtonText);
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(d.shown(Lbldraw, i), i <= 9);
        EXPECT_EQ(d.control(Lbldraw, i).foreColor(), i == 0 ? kYellow : kButtonText);
    }
    EXPECT_EQ(d.caption(Lblvaihe), "Round phase 1 : 5 sticks");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.shown(Picchance, i), i == 0);
    EXPECT_TRUE(d.timer(TimerName::Tmrvaihe1).enabled);
    // The new round plays: its first layout stands at Top 4680, enabled.
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(2000);
    for (int s : d.shownSticks()) {
        EXPECT_EQ(d.control(Picstick, s).top(), 4680);
        EXPECT_TRUE(d.control(Picstick, s).enabled());
    }
}

TEST(NextRound, Continue4SpendsTheStickAndStillBanksTheWholeBonus) {
    Driver d;
    d.start();
    playToBonusPhase2(d, -20, 11000, {2, 0, 1, 3, 4, 5, 6});
    d.pick(stickWithPrize(d, prizehalfbonus));
    ASSERT_TRUE(d.shown(Cmdgameover)) << "no free-game stick: this round ends the game";

    Driver e;
    e.start();
    playToBonusPhase2(e, -20, 11000);
    e.pick(stickWithPrize(e, prizeextraround));
    e.click(Cmdcontinue3);
    e.script(bonusOrder({0, 1, 2, 3, 4}));
    e.advance(2000);
    e.pick(0);  // a free-game stick
    ASSERT_TRUE(e.shown(Cmdcontinue4));
    ASSERT_TRUE(e.click(Cmdcontinue4));
    EXPECT_EQ(e.state().freegamesticks, 0);
    EXPECT_EQ(e.caption(Lbltilanne, 7), " 0");
    EXPECT_EQ(e.state().earlierpoints, -20 + 11000);
    EXPECT_EQ(e.caption(Lbltilanne, 3), " 10980");
    EXPECT_FALSE(e.shown(Lblphase, 8)) << "the extra phase is hidden again";
    EXPECT_EQ(e.control(Lblphase, 8).foreColor(), kButtonText);
    EXPECT_EQ(e.state().roundnumber, 2);
}

TEST(NextRound, AHalvedBonusIsBankedAtItsHalvedValue) {
    Driver d;
    d.start();
    playToBonusPhase2(d, 8000, 15000);
    d.pick(stickWithPrize(d, prizehalfbonus));
    ASSERT_TRUE(d.click(Cmdcontinue5));
    EXPECT_EQ(d.state().earlierpoints, 8000 + 7500);
}

}  // namespace
}  // namespace kelvora::testing
