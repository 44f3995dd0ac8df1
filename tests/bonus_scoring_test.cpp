#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "game/numbertext.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum Prizecode;

enum class Next { Continue5, Continue4, GameOver, Continue3 };

Next nextShown(const Driver& d) {
    int shown = 0;
    Next next = Next::GameOver;
    if (d.shown(Cmdcontinue5)) ++shown, next = Next::Continue5;
    if (d.shown(Cmdcontinue4)) ++shown, next = Next::Continue4;
    if (d.shown(Cmdcontinue3)) ++shown, next = Next::Continue3;
    if (d.shown(Cmdgameover)) {
        ++shown;
        EXPECT_TRUE(d.shown(Lblgameover));
    }
    EXPECT_EQ(shown, 1) << "exactly one way on";
    EXPECT_FALSE(d.shown(Cmdcontinue));
    EXPECT_FALSE(d.shown(Cmdcontinue2));
    return next;
}

struct Bonus2Case {
    const char* name;
    int r;  // round score after the round phases
    int a;  // bonus phase 1 amount
    Prizecode prize;
    const char* text;
    double roundscoreAfter;
    double bonusresultAfter;
    int extrabonusAfter;
    int freegamesticksAfter;
    Next next;
};

TEST(BonusPhase2Scoring, EachPrizeAndTheDecisionOnTheValuesAfterIt) {
    const Bonus2Case cases[] = {
        {"half of 11000", 0, 11000, prizehalfbonus, "Half bonus", 0, 5500, 0, 0, Next::GameOver},
        {"double of 20000", 0, 20000, prizedoublebonus, "Double bonus", 0, 40000, 0, 0, Next::GameOver},
        {"normal, lost", 8000, 15000, prizenormalbonus, "Normal bonus", 8000, 15000, 0, 0, Next::GameOver},
        {"normal, a tie is reached", 12000, 12000, prizenormalbonus, "Normal bonus", 12000, 12000, 0, 0,
         Next::Continue5},
        {"half makes the mark", 8000, 15000, prizehalfbonus, "Half bonus", 8000, 7500, 0, 0, Next::Continue5},
        {"round score doubled decides", 8000, 15000, prizedoublescore, "Round score x 2", 16000, 15000, 0, 0,
         Next::Continue5},
        {"negative round score doubled", -20, 11000, prizedoublescore, "Round score x 2", -40, 11000, 0, 0,
         Next::GameOver},
        {"free-game stick won by this draw", 0, 11000, prizefreegame, "Free game - stick", 0, 11000, 0, 1,
         Next::Continue4},
        {"extra points do not reach the mark", 8000, 15000, prizeextrapoints, "20 000 extra points", 8000, 15000,
         20000, 0, Next::GameOver},
        {"extra bonus round decides nothing", 0, 11000, prizeextraround, "Extra bonus round", 0, 11000, 0, 0,
         Next::Continue3},
    };
    for (const Bonus2Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        d.start();
        playToBonusPhase2(d, c.r, c.a);
        d.pick(stickWithPrize(d, c.prize));
        EXPECT_EQ(d.caption(Lbltulos), c.text);
        EXPECT_TRUE(d.shown(Lbltulos));
        EXPECT_EQ(d.state().roundscore, c.roundscoreAfter);
        EXPECT_EQ(d.caption(Lbltilanne, 1), numbertext(c.roundscoreAfter));
        EXPECT_EQ(d.state().bonusresult, c.bonusresultAfter);
        EXPECT_TRUE(d.shown(Lblbonustulos1, 2) && d.shown(Lblbonustulos1, 3));
        EXPECT_EQ(d.caption(Lblbonustulos1, 3), numbertext(c.bonusresultAfter));
        EXPECT_EQ(d.state().extrabonus, c.extrabonusAfter);
        EXPECT_EQ(d.shown(Lblbonustulos1, 4), c.extrabonusAfter > 0);
        EXPECT_EQ(d.shown(Lblbonustulos1, 5), c.extrabonusAfter > 0);
        if (c.extrabonusAfter > 0) {
            EXPECT_EQ(d.caption(Lblbonustulos1, 5), " 20000");
        }
        EXPECT_EQ(d.state().freegamesticks, c.freegamesticksAfter);
        EXPECT_EQ(d.caption(Lbltilanne, 7), numbertext(c.freegamesticksAfter));
        EXPECT_EQ(nextShown(d), c.next);
        EXPECT_EQ(d.shown(Lblphase, 8), c.next == Next::Continue3);
        EXPECT_TRUE(d.shown(Lblbonustulos1, 0) && d.shown(Lblbonustulos1, 1)) << "bonus phase 1's labels stay";
    }
}

