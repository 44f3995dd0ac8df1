/*
 * Plays games up to a bonus draw, picks one stick and checks the score fields, their captions on
 * the window and the button that leads on. Every table row starts a new Driver, so no score
 * carries over from one row to the next. The round score and the bonus phase 1 amount set up the
 * standing, and nextShown turns the visible button into one value to compare. Bonus phase 1 sets
 * the result to be reached; the later picks lead to a next round, the extra phase or the end of
 * the game.
 */
#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/number_text.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum BonusPrize;

enum class Next { Continue5, Continue4, GameOver, Continue3 };

// next starts as GameOver, so a window with no button would look like a lost game; the count of
// shown buttons catches that, and also two shown at once.
Next nextShown(const Driver& d) {
    int shown = 0;
    Next next = Next::GameOver;
    // The comma joins both steps into the one statement that the if controls.
    if (d.shown(NextRoundButton)) ++shown, next = Next::Continue5;
    if (d.shown(NextRoundForStickButton)) ++shown, next = Next::Continue4;
    if (d.shown(ExtraBonusRoundButton)) ++shown, next = Next::Continue3;
    if (d.shown(GameOverButton)) {
        ++shown;
        EXPECT_TRUE(d.shown(GameOverLabel));
    }
    EXPECT_EQ(shown, 1) << "exactly one way on";
    EXPECT_FALSE(d.shown(NextDrawButton));
    EXPECT_FALSE(d.shown(NextBonusPhaseButton));
    return next;
}

struct Bonus2Case {
    const char* name;
    int r;  // round score after the round phases
    int a;  // bonus phase 1 amount
    BonusPrize prize;
    const char* text;
    double roundscoreAfter;
    double bonusresultAfter;
    int extrabonusAfter;
    int freegamesticksAfter;
    Next next;
};

TEST(BonusPhase2Scoring, EachPrizeAndTheDecisionOnTheValuesAfterIt) {
    // The round is won when the round score after the prize is at least the bonus result after it:
    // 8000 against 15000 is lost, but halving the bonus gives 7500 and doubling the round score
    // gives 16000. Extra points stay out of this, so 8000 with 20000 extra still loses. A
    // free-game stick carries a lost round on, even one won by this very draw.
    const Bonus2Case cases[] = {
        {"half of 11000", 0, 11000, HalfBonus, "Half bonus", 0, 5500, 0, 0, Next::GameOver},
        {"double of 20000", 0, 20000, DoubleBonus, "Double bonus", 0, 40000, 0, 0, Next::GameOver},
        {"normal, lost", 8000, 15000, NormalBonus, "Normal bonus", 8000, 15000, 0, 0, Next::GameOver},
        {"normal, a tie is reached", 12000, 12000, NormalBonus, "Normal bonus", 12000, 12000, 0, 0,
         Next::Continue5},
        {"half makes the mark", 8000, 15000, HalfBonus, "Half bonus", 8000, 7500, 0, 0, Next::Continue5},
        {"round score doubled decides", 8000, 15000, DoubleRoundScore, "Round score x 2", 16000, 15000, 0, 0,
         Next::Continue5},
        {"negative round score doubled", -20, 11000, DoubleRoundScore, "Round score x 2", -40, 11000, 0, 0,
         Next::GameOver},
        {"free-game stick won by this draw", 0, 11000, FreeGameStick, "Free game - stick", 0, 11000, 0, 1,
         Next::Continue4},
        {"extra points do not reach the mark", 8000, 15000, ExtraPoints, "20 000 extra points", 8000, 15000,
         20000, 0, Next::GameOver},
        {"extra bonus round decides nothing", 0, 11000, ExtraBonusRound, "Extra bonus round", 0, 11000, 0, 0,
         Next::Continue3},
    };
    for (const Bonus2Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        d.start();
        playToBonusPhase2(d, c.r, c.a);
        d.pick(stickWithPrize(d, c.prize));
        EXPECT_EQ(d.caption(ResultText), c.text);
        EXPECT_TRUE(d.shown(ResultText));
        EXPECT_EQ(d.state().roundScore, c.roundscoreAfter);
        EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), numberText(c.roundscoreAfter));
        EXPECT_EQ(d.state().bonusResult, c.bonusresultAfter);
        EXPECT_TRUE(d.shown(bonusCaption(BonusRow::TotalBonusResult)) && d.shown(bonusValue(BonusRow::TotalBonusResult)));
        EXPECT_EQ(d.caption(bonusValue(BonusRow::TotalBonusResult)), numberText(c.bonusresultAfter));
        EXPECT_EQ(d.state().extraBonus, c.extrabonusAfter);
        EXPECT_EQ(d.shown(bonusCaption(BonusRow::ExtraBonus)), c.extrabonusAfter > 0);
        EXPECT_EQ(d.shown(bonusValue(BonusRow::ExtraBonus)), c.extrabonusAfter > 0);
        if (c.extrabonusAfter > 0) {
            // Written out rather than made with numberText, which pins down the blank before the
            // number.
            EXPECT_EQ(d.caption(bonusValue(BonusRow::ExtraBonus)), " 20000");
        }
        EXPECT_EQ(d.state().freeGameSticks, c.freegamesticksAfter);
        EXPECT_EQ(d.caption(panelValue(PanelRow::FreeGameSticks)), numberText(c.freegamesticksAfter));
        EXPECT_EQ(nextShown(d), c.next);
        // List entry 8 appears only when the extra bonus round is won, and does so before its
        // button is clicked.
        EXPECT_EQ(d.shown(phaseEntry(8)), c.next == Next::Continue3);
        EXPECT_TRUE(d.shown(bonusCaption(BonusRow::BonusPhase1Result)) && d.shown(bonusValue(BonusRow::BonusPhase1Result))) << "bonus phase 1's labels stay";
    }
}

