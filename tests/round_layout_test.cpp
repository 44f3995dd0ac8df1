/*
 * Checks which sticks a draw lays out and where, for scripted rolls. A test brings the game to the
 * wait before a phase, queues the rolls, lets 2000 ms pass and compares the row with the expected
 * sticks and left edges. Counting the rolls used matters as much as the row, because a roll too
 * many or too few would shift every later draw.
 */
#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// A game in the given round phase's wait. Earlier phases are played quietly.
Driver waitingIn(int phase) {
    // For phase 1 the loop does not run, and the wait is the one that start() begins.
    Driver d;
    d.start();
    for (int p = 1; p < phase; ++p) playRoundPhase(d, p);
    return d;
}

struct Laid {
    int stick;
    int left;
};

// Lists the shown sticks from left to right, the order the expected rows are written in, and
// checks on the way that each one rests at 4680.
std::vector<Laid> laid(const Driver& d) {
    std::vector<Laid> out;
    for (int s : d.shownSticks()) {
        EXPECT_EQ(d.control(Stick, s).top(), 4680);
        out.push_back({s, d.control(Stick, s).left()});
    }
    return out;
}

// GoogleTest needs this to compare vectors of Laid, and the operator below to print them when they
// differ. Both stand in the namespace of Laid so that its templates find them by
// argument-dependent lookup.
bool operator==(const Laid& a, const Laid& b) { return a.stick == b.stick && a.left == b.left; }
std::ostream& operator<<(std::ostream& o, const Laid& l) { return o << l.stick << '@' << l.left; }

TEST(RoundLayout, EachPhaseLaysItsSticksCentredUnderTheBar) {
    struct Case {
        int phase;
        std::vector<Roll> rolls;
        std::vector<Laid> expected;
        XxlKind kind;
    };
    // The last two arguments of roundDraw are the slots of the long and the short stick; the M
    // sticks 9, 10 and 11 fill the rest in order. Slots are 480 apart, and a row of n starts at
    // 4200 + 240 * (5 - n): 4200 for five sticks, 4920 for two.
    const Case cases[] = {
        {1, roundDraw(1, LongStick::XL, ShortStick::XS, 0, 1), {{3, 4200}, {16, 4680}, {9, 5160}, {10, 5640}, {11, 6120}},
         XxlKind::Plain},
        {1, roundDraw(1, LongStick::XxlRoundScore, ShortStick::S, 4, 2),
         {{9, 4200}, {10, 4680}, {13, 5160}, {11, 5640}, {0, 6120}}, XxlKind::RoundScore},
        {2, roundDraw(2, LongStick::L, ShortStick::S, 3, 0), {{13, 4440}, {9, 4920}, {10, 5400}, {6, 5880}},
         XxlKind::Plain},
        {3, roundDraw(3, LongStick::XxlExtraDraw, ShortStick::XS, 1, 2), {{9, 4680}, {0, 5160}, {16, 5640}},
         XxlKind::ExtraDraw},
        {4, roundDraw(4, LongStick::XL, ShortStick::M, 1, 0), {{9, 4920}, {3, 5400}}, XxlKind::Plain},
        {4, roundDraw(4, LongStick::L, ShortStick::S, 0, 1), {{6, 4920}, {13, 5400}}, XxlKind::Plain},
        {5, roundDraw(5, LongStick::XxlPlain, ShortStick::XS, 0, 1), {{0, 4920}, {16, 5400}}, XxlKind::Plain},
    };
    for (const Case& c : cases) {
        Driver d = waitingIn(c.phase);
        // The earlier phases have used rolls too, so only the difference belongs to this draw.
        const std::size_t before = d.rolls().used();
        d.script(c.rolls);
        d.advance(2000);
        EXPECT_EQ(d.rolls().used() - before, c.rolls.size()) << "phase " << c.phase;
        EXPECT_EQ(laid(d), c.expected) << "phase " << c.phase;
        EXPECT_EQ(d.state().phase, c.phase);
        EXPECT_EQ(d.state().draw, 1);
        EXPECT_EQ(d.state().xxlKind, c.kind);
        EXPECT_TRUE(d.shown(kAskingBar));
        EXPECT_FALSE(d.shown(kPlainBar));
        // The row's middle lies under the middle of the bar.
        const auto row = laid(d);
        EXPECT_DOUBLE_EQ((row.front().left + row.back().left + 375) / 2.0, 5347.5);
    }
}

