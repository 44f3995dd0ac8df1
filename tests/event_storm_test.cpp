// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Event storms of random input over many seeds (storm/storm.h).

#include <gtest/gtest.h>

#include "storm/storm.h"

namespace kelvora::testing {
namespace {

TEST(EventStorm, ManySeedsHoldEveryInvariantAndLoseNoPoint) {
    // A restless player's storms are many short lives of the program; a
    // patient player's reach deep into long games. Both sweep the seeds.
    struct Sweep {
        Player player;
        std::uint64_t firstSeed;
        std::uint64_t gamesAtLeast, roundsAtLeast, extraRoundsAtLeast;
        std::int64_t deepestRoundAtLeast;
    };
    for (const Sweep& s : {Sweep{Player::Restless, 1, 800, 30, 8, 2}, Sweep{Player::Patient, 101, 150, 150, 40, 5}}) {
        SCOPED_TRACE(s.player == Player::Restless ? "restless player" : "patient player");
        std::uint64_t games = 0, rounds = 0, extraRounds = 0;
        std::int64_t deepest = 0;
        for (std::uint64_t seed = s.firstSeed; seed < s.firstSeed + 32; ++seed) {
            const StormReport r = runStorm({seed, 20000, true, s.player});
            ASSERT_EQ(r.failure, "") << "seed " << seed;
            games += r.gamesClosed;
            rounds += r.roundsBanked;
            extraRounds += r.bonusPhase3Draws;
            deepest = std::max(deepest, r.deepestRound);
        }
        // The storm must reach the whole game, not just its first draws.
        EXPECT_GE(games, s.gamesAtLeast);
        EXPECT_GE(rounds, s.roundsAtLeast);
        EXPECT_GE(extraRounds, s.extraRoundsAtLeast);
        EXPECT_GE(deepest, s.deepestRoundAtLeast);
    }
}

}  // namespace
}  // namespace kelvora::testing