TEST(BonusPhase1Scoring, SetsTheBonusResultAndNeverDecidesTheRound) {
    struct Case {
        int amount;
        int stick;
        const char* text;
    };
    // With 12000 points the first three amounts are out of reach and 11000 is not, yet all four
    // must lead on to bonus phase 2.
    for (Case c : {Case{20000, 0, "20 000 points"}, Case{19000, 1, "19 000 points"}, Case{14000, 9, "14 000 points"},
                   Case{11000, 14, "11 000 points"}}) {
        Driver d;
        d.start();
        playRoundTo(d, 12000);
        d.script(bonusOrder({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));  // another order: the stick decides, not the slot
        d.advance(2000);
        d.pick(c.stick);
        EXPECT_EQ(d.caption(ResultText), c.text);
        EXPECT_EQ(d.state().bonusResult, c.amount);
        EXPECT_EQ(d.caption(bonusValue(BonusRow::BonusPhase1Result)), numberText(c.amount));
        EXPECT_TRUE(d.shown(bonusCaption(BonusRow::BonusPhase1Result)));
        EXPECT_TRUE(d.shown(NextBonusPhaseButton)) << "even when the round score already reaches it";
        EXPECT_FALSE(d.shown(NextRoundButton));
        EXPECT_FALSE(d.shown(NextDrawButton));
    }
}

// Names the stick itself, as each of this phase's five sticks stands for one prize; in bonus phase
// 2 the stick has to be looked up with stickWithPrize.
struct Bonus3Case {
    const char* name;
    int r;
    int stick;
    const char* text;
    int extraBonus;
    int freeGameSticks;
    Next next;
};

TEST(BonusPhase3Scoring, EachPrizeAndTheDecision) {
    // The bonus phase 1 amount is 11000 in every row, so r = 12000 wins and r = 0 loses. Extra
    // points change neither: 20000 of them do not save the second row, while the free-game stick
    // saves the first.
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
        d.pick(stickWithPrize(d, ExtraBonusRound));
        ASSERT_TRUE(d.click(ExtraBonusRoundButton));
        // Checked before the clock moves: the click alone must set the title, the prize table and
        // the highlight, while the sticks come after the wait.
        EXPECT_EQ(d.caption(PhaseTitle), "Bonus phase 3 : Extra");
        EXPECT_TRUE(d.shown(prizeTable(8)));
        EXPECT_EQ(d.control(phaseEntry(8)).foreColor(), kCurrentPhaseText);
        d.script(bonusOrder({0, 1, 2, 3, 4}));
        d.advance(2000);
        d.pick(c.stick);
        EXPECT_EQ(d.caption(ResultText), c.text);
        EXPECT_EQ(d.state().extraBonus, c.extraBonus);
        EXPECT_EQ(d.shown(bonusValue(BonusRow::ExtraBonus)), c.extraBonus > 0);
        if (c.extraBonus > 0) {
            EXPECT_EQ(d.caption(bonusValue(BonusRow::ExtraBonus)), numberText(c.extraBonus));
        }
        EXPECT_EQ(d.state().freeGameSticks, c.freeGameSticks);
        EXPECT_EQ(d.caption(panelValue(PanelRow::FreeGameSticks)), numberText(c.freeGameSticks));
        EXPECT_EQ(nextShown(d), c.next);
    }
}

}  // namespace
}  // namespace kelvora::testing
