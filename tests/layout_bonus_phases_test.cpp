// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The layouts of the bonus phases: the shuffle of their outcomes, the
// sticks each outcome lies under, and the bonus phase 2 placement by where
// the round score R stands against the bonus result A.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/bonus_layouts.h"
#include "rules/bonus_placement.h"
#include "rules/bonus_shuffle.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum BonusPrize;

// A game at the bonus phase 3 layout, with rolls for bonus phase 3 given.
Driver atBonusPhase3(const std::vector<Roll>& phase3Rolls) {
    Driver d;
    d.start();
    playToBonusPhase2(d, 0, 15000);
    d.pick(stickWithPrize(d, ExtraBonusRound));
    EXPECT_TRUE(d.click(ExtraBonusRoundButton));
    d.script(phase3Rolls);
    d.advance(kPhaseWaitMs);
    return d;
}

TEST(BonusShuffle, ARepeatRedrawsTheLaterCellOfTheFirstPairAndTheScanStartsOver) {
    // Fill 2 4 2 0 4: cell 2 repeats cell 0 and is drawn again (4, a repeat
    // of cell 1, then 4 again, then 1); then cell 4 repeats cell 1 and is
    // drawn again (3).
    const std::vector<Roll> rolls{{5, 2}, {5, 4}, {5, 2}, {5, 0}, {5, 4}, {5, 4}, {5, 1}, {5, 3}};
    ScriptedSource chance;
    chance.add(rolls);
    const BonusOrder order = bonusShuffle(5, chance);
    EXPECT_EQ(chance.remaining(), 0u) << "eight rolls in all";
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{2, 4, 1, 0, 3}));

    // On the table: outcome v of bonus phase 3 lies under its row's stick.
    Driver d = atBonusPhase3(rolls);
    EXPECT_EQ(laid(d), (std::vector<Laid>{{L1, 4200}, {S1, 4680}, {Xl1, 5160}, {Xxl1, 5640}, {M1, 6120}}));
    EXPECT_EQ(d.state().phase, kBonusPhase3);
    EXPECT_TRUE(d.shown(kPlainBar)) << "bonus phase 3 keeps the plain bar";
    EXPECT_FALSE(d.shown(kAskingBar));
}

TEST(BonusShuffle, AFillWithNoRepeatTakesExactlyNRolls) {
    Driver d = atBonusPhase3(bonusOrder({4, 3, 2, 1, 0}));
    EXPECT_EQ(d.rolls().remaining(), 0u);
    EXPECT_EQ(laid(d), (std::vector<Laid>{{S1, 4200}, {M1, 4680}, {L1, 5160}, {Xl1, 5640}, {Xxl1, 6120}}));
}

TEST(BonusPhase1Layout, LaysTheTenAmountsOnTheirSticksAndAsksForAPick) {
    Driver d;
    d.start();
    playRoundTo(d, 0);
    // A redraw in the middle: cell 9 repeats cell 0 once.
    d.script({{10, 9}, {10, 8}, {10, 7}, {10, 6}, {10, 5}, {10, 4}, {10, 3}, {10, 2}, {10, 1}, {10, 9}, {10, 0}});
    d.advance(kPhaseWaitMs);
    EXPECT_EQ(d.rolls().remaining(), 0u);
    EXPECT_EQ(laid(d), (std::vector<Laid>{{Xxl1, 3000},
                                          {Xxl2, 3480},
                                          {Xl1, 3960},
                                          {Xl2, 4440},
                                          {L1, 4920},
                                          {L2, 5400},
                                          {M1, 5880},
                                          {M2, 6360},
                                          {S1, 6840},
                                          {S2, 7320}}));
    EXPECT_EQ(d.state().phase, kBonusPhase1);
    EXPECT_EQ(d.state().drawPoints, 0);
    EXPECT_TRUE(d.shown(kAskingBar));
    EXPECT_FALSE(d.shown(kPlainBar));
}

