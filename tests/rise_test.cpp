/*
 * Follows a picked stick up to its result on the driver's clock, which the tests advance by hand,
 * so that every 15 ms tick can be checked. Each test starts from the same scripted first draw and
 * picks a stick; between them they check its position, the rise timer, the result text and clicks
 * that must be ignored.
 */
#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// Puts the long stick in slot 0 (left 4200) and the XS in slot 1 (left 4680). The rolls are queued
// before the clock moves, because the layout takes them within these 2000 ms.
Driver awaitingAPick(LongStick longStick = LongStick::XxlPlain) {
    Driver d;
    d.start();
    d.script(roundDraw(1, longStick, ShortStick::XS, 0, 1));
    d.advance(2000);
    return d;
}

TEST(Rise, ThePickedStickMoves35TimesAndIsScoredOnThe36thTick) {
    Driver d = awaitingAPick();
    ASSERT_TRUE(d.click(stick(Xxl1)));
    EXPECT_EQ(d.state().pickedStick, 0);
    EXPECT_TRUE(d.shown(kPlainBar));
    EXPECT_FALSE(d.shown(kAskingBar));
    for (int i = 0; i < kStickCount; ++i) EXPECT_FALSE(d.control(Stick, i).enabled()) << i;
    for (int tick = 1; tick <= 35; ++tick) {
        d.advance(15);
        ASSERT_EQ(d.control(stick(Xxl1)).top(), 4680 - 120 * tick) << "tick " << tick;
        ASSERT_FALSE(d.shown(ResultText)) << "tick " << tick;
    }
    // After 35 ticks (525 ms) the stick is already at 480, but the timer still runs: the tick at
    // 540 ms stops it and shows the result without another move.
    EXPECT_TRUE(d.timer(TimerName::Rise).enabled);
    d.advance(14);
    EXPECT_FALSE(d.shown(ResultText));
    d.advance(1);
    EXPECT_FALSE(d.timer(TimerName::Rise).enabled);
    EXPECT_EQ(d.control(stick(Xxl1)).top(), 480);
    EXPECT_TRUE(d.shown(ResultText));
    EXPECT_EQ(d.caption(ResultText), "XXL-stick: +100 points");
    // The other sticks stay where they were, shown and disabled.
    for (int s : {16, 9, 10, 11}) {
        EXPECT_EQ(d.control(Stick, s).top(), 4680);
        EXPECT_TRUE(d.shown(Stick, s));
    }
    d.advance(1000);
    EXPECT_EQ(d.control(stick(Xxl1)).top(), 480);
}

TEST(Rise, EveryStickSizeTakesTheSameTimeAndEndsWholeAboveTheBar) {
    for (int stick : {0, 16, 9}) {
        Driver d = awaitingAPick();
        d.pick(stick);
        const Control& c = d.control(Stick, stick);
        EXPECT_EQ(c.top(), 480);
        EXPECT_LE(c.top() + c.height, 5640) << "the whole stick shows above the bar";
        EXPECT_TRUE(d.shown(ResultText));
    }
}

TEST(Rise, ASecondClickDuringTheRiseOrOnTheResultDoesNothing) {
    Driver d = awaitingAPick();
    ASSERT_TRUE(d.click(stick(Xs1)));
    d.advance(15 * 10);
    EXPECT_FALSE(d.click(stick(Xs1)));
    EXPECT_FALSE(d.click(stick(Xxl1)));
    // A click by position, 100 units inside the left edge of stick 0 in its resting place.
    EXPECT_FALSE(d.clickAt(4200 + 100, 4700));
    EXPECT_EQ(d.state().pickedStick, 16);
    EXPECT_EQ(d.timer(TimerName::Rise).due, d.now() + 15) << "the rise keeps its pace";
    // 10 ticks have passed, so 26 more reach the 36th, which scores.
    d.advance(15 * 26);
    ASSERT_EQ(d.caption(ResultText), "XS-stick: -10 points");
    // On the result: the risen stick and the others all ignore clicks.
    EXPECT_FALSE(d.clickAt(4680 + 100, 500));
    EXPECT_FALSE(d.click(stick(M1)));
    d.advance(1000);
    EXPECT_EQ(d.state().drawPoints, -10);
    EXPECT_TRUE(d.shown(NextDrawButton));
}

}  // namespace
}  // namespace kelvora::testing
