#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum Prizecode;

TEST(WholeGame, ThreeRoundsFromStartToGameOverAndTheTitleScreen) {
    Driver d;
    d.advance(12345);
    d.start();
    struct Round {
        int roundScore;
        int bonus;
        Prizecode prize;
        ControlName next;
        double won;
    };
    const Round rounds[] = {
        {12000, 11000, prizenormalbonus, Cmdcontinue5, 12000 + 11000},
        {0, 11000, prizefreegame, Cmdcontinue4, 11000},
        {8000, 17000, prizeextrapoints, Cmdgameover, 8000 + 17000 + 20000},
    };
    double banked = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(::testing::Message() << "round " << i + 1);
        const Round& r = rounds[i];
        EXPECT_EQ(d.state().roundnumber, i + 1);
        EXPECT_EQ(d.caption(Lbltilanne, 5), " " + std::to_string(i + 1));
        playToBonusPhase2(d, r.roundScore, r.bonus);
        d.pick(stickWithPrize(d, r.prize));
        ASSERT_TRUE(d.shown(r.next));
        d.advance(60000);  // the player takes a minute
        ASSERT_TRUE(d.accessKey('C'));
        banked += r.won;
        EXPECT_EQ(d.state().earlierpoints, banked);
    }
    EXPECT_FALSE(d.menuEntry(MenuName::mnustop).enabled);
    EXPECT_TRUE(d.shown(Lblfinal1));
    EXPECT_EQ(d.caption(Lblfinal2), " 79000");
    EXPECT_EQ(d.state().hiscore, 79000);
    EXPECT_EQ(d.state().freegamesticks, 0);
    EXPECT_EQ(d.rolls().remaining(), 0u);
    // And another game can follow, starting clean but for the hi-score.
    d.start();
    EXPECT_EQ(d.caption(Lbltilanne, 9), " 79000");
    EXPECT_EQ(d.caption(Lbltilanne, 3), " 0");
    EXPECT_EQ(d.caption(Lbltilanne, 5), " 1");
    EXPECT_FALSE(d.shown(Lblfinal2));
}

}  // namespace
}  // namespace kelvora::testing