// The sticks that can carry the same prizes, named by the first of them.
int groupOf(int stick) {
    switch (stick) {
    case Xxl1: case Xxl2: return Xxl1;
    case Xl1: case Xl2: case Xl3: return Xl1;
    case L1: case L2: case L3: return L1;
    case M1: return M1;
    case S1: case S2: case S3: return S1;
    case Xs1: case Xs2: return Xs1;
    }
    return -1;
}

TEST(BonusPhase2Placement, EveryStandingAndTieFillsAllSevenSlotsForEveryOrder) {
    struct Case {
        const char* name;
        Score r;
        // By prize, in the order of BonusPrize: the group of its stick.
        std::array<int, kBonusPhase2Outcomes> groupOf;
    };
    constexpr Score a = 12000;
    const Case cases[] = {
        {"R < A/2", -50, {L1, Xs1, S1, S1, Xxl1, Xl1, S1}},
        {"R one below A/2", 5999, {L1, Xs1, S1, S1, Xxl1, Xl1, S1}},
        {"R = A/2", 6000, {L1, Xs1, L1, Xs1, Xxl1, Xl1, Xl1}},
        {"A/2 < R < A", 6001, {L1, Xs1, L1, Xs1, Xxl1, Xl1, Xl1}},
        {"R one below A", 11999, {L1, Xs1, L1, Xs1, Xxl1, Xl1, Xl1}},
        {"R = A", 12000, {L1, Xs1, M1, Xl1, Xxl1, Xl1, Xl1}},
        {"A < R < 2A", 15000, {L1, Xs1, M1, Xl1, Xxl1, Xl1, Xl1}},
        {"R = 2A", 24000, {L1, Xxl1, M1, L1, Xxl1, Xl1, Xl1}},
        {"2A < R", 24001, {L1, Xxl1, M1, L1, Xxl1, Xl1, Xl1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int, kBonusPhase2Outcomes> order{};
        std::iota(order.begin(), order.end(), 0);
        int orders = 0;
        do {
            std::array<BonusPrize, kBonusPhase2Outcomes> prizes{};
            for (int s = 0; s < kBonusPhase2Outcomes; ++s) prizes[s] = static_cast<BonusPrize>(order[s]);
            const auto sticks = placeBonusPrizes(prizes, c.r, a, {});
            std::array<bool, kStickCount> used{};
            for (int s = 0; s < kBonusPhase2Outcomes; ++s) {
                ASSERT_GE(sticks[s], 0) << "slot " << s << " left empty";
                ASSERT_FALSE(used[sticks[s]]) << stickName(sticks[s]) << " laid twice";
                used[sticks[s]] = true;
                ASSERT_EQ(groupOf(sticks[s]), c.groupOf[order[s]]) << bonusPhase2Prize(prizes[s]).text;
            }
            // Where prizes share a group, its sticks go left to right.
            for (int s = 0; s < kBonusPhase2Outcomes; ++s)
                for (int t = s + 1; t < kBonusPhase2Outcomes; ++t)
                    if (groupOf(sticks[s]) == groupOf(sticks[t])) {
                        ASSERT_LT(sticks[s], sticks[t]);
                    }
            ++orders;
        } while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(orders, 5040);
    }
}

TEST(BonusPhase2Layout, WithRBetweenAAnd2AEachPrizeLiesOnItsRulesStickInItsSlot) {
    Driver d;
    d.start();
    playToBonusPhase2(d, 15000, 12000, {6, 5, 3, 0, 1, 2, 4});
    EXPECT_EQ(laid(d), (std::vector<Laid>{
                           {Xl1, 3720}, {Xl2, 4200}, {Xl3, 4680}, {L1, 5160}, {Xs1, 5640}, {M1, 6120}, {Xxl1, 6600}}));
    const auto& prize = d.state().stickPrize;
    EXPECT_EQ(prize[Xl1], DoubleRoundScore);
    EXPECT_EQ(prize[Xl2], ExtraBonusRound);
    EXPECT_EQ(prize[Xl3], NormalBonus);
    EXPECT_EQ(prize[L1], ExtraPoints);
    EXPECT_EQ(prize[Xs1], DoubleBonus);
    EXPECT_EQ(prize[M1], HalfBonus);
    EXPECT_EQ(prize[Xxl1], FreeGameStick);
    EXPECT_TRUE(d.shown(kAskingBar));
    EXPECT_FALSE(d.shown(kPlainBar));
}

TEST(BonusPhase2Layout, SticksNotLaidKeepThePrizesTheirLastLayoutGaveThem) {
    Driver d;
    d.start();
    // R < A/2 lays L1, Xs1, S1, S2, Xxl1, Xl1 and S3 for the prizes in the
    // order of BonusPrize.
    playToBonusPhase2(d, 0, 12000);
    const auto first = d.state().stickPrize;
    d.pick(stickWithPrize(d, FreeGameStick));
    ASSERT_TRUE(d.click(NextRoundForStickButton));
    // The next round: A < R < 2A, with another order.
    playToBonusPhase2(d, 15000, 12000, {6, 5, 3, 0, 1, 2, 4});
    const auto second = d.state().stickPrize;
    const std::vector<int> laidNow = d.shownSticks();
    for (int k = 0; k < kStickCount; ++k)
        if (std::find(laidNow.begin(), laidNow.end(), k) == laidNow.end()) {
            EXPECT_EQ(second[k], first[k]) << stickName(k);
        }
    EXPECT_EQ(first[S1], HalfBonus);
    EXPECT_EQ(second[S1], HalfBonus) << "S1 was not laid again";
}

// Every prize order on the table itself, for each standing and tie: a game
// is brought to the bonus phase 2 wait once, and each order is laid out on a
// copy of that game.
TEST(BonusPhase2Layout, EveryOrderLaysSevenSticksOnePerSlotEachCarryingItsSlotsPrize) {
    struct Case {
        const char* name;
        int r, a;
    };
    const Case cases[] = {
        {"R < A/2", 0, 11000},          {"R = A/2", 6000, 12000},     {"A/2 < R < A", 8000, 15000},
        {"R = A", 12000, 12000},        {"A < R < 2A", 15000, 12000}, {"R = 2A", 24000, 12000},
        {"2A < R", 24000, 11000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        d.start();
        playRoundTo(d, c.r);
        playBonusPhase1(d, c.a);
        ASSERT_TRUE(d.click(NextBonusPhaseButton));
        std::array<int, kBonusPhase2Outcomes> order{};
        std::iota(order.begin(), order.end(), 0);
        int orders = 0;
        do {
            ++orders;
            Game table = d.game();  // shares the scripted chance
            EventSource events(table);
            d.script(bonusOrder(std::vector<int>(order.begin(), order.end())));
            events.advanceTo(d.now() + kPhaseWaitMs);
            ASSERT_EQ(table.state().phase, kBonusPhase2);
            int laidSticks = 0;
            std::array<bool, kBonusPhase2Outcomes> slotTaken{};
            for (int k = 0; k < kStickCount; ++k) {
                const Control& s = table.screen()(stick(k));
                if (!s.visible()) continue;
                ++laidSticks;
                ASSERT_EQ(s.top(), kLayTop);
                const int slot = (s.left() - kBonusPhase2FirstLeft) / kSlotPitch;
                ASSERT_EQ(s.left(), kBonusPhase2FirstLeft + kSlotPitch * slot) << stickName(k);
                ASSERT_TRUE(slot >= 0 && slot < kBonusPhase2Outcomes && !slotTaken[slot]) << "slot " << slot;
                slotTaken[slot] = true;
                ASSERT_EQ(static_cast<int>(table.state().stickPrize[k]), order[slot]) << stickName(k);
            }
            ASSERT_EQ(laidSticks, kBonusPhase2Outcomes);
        } while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(orders, 5040);
        EXPECT_EQ(d.rolls().remaining(), 0u);
    }
}

}  // namespace
}  // namespace kelvora::testing