TEST(BonusPhase1Scoring, SetsTheBonusResultAndNeverDecidesTheRound) {
    struct Case {
        int amount;
        int stick;
        const char* text;
    };
    for (Case c : {Case{20000, 0, "20 000 points"}, Case{19000, 1, "19 000 points"}, Case{14000, 9, "14 000 points"},
                   Case{11000, 14, "11 000 points"}}) {
        Driver d;
        d.start();
        playRoundTo(d, 12000);
        d.script(bonusOrder({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));  // another order: the stick decides, not the slot
        d.advance(2000);
        d.pick(c.stick);
        EXPECT_EQ(d.caption(Lbltulos), c.text);
        EXPECT_EQ(d.state().bonusresult, c.amount);
        EXPECT_EQ(d.caption(Lblbonustulos1, 1), numbertext(c.amount));
        EXPECT_TRUE(d.shown(Lblbonustulos1, 0));
        EXPECT_TRUE(d.shown(Cmdcontinue2)) << "even when the round score already reaches it";
        EXPECT_FALSE(d.shown(Cmdcontinue5));
        EXPECT_FALSE(d.shown(Cmdcontinue));
    }
}

struct Bonus3Case {
    const char* name;
    int r;
    int stick;
    const char* text;
    int extrabonus;
    int freegamesticks;
    Next next;
};

TEST(BonusPhase3Scoring, EachPrizeAndTheDecision) {
    const Bonus3Case cases[] = {
        {"free-game stick saves a lost round", 0, 0, "Free game - stick", 0, 1, Next::Continue4},
        {"20000 extra points, lost", 0, 3, "20 000 extra points", 20000, 0, Next::GameOver},
        {"15000 extra points, won", 12000, 6, "15 000 extra points", 15000, 0, Next::Continue5},
        {"10000 extra points", 0, 9, "10 000 extra points", 10000, 0, Next::GameOver},
        {"5000 extra points", 12000, 13, "5 000 extra points", 5000, 0, Next::Continue5},
    };
    for (const Bonus3Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        d.start();
        playToBonusPhase2(d, c.r, 11000);
        d.pick(stickWithPrize(d, prizeextraround));
        ASSERT_TRUE(d.click(Cmdcontinue3));
        EXPECT_EQ(d.caption(Lblvaihe), "Bonus phase 3 : Extra");
        EXPECT_TRUE(d.shown(Picchance, 7));
        EXPECT_EQ(d.control(Lblphase, 8).foreColor(), kCyan);
        d.script(bonusOrder({0, 1, 2, 3, 4}));
        d.advance(2000);
        d.pick(c.stick);
        EXPECT_EQ(d.caption(Lbltulos), c.text);
        EXPECT_EQ(d.state().extrabonus, c.extrabonus);
        EXPECT_EQ(d.shown(Lblbonustulos1, 5), c.extrabonus > 0);
        if (c.extrabonus > 0) {
            EXPECT_EQ(d.caption(Lblbonustulos1, 5), numbertext(c.extrabonus));
        }
        EXPECT_EQ(d.state().freegamesticks, c.freegamesticks);
        EXPECT_EQ(d.caption(Lbltilanne, 7), numbertext(c.freegamesticks));
        EXPECT_EQ(nextShown(d), c.next);
    }
}

}  // namespace
}  // namespace kelvora::testing
