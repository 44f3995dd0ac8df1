// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Scoring the bonus phases' picks, and the way on that each result shows.

#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/number_text.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum BonusPrize;

// The one way on that a bonus result shows.
enum class WayOn { NextRound, NextRoundForStick, ExtraBonusRound, GameOver };

// Counts every way-on button instead of returning at the first one, so a screen that offers two
// fails the count below. With no button shown the function still returns GameOver, the starting
// value of way, and it is the count of 0 that reports the fault.
WayOn wayOnShown(const Driver& d) {
    int shown = 0;
    WayOn way = WayOn::GameOver;
    if (d.shown(NextRoundButton)) ++shown, way = WayOn::NextRound;
    if (d.shown(NextRoundForStickButton)) ++shown, way = WayOn::NextRoundForStick;
    if (d.shown(ExtraBonusRoundButton)) ++shown, way = WayOn::ExtraBonusRound;
    // Sets no value, since way starts as GameOver. The label has to come with the button, so it is
    // checked here too.
    if (d.shown(GameOverButton)) {
        ++shown;
        EXPECT_TRUE(d.shown(GameOverLabel));
    }
    EXPECT_EQ(shown, 1) << "exactly one way on";
    // These two buttons lead to another draw or another bonus phase. They are left out of the
    // count, so they need checks of their own.
    EXPECT_FALSE(d.shown(NextDrawButton));
    EXPECT_FALSE(d.shown(NextBonusPhaseButton));
    return way;
}

