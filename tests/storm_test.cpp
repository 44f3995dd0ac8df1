#include <gtest/gtest.h>

#include "storm/storm.h"

namespace kelvora::testing {
namespace {

TEST(EventStorm, ManySeedsHoldEveryInvariantAndLoseNoPoint) {
    std::uint64_t games = 0, rounds = 0, extraRounds = 0;
    for (std::uint64_t seed = 1; seed <= 64; ++seed) {
        const StormReport r = runStorm({seed, 20000, true});
        ASSERT_EQ(r.failure, "") << "seed " << seed;
        games += r.gamesClosed;
        rounds += r.roundsBanked;
        extraRounds += r.bonusPhase3Draws;
    }
    // The storm must reach the whole game, not just its first draws.
    EXPECT_GT(games, 1000u);
    EXPECT_GT(rounds, 20u);
    EXPECT_GT(extraRounds, 3u);
}

}  // namespace
}  // namespace kelvora::testing
