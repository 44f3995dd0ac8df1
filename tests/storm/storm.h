// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Event storms: a random player clicks anywhere, presses keys, starts and
// stops games and lets random stretches of time pass, while the storm checks
// after every event that the game is in a sound state and that no point is
// lost between what the rounds won and what the game banked.

#include <cstdint>
#include <string>

namespace kelvora::testing {

// Two kinds of player: a restless one who also exits the program and
// closes its window now and then (so a storm is many short lives), and a
// patient one who never does and stops a game only rarely, so its games
// reach deep into later rounds.
enum class Player { Restless, Patient };

struct StormOptions {
    std::uint64_t seed = 1;
    std::uint64_t events = 10000;
    bool checkInvariants = true;
    Player player = Player::Restless;
};

struct StormReport {
    std::uint64_t events = 0;
    std::uint64_t gamesClosed = 0;
    std::uint64_t roundsBanked = 0;
    std::uint64_t programRuns = 1;
    std::uint64_t bonusPhase3Draws = 0;
    std::int64_t deepestRound = 0;  // the highest round number reached
    std::string failure;  // empty when every check held
};

StormReport runStorm(const StormOptions& options);

}  // namespace kelvora::testing
