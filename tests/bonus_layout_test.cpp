/*
 * Checks how the bonus phases shuffle their prizes and lay the sticks on the table. Scripted rolls
 * are queued first, then the clock is moved on by the 2000 ms phase wait, because the layout uses
 * up the rolls inside that step. The tests then read back which sticks are shown, where they lie
 * and which prize the state holds for them. bonusShuffle and placeBonusPrizes are also called
 * directly, so their rules can be checked without a game around them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/bonus_placement.h"
#include "rules/bonus_shuffle.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum BonusPrize;

// Pairs each shown stick with its left edge, in the order shownSticks() gives. The row check is an
// EXPECT because gtest's fatal ASSERT macros need a function that returns void.
std::vector<std::pair<int, int>> sticksAndLefts(const Driver& d) {
    std::vector<std::pair<int, int>> out;
    for (int s : d.shownSticks()) {
        EXPECT_EQ(d.control(Stick, s).top(), 4680);
        out.emplace_back(s, d.control(Stick, s).left());
    }
    return out;
}

// A game at the bonus phase 3 layout, with rolls for bonus phase 3 given.
Driver atBonusPhase3(const std::vector<Roll>& phase3Rolls) {
    Driver d;
    d.start();
    playToBonusPhase2(d, 0, 15000);
    d.pick(stickWithPrize(d, ExtraBonusRound));
    EXPECT_TRUE(d.click(ExtraBonusRoundButton));
    d.script(phase3Rolls);
    d.advance(2000);
    return d;
}

TEST(BonusShuffle, TheWorkedExampleRedrawsTheLaterCellAndRestartsTheScan) {
    // Traced: the first five rolls fill 2 4 2 0 4. Cell 2 repeats cell 0 and becomes 4, which
    // repeats cell 1, so it becomes 1. Then cell 4 repeats cell 1 and becomes 3, leaving 2 4 1 0 3
    // after 5 + 3 rolls.
    const std::vector<Roll> rolls{{5, 2}, {5, 4}, {5, 2}, {5, 0}, {5, 4}, {5, 4}, {5, 1}, {5, 3}};
    ScriptedSource chance;
    chance.add(rolls);
    const BonusOrder order = bonusShuffle(5, chance);
    EXPECT_EQ(chance.remaining(), 0u) << "eight rolls in all";
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{2, 4, 1, 0, 3}));

    Driver d = atBonusPhase3(rolls);
    // Cell s is the slot at 4200 + 480 * s, and values 0 to 4 stand for sticks 0, 3, 6, 9 and 13.
    // The leading 2 therefore puts stick 6 at 4200.
    EXPECT_EQ(sticksAndLefts(d),
              (std::vector<std::pair<int, int>>{{6, 4200}, {13, 4680}, {3, 5160}, {0, 5640}, {9, 6120}}));
    EXPECT_EQ(d.state().phase, 8);
    EXPECT_TRUE(d.shown(kPlainBar)) << "bonus phase 3 keeps the plain bar";
    EXPECT_FALSE(d.shown(kAskingBar));
}

TEST(BonusShuffle, AFillWithNoRepeatTakesExactlyNRolls) {
    Driver d = atBonusPhase3(bonusOrder({4, 3, 2, 1, 0}));
    EXPECT_EQ(d.rolls().remaining(), 0u);
    EXPECT_EQ(sticksAndLefts(d),
              (std::vector<std::pair<int, int>>{{13, 4200}, {9, 4680}, {6, 5160}, {3, 5640}, {0, 6120}}));
}

TEST(BonusPhase1Layout, LaysTheTenAmountsOnTheirSticksAndAsksForAPick) {
    Driver d;
    d.start();
    playRoundTo(d, 0);
    // A redraw in the middle: cell 9 repeats cell 0 once.
    d.script({{10, 9}, {10, 8}, {10, 7}, {10, 6}, {10, 5}, {10, 4}, {10, 3}, {10, 2}, {10, 1}, {10, 9}, {10, 0}});
    d.advance(2000);
    EXPECT_EQ(d.rolls().remaining(), 0u);
    // The order ends as 9 down to 0, and value 9 is stick 0 while value 0 is stick 14, so the
    // sticks come out in rising order from the left.
    EXPECT_EQ(sticksAndLefts(d), (std::vector<std::pair<int, int>>{{0, 3000},
                                                                   {1, 3480},
                                                                   {3, 3960},
                                                                   {4, 4440},
                                                                   {6, 4920},
                                                                   {7, 5400},
                                                                   {9, 5880},
                                                                   {10, 6360},
                                                                   {13, 6840},
                                                                   {14, 7320}}));
    EXPECT_EQ(d.state().phase, 6);
    EXPECT_EQ(d.state().drawPoints, 0);
    EXPECT_TRUE(d.shown(kAskingBar));
    EXPECT_FALSE(d.shown(kPlainBar));
}

// Every stick of a bonus phase 2 placement, by standing.
struct StandingCase {
    const char* name;
    Score r;
    std::array<int, kBonusPhase2Outcomes> groupOf;  // for each prize, its group's first stick
};

TEST(BonusPhase2Placement, EveryStandingAndTieFillsAllSevenSlotsForEveryOrder) {
    constexpr Score a = 12000;
    // Groups by prize 0..6: L(6), XS(16) or XXL(0), S/L/M, S/XS/XL/L, XXL, XL, S or XL.
    const StandingCase cases[] = {
        {"R < A/2", -50, {6, 16, 13, 13, 0, 3, 13}},
        {"R one below A/2", 5999, {6, 16, 13, 13, 0, 3, 13}},
        {"R = A/2", 6000, {6, 16, 6, 16, 0, 3, 3}},
        {"A/2 < R < A", 6001, {6, 16, 6, 16, 0, 3, 3}},
        {"R one below A", 11999, {6, 16, 6, 16, 0, 3, 3}},
        {"R = A", 12000, {6, 16, 9, 3, 0, 3, 3}},
        {"A < R < 2A", 15000, {6, 16, 9, 3, 0, 3, 3}},
        {"R = 2A", 24000, {6, 0, 9, 6, 0, 3, 3}},
        {"2A < R", 24001, {6, 0, 9, 6, 0, 3, 3}},
    };
    // The sticks of each group, by its first stick.
    auto groupOf = [](int stick) {
        // Sticks 2, 10, 11 and 12 belong to no group and give -1, which matches no expected group,
        // so laying one of them fails the test. Groups 3 and 13 can need all three of their
        // sticks: at R = A, prizes 3, 5 and 6 all ask for group 3.
        switch (stick) {
        case 0: case 1: return 0;
        case 3: case 4: case 5: return 3;
        case 6: case 7: case 8: return 6;
        case 9: return 9;
        case 13: case 14: case 15: return 13;
        case 16: case 17: return 16;
        }
        return -1;
    };
    for (const StandingCase& c : cases) {
        std::array<int, kBonusPhase2Outcomes> order{};
        // next_permutation reaches all 7! = 5040 orders only when it starts from the sorted one.
        std::iota(order.begin(), order.end(), 0);
        int orders = 0;
        do {
            std::array<BonusPrize, kBonusPhase2Outcomes> prizes{};
            for (int s = 0; s < kBonusPhase2Outcomes; ++s) prizes[s] = static_cast<BonusPrize>(order[s]);
            const auto sticks = placeBonusPrizes(prizes, c.r, a, {});
            std::array<bool, kStickCount> used{};
            for (int s = 0; s < kBonusPhase2Outcomes; ++s) {
                ASSERT_GE(sticks[s], 0) << c.name << ": slot " << s << " left empty";
                ASSERT_FALSE(used[sticks[s]]) << c.name << ": stick laid twice";
                used[sticks[s]] = true;
                ASSERT_EQ(groupOf(sticks[s]), c.groupOf[order[s]]) << c.name << ": prize " << order[s];
            }
            // Where prizes share a group, its sticks go left to right.
            for (int s = 0; s < kBonusPhase2Outcomes; ++s)
                for (int t = s + 1; t < kBonusPhase2Outcomes; ++t)
                    if (groupOf(sticks[s]) == groupOf(sticks[t])) {
                        ASSERT_LT(sticks[s], sticks[t]) << c.name;
                    }
            ++orders;
        } while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(orders, 5040);
    }
}

TEST(BonusPhase2Layout, TheWorkedLayoutOnTheTable) {
    Driver d;
    d.start();
    // 15000 lies between 12000 and 24000, so A < R < 2A applies. Prizes 6, 5 and 3 share group 3
    // and take sticks 3, 4 and 5 in slot order; 0, 1, 2 and 4 take the first stick of groups 6,
    // 16, 9 and 0.
    playToBonusPhase2(d, 15000, 12000, {6, 5, 3, 0, 1, 2, 4});
    EXPECT_EQ(sticksAndLefts(d), (std::vector<std::pair<int, int>>{
                                     {3, 3720}, {4, 4200}, {5, 4680}, {6, 5160}, {16, 5640}, {9, 6120}, {0, 6600}}));
    const auto& prize = d.state().stickPrize;
    EXPECT_EQ(prize[3], DoubleRoundScore);
    EXPECT_EQ(prize[4], ExtraBonusRound);
    EXPECT_EQ(prize[5], NormalBonus);
    EXPECT_EQ(prize[6], ExtraPoints);
    EXPECT_EQ(prize[16], DoubleBonus);
    EXPECT_EQ(prize[9], HalfBonus);
    EXPECT_EQ(prize[0], FreeGameStick);
    EXPECT_TRUE(d.shown(kAskingBar));
    EXPECT_FALSE(d.shown(kPlainBar));
}

TEST(BonusPhase2Layout, CellsOfSticksNotLaidKeepTheirValues) {
    Driver d;
    d.start();
    // R < A/2 lays 6, 16, 13, 14, 0, 3, 15 for the identity order.
    playToBonusPhase2(d, 0, 12000);
    // A copy, since the next round lays its prizes into the same state and has to be compared with
    // this one.
    const auto first = d.state().stickPrize;
    // The round is lost with R = 0, so the free-game stick is picked to get a next round in the
    // same game.
    d.pick(stickWithPrize(d, FreeGameStick));
    ASSERT_TRUE(d.click(NextRoundForStickButton));
    // The next round: A < R < 2A, with a different order.
    playToBonusPhase2(d, 15000, 12000, {6, 5, 3, 0, 1, 2, 4});
    const auto second = d.state().stickPrize;
    const std::vector<int> laidNow{3, 4, 5, 6, 16, 9, 0};
    for (int k = 0; k < kStickCount; ++k) {
        if (std::find(laidNow.begin(), laidNow.end(), k) == laidNow.end()) {
            EXPECT_EQ(second[k], first[k]) << "stick " << k;
        }
    }
    EXPECT_EQ(second[13], first[13]);
    EXPECT_EQ(first[13], HalfBonus);
}

}  // namespace
}  // namespace kelvora::testing

namespace kelvora::testing {
namespace {

// Every prize order on the table itself, for each standing and tie: a game
// is brought to the bonus phase 2 wait once, and each order is laid out on a
// copy of that window.
TEST(BonusPhase2Layout, EveryOrderLaysSevenSticksOnePerSlotEachCarryingItsSlotsPrize) {
    struct Case {
        const char* name;
        int r, a;
    };
    // r and a are reached by playing, so the last row gets past 2A by lowering a to 11000 (2A =
    // 22000) rather than by raising r.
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
        ASSERT_TRUE(d.click(ControlName::NextBonusPhaseButton));
        std::array<int, kBonusPhase2Outcomes> order{};
        std::iota(order.begin(), order.end(), 0);
        int orders = 0;
        do {
            ++orders;
            // Every pass starts from its own copy, still in the phase wait. d itself is not moved
            // on in this loop, so d.now() + 2000 is the same moment each time.
            Game table = d.game();  // shares the scripted chance
            EventSource events(table);
            d.script(bonusOrder(std::vector<int>(order.begin(), order.end())));
            events.advanceTo(d.now() + 2000);
            ASSERT_EQ(table.state().phase, 7);
            int laid = 0;
            std::array<bool, kBonusPhase2Outcomes> slotTaken{};
            for (int k = 0; k < kStickCount; ++k) {
                const Control& stick = table.screen()(ControlName::Stick, k);
                if (!stick.visible()) continue;
                ++laid;
                ASSERT_EQ(stick.top(), 4680);
                const int slot = (stick.left() - 3720) / 480;
                // Integer division rounds a stray position into a slot: 3800 gives slot 0. Working
                // the left edge back out catches that, as 3720 is not 3800.
                ASSERT_EQ(stick.left(), 3720 + 480 * slot) << "stick " << k;
                // The range is tested first, so that && keeps slotTaken from being read outside
                // its seven cells.
                ASSERT_TRUE(slot >= 0 && slot < kBonusPhase2Outcomes && !slotTaken[slot]) << "slot " << slot;
                slotTaken[slot] = true;
                ASSERT_EQ(static_cast<int>(table.state().stickPrize[k]), order[slot]) << "stick " << k;
            }
            ASSERT_EQ(laid, kBonusPhase2Outcomes);
        } while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(orders, 5040);
        EXPECT_EQ(d.rolls().remaining(), 0u);
    }
}

}  // namespace
}  // namespace kelvora::testing