// A roll is written as its range, then its result. Slot 3 puts the XL (stick 3) at 4200 + 3 * 480
// = 5640 and slot 1 the S (13) at 4680; if the short stick were rolled first, the two would change
// places.
TEST(RoundLayout, EqualSlotsAreDrawnAgainLongStickFirst) {
    Driver d = waitingIn(1);
    // Two equal pairs, then the long stick in slot 3 and the short in 1:
    // 2k + 5 rolls with k = 3.
    d.script({{5, 2}, {5, 2}, {5, 0}, {5, 0}, {5, 3}, {5, 1}, {15, 1}, {15, 2}, {5, 0}, {20, 1}, {20, 2}});
    d.advance(2000);
    EXPECT_EQ(d.rolls().remaining(), 0u);
    EXPECT_EQ(laid(d), (std::vector<Laid>{{9, 4200}, {13, 4680}, {10, 5160}, {3, 5640}, {11, 6120}}));
}

TEST(RoundLayout, TheSizeRollOfPhases4And5MakesAnSAnMButLeavesAnXs) {
    struct Case {
        int phase;
        int twenty1, twenty2, five;
        int shortStick;
    };
    for (Case c : {Case{4, 3, 4, 0, 13}, Case{4, 3, 4, 1, 9}, Case{4, 3, 4, 4, 9}, Case{5, 3, 4, 0, 13},
                   Case{5, 6, 6, 3, 16}, Case{4, 6, 6, 0, 16}}) {
        Driver d = waitingIn(c.phase);
        // The twenties 3 and 4 give an S and two 6s an XS. The last roll then keeps the S on 0 and
        // makes it an M on 1 or 4 in phase 4. It is used up even for an XS, which it cannot
        // change.
        d.script({{2, 0}, {2, 1}, {15, 1}, {15, 2}, {5, 1}, {20, c.twenty1}, {20, c.twenty2}, {5, c.five}});
        d.advance(2000);
        EXPECT_EQ(laid(d), (std::vector<Laid>{{6, 4920}, {c.shortStick, 5400}}))
            << "phase " << c.phase << " five=" << c.five;
        EXPECT_EQ(d.rolls().remaining(), 0u);
    }
}

TEST(RoundLayout, XxlkindIsPlainWithoutAnXxlStickAndDrawnumberCountsExtraDraws) {
    Driver d = waitingIn(1);
    // Draw 1 has an extra-draw "XXL"; draw 2 none: its kind must not linger.
    d.script(roundDraw(1, LongStick::XxlExtraDraw, ShortStick::S));
    d.advance(2000);
    EXPECT_EQ(d.state().xxlKind, XxlKind::ExtraDraw);
    // Picking an M leaves the extra draw on the table unearned, so the count of 1 at the end comes
    // from stick 0 alone.
    d.pick(9);
    d.script(roundDraw(1, LongStick::XL, ShortStick::S));
    d.click(NextDrawButton);
    EXPECT_EQ(d.state().xxlKind, XxlKind::Plain);
    EXPECT_EQ(d.state().draw, 2);
    // Earn an extra draw in draw 2 and count on through 11.
    for (int draw = 2; draw <= 10; ++draw) {
        // At the top of the loop, draw is the number of the draw on the table. The first pass
        // plays two: the click lays the "XXL" as draw 3, its pick earns the extra draw, and ++draw
        // keeps the count in step. The pass for 10 then ends by laying draw 11.
        d.pick(draw == 2 ? 3 : 9);
        d.script(draw == 2 ? roundDraw(1, LongStick::XxlExtraDraw, ShortStick::S) : roundDraw(1, LongStick::L, ShortStick::S));
        if (draw == 2) {
            d.click(NextDrawButton);
            d.pick(0);
            d.script(roundDraw(1, LongStick::L, ShortStick::S));
            ++draw;
        }
        d.click(NextDrawButton);
    }
    EXPECT_EQ(d.state().extraDraws, 1);
    EXPECT_EQ(d.state().draw, 11);
    EXPECT_EQ(d.shownSticks().size(), 5u);
}

}  // namespace
}  // namespace kelvora::testing
