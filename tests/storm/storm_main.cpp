// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The long event storm, run by the benchmark script:
//   kelvora_storm [events] [seeds]
// Plays `events` random events for each of `seeds` seeds with every check,
// the seeds shared out between the restless and the patient player, then
// the same without checks, and prints what survived and how fast.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "storm/storm.h"

int main(int argc, char** argv) {
    using namespace kelvora::testing;
    const std::uint64_t events = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const std::uint64_t seeds = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 10;
    std::uint64_t survived = 0, games = 0, rounds = 0, extraRounds = 0;
    std::int64_t deepest = 0;
    auto playerOf = [](std::uint64_t seed) { return seed % 2 ? Player::Restless : Player::Patient; };
    const auto t0 = std::chrono::steady_clock::now();
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        const StormReport r = runStorm({1000 + seed, events, true, playerOf(seed)});
        survived += r.events;
        games += r.gamesClosed;
        rounds += r.roundsBanked;
        extraRounds += r.bonusPhase3Draws;
        deepest = std::max(deepest, r.deepestRound);
        if (!r.failure.empty()) {
            std::printf("FAILED after %llu events:\n%s\n", static_cast<unsigned long long>(survived), r.failure.c_str());
            return 1;
        }
    }
    const double checked = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const auto t1 = std::chrono::steady_clock::now();
    std::uint64_t raw = 0;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) raw += runStorm({2000 + seed, events, false, playerOf(seed)}).events;
    const double unchecked = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
    std::printf("storm: %llu events survived with every invariant (%llu games closed, %llu rounds banked, "
                "%llu bonus phase 3 draws, round %lld the deepest), %.0f events/s checked\n",
                static_cast<unsigned long long>(survived), static_cast<unsigned long long>(games),
                static_cast<unsigned long long>(rounds), static_cast<unsigned long long>(extraRounds),
                static_cast<long long>(deepest), survived / checked);
    std::printf("headless driver: %.0f events/s on one core (no checks)\n", raw / unchecked);
    return 0;
}
