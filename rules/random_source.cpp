// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/random_source.h"

namespace kelvora {

int RandomSource::rollBelow(int n) {
    // n * r can round up to n in floating point for r just below 1; the whole
    // part of the exact product is at most n - 1.
    const int k = static_cast<int>(n * next());
    return k < n ? k : n - 1;
}

int RandomSource::idleRolls(std::uint64_t k, int n) {
    discard(k - 1);
    return rollBelow(n);
}

double LcgSource::next() {
    state_ = state_ * kMultiplier + kIncrement;
    // The top 53 bits, as a multiple of 2^-53: always strictly below 1.
    return static_cast<double>(state_ >> 11) * 0x1.0p-53;
}

void LcgSource::discard(std::uint64_t k) {
    // Apply the affine step x -> a x + c k times by repeated squaring.
    std::uint64_t accMul = 1, accAdd = 0;
    std::uint64_t curMul = kMultiplier, curAdd = kIncrement;
    while (k > 0) {
        if (k & 1U) {
            accMul *= curMul;
            accAdd = accAdd * curMul + curAdd;
        }
        curAdd = (curMul + 1) * curAdd;
        curMul *= curMul;
        k >>= 1U;
    }
    state_ = accMul * state_ + accAdd;
}

}  // namespace kelvora
