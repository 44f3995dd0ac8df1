// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The random layout of a round-phase draw: which sticks the rolls lay and
// where, as the game lays them on the table.

#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/round_layout.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// A game in the given round phase's wait. Earlier phases are played quietly.
Driver waitingIn(int phase) {
    Driver d;
    d.start();
    for (int p = 1; p < phase; ++p) playRoundPhase(d, p);
    return d;
}

TEST(RoundLayout, EachPhaseLaysItsSticksCentredUnderTheBar) {
    struct Case {
        int phase;
        std::vector<Roll> rolls;
        std::vector<Laid> expected;
        XxlKind kind;
    };
    const Case cases[] = {
        {1, roundDraw(1, LongStick::XL, ShortStick::XS, 0, 1),
         {{Xl1, 4200}, {Xs1, 4680}, {M1, 5160}, {M2, 5640}, {M3, 6120}}, XxlKind::Plain},
        {1, roundDraw(1, LongStick::XxlRoundScore, ShortStick::S, 4, 2),
         {{M1, 4200}, {M2, 4680}, {S1, 5160}, {M3, 5640}, {Xxl1, 6120}}, XxlKind::RoundScore},
        {2, roundDraw(2, LongStick::L, ShortStick::S, 3, 0), {{S1, 4440}, {M1, 4920}, {M2, 5400}, {L1, 5880}},
         XxlKind::Plain},
        {3, roundDraw(3, LongStick::XxlExtraDraw, ShortStick::XS, 1, 2), {{M1, 4680}, {Xxl1, 5160}, {Xs1, 5640}},
         XxlKind::ExtraDraw},
        {4, roundDraw(4, LongStick::XL, ShortStick::M, 1, 0), {{M1, 4920}, {Xl1, 5400}}, XxlKind::Plain},
        {4, roundDraw(4, LongStick::L, ShortStick::S, 0, 1), {{L1, 4920}, {S1, 5400}}, XxlKind::Plain},
        {5, roundDraw(5, LongStick::XxlPlain, ShortStick::XS, 0, 1), {{Xxl1, 4920}, {Xs1, 5400}}, XxlKind::Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "round phase " << c.phase);
        Driver d = waitingIn(c.phase);
        const std::size_t before = d.rolls().used();
        d.script(c.rolls);
        d.advance(kPhaseWaitMs);
        EXPECT_EQ(d.rolls().used() - before, c.rolls.size());
        EXPECT_EQ(laid(d), c.expected);
        EXPECT_EQ(d.state().phase, c.phase);
        EXPECT_EQ(d.state().draw, 1);
        EXPECT_EQ(d.state().xxlKind, c.kind);
        EXPECT_TRUE(d.shown(kAskingBar));
        EXPECT_FALSE(d.shown(kPlainBar));
        // The row's middle lies under the middle of the bar.
        const auto row = laid(d);
        const Control& bar = d.control(kAskingBar);
        EXPECT_DOUBLE_EQ((row.front().left + row.back().left + d.control(stick(row.back().stick)).width) / 2.0,
                         bar.left() + bar.width / 2.0);
    }
}

TEST(RoundLayout, EqualSlotsAreDrawnAgainInPairsLongStickFirst) {
    Driver d = waitingIn(1);
    // Two equal pairs, then the long stick in slot 3 and the short in 1:
    // 2k + 5 rolls with k = 3.
    d.script({{5, 2}, {5, 2}, {5, 0}, {5, 0}, {5, 3}, {5, 1}, {15, 1}, {15, 2}, {5, 0}, {20, 1}, {20, 2}});
    d.advance(kPhaseWaitMs);
    EXPECT_EQ(d.rolls().remaining(), 0u);
    EXPECT_EQ(laid(d), (std::vector<Laid>{{M1, 4200}, {S1, 4680}, {M2, 5160}, {Xl1, 5640}, {M3, 6120}}));
}

TEST(RoundLayout, TheSizeRollOfRoundPhases4And5TurnsAnSIntoAnMButLeavesAnXs) {
    struct Case {
        int phase;
        int firstOf20, secondOf20, sizeRoll;
        int shortStick;
    };
    for (Case c : {Case{4, 3, 4, 0, S1}, Case{4, 3, 4, 1, M1}, Case{4, 3, 4, 4, M1}, Case{5, 3, 4, 0, S1},
                   Case{5, 6, 6, 3, Xs1}, Case{4, 6, 6, 0, Xs1}}) {
        SCOPED_TRACE(::testing::Message() << "round phase " << c.phase << ", size roll " << c.sizeRoll);
        Driver d = waitingIn(c.phase);
        d.script({{2, 0}, {2, 1}, {15, 1}, {15, 2}, {5, 1}, {20, c.firstOf20}, {20, c.secondOf20}, {5, c.sizeRoll}});
        d.advance(kPhaseWaitMs);
        EXPECT_EQ(laid(d), (std::vector<Laid>{{L1, 4920}, {c.shortStick, 5400}}));
        EXPECT_EQ(d.rolls().remaining(), 0u);
    }
}

TEST(RoundLayout, AnXxlKindDoesNotLingerIntoADrawWithoutAnXxlStick) {
    Driver d = waitingIn(1);
    d.script(roundDraw(1, LongStick::XxlExtraDraw, ShortStick::S));
    d.advance(kPhaseWaitMs);
    EXPECT_EQ(d.state().xxlKind, XxlKind::ExtraDraw);
    d.pick(M1);
    d.script(roundDraw(1, LongStick::XL, ShortStick::S));
    d.click(NextDrawButton);
    EXPECT_EQ(d.state().xxlKind, XxlKind::Plain);
    EXPECT_EQ(d.state().draw, 2);
    // So an "XL" pick pays the "XL" award, whatever the last "XXL" was.
    d.pick(Xl1);
    EXPECT_EQ(d.caption(ResultText), "XL-stick: +50 points");
}

}  // namespace
}  // namespace kelvora::testing