// The round score is set to 12000, which already beats the 11000 case. Even there the pick may
// offer nothing but the next bonus phase, because the bonus result can still change before the
// round is decided.
TEST(BonusPhase1Scoring, SetsTheBonusResultAndNeverDecidesTheRound) {
    struct Case {
        int amount;
        int stick;
        const char* text;
    };
    for (Case c : {Case{20000, Xxl1, "20 000 points"}, Case{19000, Xxl2, "19 000 points"},
                   Case{14000, M1, "14 000 points"}, Case{11000, S2, "11 000 points"}}) {
        SCOPED_TRACE(c.text);
        Driver d;
        d.start();
        playRoundTo(d, 12000);
        // Another order than the rows': the stick decides, not the slot.
        d.script(bonusOrder({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        // The script must be queued before this call: the tick that ends the wait lays out the
        // sticks and takes its rolls from it.
        d.advance(kPhaseWaitMs);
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

// One bonus phase 2 prize applied to a known round. The After fields are what the state must hold
// straight after the pick, before any button is pressed.
struct BonusPhase2Case {
    const char* name;
    int r;  // the round score after the round phases
    int a;  // the bonus phase 1 amount
    BonusPrize prize;
    const char* text;
    double roundScoreAfter;
    double bonusResultAfter;
    int extraBonusAfter;
    int freeGameSticksAfter;
    WayOn wayOn;
};

// The round goes on when the round score after the prize is at least the bonus result after it, so
// a tie of 12000 to 12000 is enough. A won free-game stick carries a lost round on, and the extra
// bonus round leaves the decision open.
TEST(BonusPhase2Scoring, EachPrizeChangesTheRoundAndTheRoundEndFollowsFromTheValuesAfterIt) {
    // Four cases start from 8000 against 15000 and differ in the prize alone. Normal leaves 8000
    // below 15000 and loses, half lowers the mark to 7500 and wins, the doubled round score of
    // 16000 wins, and 20000 extra points are kept apart from the comparison, so the round is still
    // lost.
    const BonusPhase2Case cases[] = {
        {"half of 11000", 0, 11000, HalfBonus, "Half bonus", 0, 5500, 0, 0, WayOn::GameOver},
        {"double of 20000", 0, 20000, DoubleBonus, "Double bonus", 0, 40000, 0, 0, WayOn::GameOver},
        {"normal, lost", 8000, 15000, NormalBonus, "Normal bonus", 8000, 15000, 0, 0, WayOn::GameOver},
        {"normal, a tie is reached", 12000, 12000, NormalBonus, "Normal bonus", 12000, 12000, 0, 0,
         WayOn::NextRound},
        {"half makes the mark", 8000, 15000, HalfBonus, "Half bonus", 8000, 7500, 0, 0, WayOn::NextRound},
        {"round score doubled decides", 8000, 15000, DoubleRoundScore, "Round score x 2", 16000, 15000, 0, 0,
         WayOn::NextRound},
        {"negative round score doubled", -20, 11000, DoubleRoundScore, "Round score x 2", -40, 11000, 0, 0,
         WayOn::GameOver},
        {"free-game stick won by this draw", 0, 11000, FreeGameStick, "Free game - stick", 0, 11000, 0, 1,
         WayOn::NextRoundForStick},
        {"extra points do not reach the mark", 8000, 15000, ExtraPoints, "20 000 extra points", 8000, 15000,
         20000, 0, WayOn::GameOver},
        {"extra bonus round decides nothing", 0, 11000, ExtraBonusRound, "Extra bonus round", 0, 11000, 0, 0,
         WayOn::ExtraBonusRound},
    };
    for (const BonusPhase2Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        d.start();
        playToBonusPhase2(d, c.r, c.a);
        // The case names a prize, not a stick, so the stick is looked up once the phase has been
        // played to.
        d.pick(stickWithPrize(d, c.prize));
        EXPECT_EQ(d.caption(ResultText), c.text);
        EXPECT_TRUE(d.shown(ResultText));
        EXPECT_EQ(d.state().roundScore, c.roundScoreAfter);
        EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), numberText(c.roundScoreAfter));
        EXPECT_EQ(d.state().bonusResult, c.bonusResultAfter);
        // The total row shows after every prize in the table, even one that leaves the bonus
        // result alone, such as the free-game stick.
        EXPECT_TRUE(d.shown(bonusCaption(BonusRow::TotalBonusResult)) &&
                    d.shown(bonusValue(BonusRow::TotalBonusResult)));
        EXPECT_EQ(d.caption(bonusValue(BonusRow::TotalBonusResult)), numberText(c.bonusResultAfter));
        EXPECT_EQ(d.state().extraBonus, c.extraBonusAfter);
        // The extra bonus row stays hidden while the amount is 0; it does not show a zero.
        EXPECT_EQ(d.shown(bonusCaption(BonusRow::ExtraBonus)), c.extraBonusAfter > 0);
        EXPECT_EQ(d.shown(bonusValue(BonusRow::ExtraBonus)), c.extraBonusAfter > 0);
        if (c.extraBonusAfter > 0) {
            // Written out rather than passed through numberText, so that the blank in front of the
            // digits is checked as well.
            EXPECT_EQ(d.caption(bonusValue(BonusRow::ExtraBonus)), " 20000");
        }
        EXPECT_EQ(d.state().freeGameSticks, c.freeGameSticksAfter);
        EXPECT_EQ(d.caption(panelValue(PanelRow::FreeGameSticks)), numberText(c.freeGameSticksAfter));
        EXPECT_EQ(wayOnShown(d), c.wayOn);
        EXPECT_EQ(d.shown(phaseEntry(kBonusPhase3)), c.wayOn == WayOn::ExtraBonusRound)
            << "bonus phase 3 shows in the phase list once won";
        EXPECT_TRUE(d.shown(bonusCaption(BonusRow::BonusPhase1Result)) &&
                    d.shown(bonusValue(BonusRow::BonusPhase1Result)))
            << "bonus phase 1's labels stay";
    }
}

// The stick stands for the prize here. The bonus phase 1 amount is 11000 in every case, so r of 0
// loses and r of 12000 wins, unless the free-game stick is picked.
struct BonusPhase3Case {
    const char* name;
    int r;
    int stick;
    const char* text;
    int extraBonus;
    int freeGameSticks;
    WayOn wayOn;
};

// Reaches bonus phase 3 by picking the extra bonus round in phase 2. The points won here do not
// help the round: 0 with 20000 extra points is still a loss against 11000.
TEST(BonusPhase3Scoring, EachPrizePaysAndTheRoundEndFollows) {
    const BonusPhase3Case cases[] = {
        {"free-game stick saves a lost round", 0, Xxl1, "Free game - stick", 0, 1, WayOn::NextRoundForStick},
        {"20000 extra points, lost", 0, Xl1, "20 000 extra points", 20000, 0, WayOn::GameOver},
        {"15000 extra points, won", 12000, L1, "15 000 extra points", 15000, 0, WayOn::NextRound},
        {"10000 extra points", 0, M1, "10 000 extra points", 10000, 0, WayOn::GameOver},
        {"5000 extra points", 12000, S1, "5 000 extra points", 5000, 0, WayOn::NextRound},
    };
    for (const BonusPhase3Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        d.start();
        playToBonusPhase2(d, c.r, 11000);
        d.pick(stickWithPrize(d, ExtraBonusRound));
        // Ends the test on failure, since without this click phase 3 never opens and the later
        // checks would say nothing about its prizes.
        ASSERT_TRUE(d.click(ExtraBonusRoundButton));
        // Title, prize table and phase colour are checked before the clock moves, because they
        // belong to the wait that precedes the sticks.
        EXPECT_EQ(d.caption(PhaseTitle), "Bonus phase 3 : Extra");
        EXPECT_TRUE(d.shown(prizeTable(kBonusPhase3)));
        EXPECT_EQ(d.control(phaseEntry(kBonusPhase3)).foreColor(), kCurrentPhaseText);
        d.script(bonusOrder({0, 1, 2, 3, 4}));
        d.advance(kPhaseWaitMs);
        d.pick(c.stick);
        EXPECT_EQ(d.caption(ResultText), c.text);
        EXPECT_EQ(d.state().extraBonus, c.extraBonus);
        EXPECT_EQ(d.shown(bonusValue(BonusRow::ExtraBonus)), c.extraBonus > 0);
        if (c.extraBonus > 0) {
            EXPECT_EQ(d.caption(bonusValue(BonusRow::ExtraBonus)), numberText(c.extraBonus));
        }
        EXPECT_EQ(d.state().freeGameSticks, c.freeGameSticks);
        EXPECT_EQ(d.caption(panelValue(PanelRow::FreeGameSticks)), numberText(c.freeGameSticks));
        EXPECT_EQ(wayOnShown(d), c.wayOn);
    }
}

}  // namespace
}  // namespace kelvora::testing
