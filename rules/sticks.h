// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The eighteen table sticks and where they stand. Several sticks share a
// size so that one layout can lay more than one stick of it; the scoring
// knows a picked stick by its index alone, never by its height.

#include <array>
#include <cstdint>

namespace kelvora {

enum class StickSize : int { XS = 1, S, M, L, XL, XXL };

inline constexpr int kStickCount = 18;

// The table sticks, by size and then first, second, third of that size.
enum StickIndex : int {
    Xxl1, Xxl2, Xxl3,
    Xl1, Xl2, Xl3,
    L1, L2, L3,
    M1, M2, M3, M4,
    S1, S2, S3,
    Xs1, Xs2,
};
static_assert(Xs2 + 1 == kStickCount);

inline constexpr std::array<StickSize, kStickCount> kStickSizes = [] {
    using enum StickSize;
    return std::array<StickSize, kStickCount>{XXL, XXL, XXL, XL, XL, XL, L, L, L, M, M, M, M, S, S, S, XS, XS};
}();

constexpr StickSize stickSize(int stick) { return kStickSizes[stick]; }

// What an "XXL" stick pays in a round-phase draw: its phase's plain award,
// points and a multiple of the round score, or points and an extra draw.
enum class XxlKind : std::int16_t { Plain, RoundScore, ExtraDraw };
inline constexpr int kXxlKindCount = 3;

// Every layout stands its sticks with their tops at kLayTop, where only
// their equal heads show above the hide bar; a picked stick rises kRiseStep
// a tick until its top stands at kRisenTop, where even the longest shows
// whole above the bar.
inline constexpr int kLayTop = 4680;
inline constexpr int kRisenTop = 480;
inline constexpr int kRiseStep = 120;
static_assert(kRiseStep > 0 && kLayTop > kRisenTop);
static_assert((kLayTop - kRisenTop) % kRiseStep == 0, "a rise is a whole number of steps, or it never ends");
inline constexpr int kRiseSteps = (kLayTop - kRisenTop) / kRiseStep;

}  // namespace kelvora
