// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The pick of a stick and its rise out of the cover: kRiseSteps moves of
// kRiseStep twips, one each kRiseTickMs, then the pick is scored on the
// tick after the last move.

#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// The rise's length from the pick to its scoring: one tick per move and
// one to score.
constexpr std::int64_t kRiseMs = (kRiseSteps + 1) * kRiseTickMs;

TEST(Rise, TheRiseMoves35Times120TwipsAndScoresOnThe36thTick) {
    // The constants the other rise tests compute with, pinned once.
    EXPECT_EQ(kLayTop, 4680);
    EXPECT_EQ(kRisenTop, 480);
    EXPECT_EQ(kRiseStep, 120);
    EXPECT_EQ(kRiseSteps, 35);
    EXPECT_EQ(kRiseTickMs, 15);
    Driver d = awaitingAPick(LongStick::XxlPlain, ShortStick::XS);
    const std::int64_t picked = d.now();
    ASSERT_TRUE(d.click(stick(Xxl1)));
    d.advance(35 * 15);
    EXPECT_EQ(d.control(stick(Xxl1)).top(), 480);
    EXPECT_FALSE(d.shown(ResultText));
    d.advance(15);
    EXPECT_TRUE(d.shown(ResultText));
    EXPECT_EQ(d.now() - picked, 540);
}

TEST(Rise, ThePickedStickRisesOneStepATickAndIsScoredOnTheTickAfterTheLast) {
    Driver d = awaitingAPick(LongStick::XxlPlain, ShortStick::XS);
    ASSERT_TRUE(d.click(stick(Xxl1)));
    EXPECT_EQ(d.state().pickedStick, Xxl1);
    EXPECT_TRUE(d.shown(kPlainBar));
    EXPECT_FALSE(d.shown(kAskingBar));
    for (int i = 0; i < kStickCount; ++i) EXPECT_FALSE(d.control(stick(i)).enabled()) << stickName(i);
    for (int tick = 1; tick <= kRiseSteps; ++tick) {
        d.advance(kRiseTickMs);
        ASSERT_EQ(d.control(stick(Xxl1)).top(), kLayTop - kRiseStep * tick) << "tick " << tick;
        ASSERT_FALSE(d.shown(ResultText)) << "tick " << tick;
    }
    EXPECT_EQ(d.control(stick(Xxl1)).top(), kRisenTop);
    EXPECT_TRUE(d.timer(TimerName::Rise).enabled);
    d.advance(kRiseTickMs - 1);
    EXPECT_FALSE(d.shown(ResultText));
    d.advance(1);
    EXPECT_FALSE(d.timer(TimerName::Rise).enabled);
    EXPECT_EQ(d.control(stick(Xxl1)).top(), kRisenTop);
    EXPECT_TRUE(d.shown(ResultText));
    EXPECT_EQ(d.caption(ResultText), "XXL-stick: +100 points");
    // The other sticks stay where they were, shown and disabled.
    for (int s : {Xs1, M1, M2, M3}) {
        EXPECT_EQ(d.control(stick(s)).top(), kLayTop) << stickName(s);
        EXPECT_TRUE(d.shown(stick(s))) << stickName(s);
    }
    d.advance(kRiseMs);
    EXPECT_EQ(d.control(stick(Xxl1)).top(), kRisenTop) << "the risen stick stays";
}

TEST(Rise, EveryStickSizeTakesTheSameTimeAndEndsWholeAboveTheBar) {
    for (int s : {Xxl1, Xs1, M1}) {
        SCOPED_TRACE(stickName(s));
        Driver d = awaitingAPick(LongStick::XxlPlain, ShortStick::XS);
        ASSERT_TRUE(d.click(stick(s)));
        d.advance(kRiseMs - 1);
        EXPECT_FALSE(d.shown(ResultText));
        d.advance(1);
        EXPECT_TRUE(d.shown(ResultText));
        const Control& c = d.control(stick(s));
        EXPECT_EQ(c.top(), kRisenTop);
        EXPECT_LE(c.top() + c.height, d.control(kPlainBar).top()) << "the whole stick shows above the bar";
    }
}

TEST(Rise, ASecondClickDuringTheRiseOrOnTheResultDoesNothing) {
    constexpr int kTicksBeforeSecondClick = 10;
    static_assert(kTicksBeforeSecondClick < kRiseSteps);
    Driver d = awaitingAPick(LongStick::XxlPlain, ShortStick::XS);
    ASSERT_TRUE(d.click(stick(Xs1)));
    d.advance(kRiseTickMs * kTicksBeforeSecondClick);
    EXPECT_FALSE(d.click(stick(Xs1)));
    EXPECT_FALSE(d.click(stick(Xxl1)));
    EXPECT_FALSE(d.clickAt(4200 + 100, 4700));
    EXPECT_EQ(d.state().pickedStick, Xs1);
    EXPECT_EQ(d.timer(TimerName::Rise).due, d.now() + kRiseTickMs) << "the rise keeps its pace";
    d.advance(kRiseMs - kRiseTickMs * kTicksBeforeSecondClick);
    ASSERT_EQ(d.caption(ResultText), "XS-stick: -10 points");
    // On the result: the risen stick and the others all ignore clicks.
    EXPECT_FALSE(d.clickAt(d.control(stick(Xs1)).left() + 100, kRisenTop + 20));
    EXPECT_FALSE(d.click(stick(M1)));
    d.advance(1000);
    EXPECT_EQ(d.state().drawPoints, -10);
    EXPECT_TRUE(d.shown(NextDrawButton));
}

}  // namespace
}  // namespace kelvora::testing
