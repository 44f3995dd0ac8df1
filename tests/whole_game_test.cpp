// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game through the driver: three rounds, each banked, to "GAME
// OVER!" and back to the title screen, and a new game after it.

#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum BonusPrize;

TEST(WholeGame, ThreeRoundsFromStartThroughGameOverBackToTheTitleScreen) {
    Driver d;
    d.advance(12345);
    d.start();
    struct Round {
        int roundScore;
        int bonus;
        BonusPrize prize;
        ControlName next;
        double won;
    };
    const Round rounds[] = {
        {12000, 11000, NormalBonus, NextRoundButton, 12000 + 11000},
        {0, 11000, FreeGameStick, NextRoundForStickButton, 11000},
        {8000, 17000, ExtraPoints, GameOverButton, 8000 + 17000 + 20000},
    };
    double banked = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(::testing::Message() << "round " << i + 1);
        const Round& r = rounds[i];
        EXPECT_EQ(d.state().roundNumber, i + 1);
        EXPECT_EQ(d.caption(panelValue(PanelRow::RoundNumber)), " " + std::to_string(i + 1));
        playToBonusPhase2(d, r.roundScore, r.bonus);
        d.pick(stickWithPrize(d, r.prize));
        ASSERT_TRUE(d.shown(r.next));
        d.advance(60000);  // the player takes a minute
        ASSERT_TRUE(d.accessKey('C'));
        banked += r.won;
        EXPECT_EQ(d.state().earlierPoints, banked);
    }
    EXPECT_FALSE(d.menuItem(MenuName::Stop).enabled);
    EXPECT_TRUE(d.shown(FinalScoreHeading));
    EXPECT_EQ(d.caption(FinalScore), " 79000");
    EXPECT_EQ(d.state().hiScore, 79000);
    EXPECT_EQ(d.state().freeGameSticks, 0);
    EXPECT_EQ(d.rolls().remaining(), 0u);
    // And another game can follow, starting clean but for the hi-score.
    d.start();
    EXPECT_EQ(d.caption(panelValue(PanelRow::HiScore)), " 79000");
    EXPECT_EQ(d.caption(panelValue(PanelRow::EarlierPoints)), " 0");
    EXPECT_EQ(d.caption(panelValue(PanelRow::RoundNumber)), " 1");
    EXPECT_FALSE(d.shown(FinalScore));
}

}  // namespace
}  // namespace kelvora::testing
