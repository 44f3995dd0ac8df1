// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's source of chance: rollBelow on any source, and the program's
// 64-bit generator. What the generator lays on the table is pinned by the
// golden tests (golden_test.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rules/random_source.h"

namespace kelvora {
namespace {

// A source that always gives the number it was made with.
class FixedSource final : public RandomSource {
public:
    explicit FixedSource(double r) : r_(r) {}
    double next() override { return r_; }
    void discard(std::uint64_t) override {}

private:
    double r_;
};

TEST(RollBelow, TakesTheWholePartOfNTimesTheNumberAndNeverReachesN) {
    const double justBelowOne = std::nextafter(1.0, 0.0);
    struct Case {
        int n;
        double r;
        int roll;
    };
    const Case cases[] = {
        {2, 0.0, 0},  {2, 0.4999, 0},       {2, 0.5, 1},          {2, justBelowOne, 1},
        {3, 1.0 / 3, 1}, {3, justBelowOne, 2}, {5, 0.2, 1},       {5, justBelowOne, 4},
        {7, justBelowOne, 6}, {10, 0.95, 9}, {15, justBelowOne, 14}, {20, 0.05, 1},
        {20, justBelowOne, 19},
    };
    for (const Case& c : cases) {
        FixedSource source(c.r);
        EXPECT_EQ(source.rollBelow(c.n), c.roll) << "n=" << c.n << " r=" << c.r;
    }
}

TEST(LcgSource, NumbersLieInTheUnitIntervalAndJumpingAheadLandsWhereSteppingDoes) {
    LcgSource stepped, jumped;
    for (int i = 0; i < 1000; ++i) {
        const double r = stepped.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    jumped.discard(1000);
    EXPECT_EQ(stepped.state(), jumped.state());
    for (std::uint64_t k : {1ULL, 2ULL, 3ULL, 77ULL, 1ULL << 40}) {
        LcgSource a(123), b(123);
        if (k < 100000)
            for (std::uint64_t i = 0; i < k; ++i) a.next();
        else
            for (int half = 0; half < 2; ++half) a.discard(k / 2);
        b.discard(k);
        EXPECT_EQ(a.state(), b.state()) << k;
    }
}

TEST(LcgSource, IdleRollsUseUpKNumbersAndGiveTheLastOnesRoll) {
    for (std::uint64_t k : {1ULL, 2ULL, 500ULL}) {
        LcgSource idle, stepped;
        const int roll = idle.idleRolls(k, 10);
        double last = 0;
        for (std::uint64_t i = 0; i < k; ++i) last = stepped.next();
        EXPECT_EQ(roll, static_cast<int>(10 * last)) << k;
        EXPECT_EQ(idle.state(), stepped.state()) << k;
    }
}

TEST(LcgSource, EveryRollIsReachedWithRoughlyEqualChance) {
    LcgSource source;
    for (int n : {2, 3, 4, 5, 7, 10, 15, 20}) {
        std::vector<int> counts(n);
        const int draws = 20000 * n;
        for (int i = 0; i < draws; ++i) ++counts[source.rollBelow(n)];
        for (int k = 0; k < n; ++k) EXPECT_NEAR(counts[k], 20000, 800) << "n=" << n << " k=" << k;
    }
}

TEST(LcgSource, StartsFromTheSameStateAtEveryProgramStart) {
    // The program never seeds it: these are the first numbers of every run.
    LcgSource source;
    EXPECT_EQ(source.next(), 0x1.3d994d9f41cdep-1);
    EXPECT_EQ(source.next(), 0x1.9c438aa50f39p-3);
    EXPECT_EQ(source.next(), 0x1.da1541cfc76e6p-2);
    EXPECT_EQ(source.state(), 0x76855073f1db9daeULL);
}

}  // namespace
}  // namespace kelvora
