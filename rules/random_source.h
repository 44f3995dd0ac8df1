// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kelvora {

// The game's one source of chance: uniform numbers on [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // The next number of the sequence, strictly below 1.
    virtual double next() = 0;
    // Uses up k numbers at once; the idle timer's ticks do nothing else.
    virtual void discard(std::uint64_t k) = 0;

    // The whole part of n times the next number: 0 to n - 1.
    virtual int rollBelow(int n);
    // Uses up k >= 1 numbers, as k ticks of the idle timer do, and gives the
    // last one's rollBelow(n).
    virtual int idleRolls(std::uint64_t k, int n);
};

// A 64-bit linear congruential generator. It starts from the same state at
// every program start and is never seeded by the program, so every run meets
// the same sequence. Jumping ahead costs O(log k), so a long idle spell of
// the 2 ms timer is cheap to catch up.
class LcgSource final : public RandomSource {
public:
    static constexpr std::uint64_t kStartState = 0x4b656c766f726121ULL;

    explicit LcgSource(std::uint64_t state = kStartState) : state_(state) {}

    double next() override;
    void discard(std::uint64_t k) override;
    std::uint64_t state() const { return state_; }

private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

    std::uint64_t state_;
};

}  // namespace kelvora
